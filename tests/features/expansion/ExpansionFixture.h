// A fiction corpus with five consecutive addresses (100..104) in its address table, a letter
// table for Б whose entries stand at four of them, and the same for the letters genre. The
// context at 101 carries the stored markers.
#pragma once

#include <gtest/gtest.h>

#include "DictionaryFixture.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "platform/data/controls/TDBNavigator.h"

// What Memo1 shows around the context view: the text of its lines wholly above the view, of those
// the view covers even in part, and of those wholly below it; in each, the lines that hold text
// joined by line breaks (the fixture's contexts take one line each).
struct AroundView {
  QString above, behind, below;
  bool operator==(const AroundView&) const = default;
};

inline void PrintTo(const AroundView& v, std::ostream* os) {
  *os << "above '" << v.above.toStdString() << "', behind '" << v.behind.toStdString()
      << "', below '" << v.below.toStdString() << "'";
}

inline AroundView ShownAroundView() {
  const TMemo* memo = Form1->Memo1;
  const int top = Form1->RichEdit1->Top() - memo->Top();
  const int bottom = top + Form1->RichEdit1->Height();
  const QStringList lines = memo->Text().split(QStringLiteral("\r\n"));
  QStringList above, behind, below;
  int lineTop = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int lineBottom = memo->TextBottom(lines.mid(0, i + 1).join(u'\n'));
    if (!lines[i].isEmpty()) {
      if (lineBottom <= top)
        above << lines[i];
      else if (lineTop >= bottom)
        below << lines[i];
      else
        behind << lines[i];
    }
    lineTop = lineBottom;
  }
  return {above.join(u'\n'), behind.join(u'\n'), below.join(u'\n')};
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
    // The filter tests rely on the numbers: none of them is a code or the meaning number 2.
    fixture.AddTable("belzarv", {
                                    {"А", 100, "адрес 100", 7},
                                    {"Б", 101, "ж_ил у *адреса 101", 7},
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
