// A fiction corpus with five consecutive addresses (100..104) in its address table, a letter
// table for Б whose entries stand at four of them, and the same for the letters genre.
#pragma once

#include <gtest/gtest.h>

#include "DictionaryFixture.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "platform/data/controls/TDBNavigator.h"

inline QString Tabs(int count) {
  return QString(count, QLatin1Char('\t'));
}

// The expanded contexts as Memo1 shows them: before, the separator lines and after. Lines added
// to an empty memo (no context before) each end with a line break.
inline QString ExpandedText(const QString& previous, const QString& middle,
                            const QString& following) {
  const QString lines = Tabs(20) + "\r\n" + middle + "\r\n" + Tabs(19) + "\r\n" + following;
  return previous.isEmpty() ? lines + "\r\n" : previous + "\r\n" + lines;
}

inline QString Panel(int i) {
  return Form1->StatusBar1->Panels()[i].Text();
}

class ExpansionTest : public ::testing::Test {
 protected:
  static constexpr int kLetterB = 1;

  void SetUp() override {
    fixture.AddTable("bl", {{"БОР", 102, "бор в *bl", 1}});
    fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат", 1}});
    // The filter tests rely on the numbers: 102 is 1, 104 is 3, the others 7.
    fixture.AddTable("belzarv", {
                                    {"А", 100, "адрес 100", 7},
                                    {"Б", 101, "адрес 101", 7},
                                    {"В", 102, "адрес 102", 1},
                                    {"Г", 103, "адрес 103", 7},
                                    {"Д", 104, "адрес 104", 3},
                                });
    fixture.AddTable("blb", {
                                {"БОРОДА", 104, "*борода", 3},
                                {"БОР", 103, "за *бором", 2},
                                {"БАЛ", 100, "*бал начался", 50},
                                {"БОР", 102, "*бор шумел", 1},
                            });
    fixture.AddTable("blv", {{"ВАЛ", 101, "*вал", 4}});
    fixture.AddTable("blg", {});
    fixture.AddTable("piszarv2", {{"А", 11, "письмо 11", 7}, {"Б", 13, "письмо 13", 7}});
    fixture.AddTable("pib", {{"БРАТ", 12, "*брат мой", 57}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }

  // The letter browse of Б at the given record.
  void Browse(int record, int letter = kLetterB) {
    fixture.ClickLetter(letter);
    for (int i = 1; i < record; ++i) fixture.PressNavigator(nbNext);
  }

  // The search of Б in the given mode (0 any part, 1 whole word) for `text`.
  void Search(int mode, const QString& text) {
    fixture.ClickLetter(kLetterB);
    Form1->RadioGroup1->SetItemIndex(mode);
    fixture.script.OnShowModal = [text](TForm&) {
      Form2->Edit1->SetText(text);
      return mrOk;
    };
    Form1->Button2->Pressed();
  }

  std::vector<QString> Messages() const {
    std::vector<QString> texts;
    for (const auto& message : fixture.script.Messages) texts.push_back(message.Text);
    return texts;
  }

  DictionaryFixture fixture;
};
