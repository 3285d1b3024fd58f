// The window on a dictionary whose genres have all their letter tables, for the corpus loads.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "DictionaryFixture.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/TScreen.h"
#include "tables/LetterTables.h"

class CorpusWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("pisbaz", {{"ПИСЬМО", 5, "*письмо", 1}});
  }

  // The genre's 28 letter tables: `rows` by letter index, every other table empty.
  void AddGenre(Genre genre, const std::map<int, std::vector<Entry>>& rows) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const auto found = rows.find(letter);
      fixture.AddTable(*LetterTable(genre, letter),
                       found == rows.end() ? std::vector<Entry>{} : found->second);
    }
  }

  // The fiction corpus: headword order АЛЛЕЯ, АРКА, БАЛ, ВЕТЕР, ЯБЛОКО; address order ЯБЛОКО,
  // ВЕТЕР, БАЛ, АРКА, АЛЛЕЯ. Phraseology: БАЛ (50) and ВЕТЕР (56); proper names: АЛЛЕЯ (57).
  void AddFiction() {
    AddGenre(Genre::Fiction, {{0, {{"АЛЛЕЯ", 300, "по *аллее шли", 57}, {"арка", 40, "*арка", 3}}},
                              {1, {{"БАЛ", 35, "на *бал ехать", 50}}},
                              {2, {{"ВЕТЕР", 20, "*ветер с ног", 56}}},
                              {27, {{"ЯБЛОКО", 2, "*яблоко", 1}}}});
  }

  // Opens the window as the reader finds it after start-up and the click on its free area.
  void Start() {
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }

  void LoadCorpus() { Form1->Button25->Pressed(); }
  void ApplyOption(int option) {
    Form1->RadioGroup2->SetItemIndex(option);
    Form1->Button23->Pressed();
  }

  static QString Word() { return Form1->DBEdit1->Text(); }
  static QString Panel0() { return Form1->StatusBar1->Panels()[0].Text(); }
  // The usage mark as the reader sees it: the label when one is shown, else the number.
  static QString Mark() {
    return Form1->Edit2->Visible() ? Form1->Edit2->Text() : Form1->DBEdit3->Text();
  }
  // The word the rendered context shows in red.
  static QString RedWord() {
    for (const ColourRun& run : ColourRuns(Form1->RichEdit1))
      if (run.colour == kRed) return run.text;
    return {};
  }
  std::vector<QString> MessageTexts() const {
    std::vector<QString> texts;
    for (const auto& m : fixture.script.Messages) texts.push_back(m.Text);
    return texts;
  }

  DictionaryFixture fixture;
};
