// A typed edit is never dropped without a word: before a handler replaces or refilters the
// selection, the edit is saved as a navigator step saves it; when the database refuses it the
// reader is told why, the edit stays in its field and the handler does not go on.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <functional>

#include "DictionaryFixture.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"

namespace {

struct Handler {
  const char* name;
  std::function<void(DictionaryFixture&)> run;
  // What the window needs before the edit for the handler to act.
  std::function<void()> before = {};
};

void Option(int option) {
  Form1->RadioGroup2->SetItemIndex(option);
  Form1->Button23->Pressed();
}

const std::vector<Handler>& Handlers() {
  static const std::vector<Handler> handlers = {
      {"letter", [](DictionaryFixture& f) { f.ClickLetter(2); }},
      {"genre", [](DictionaryFixture& f) { f.ClickGenre(2); }},
      {"search",
       [](DictionaryFixture& f) {
         Form1->RadioGroup1->SetItemIndex(0);
         f.script.OnShowModal = [](TForm&) {
           Form2->Edit1->SetText("о");
           return mrOk;
         };
         Form1->Button2->Pressed();
       }},
      {"address order", [](DictionaryFixture&) { Form1->Button24->Pressed(); }},
      {"reset", [](DictionaryFixture&) { Form1->Button3->Pressed(); }},
      {"corpus", [](DictionaryFixture&) { Form1->Button25->Pressed(); }},
      {"phraseology", [](DictionaryFixture&) { Option(0); }},
      {"nest view", [](DictionaryFixture&) { Option(2); }},
      {"nest",
       [](DictionaryFixture&) {
         Form1->ListBox2->SetItemIndex(0);
         Form1->ListBox2->UserSelected();
       }},
      {"nest reset", [](DictionaryFixture&) { Form1->Button22->Pressed(); },
       [] { Form1->NarrowSelection(TForm1::FilterSign::WordNest, "Word = 'БОК'"); }},
      {"meaning number",
       [](DictionaryFixture&) {
         Form1->Edit7->SetText("1");
         static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
       }},
      {"meaning number reset", [](DictionaryFixture&) { Form1->Button13->Pressed(); }},
      {"corpus in address order", [](DictionaryFixture&) { Form1->Button6->Pressed(); }},
      {"corpus back in headword order", [](DictionaryFixture&) { Form1->Button27->Pressed(); }},
  };
  return handlers;
}

class PendingEditTest : public ::testing::TestWithParam<std::tuple<size_t, bool>> {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("pisbaz", {{"ПИСЬМО", 5, "*письмо", 1}});
    for (int letter = 0; letter < kLetterCount; ++letter)
      fixture.AddTable(*LetterTable(Genre::Fiction, letter), {});
    fixture.Exec("INSERT INTO blb VALUES ('БОР', 40, '*бор', 1, 'лес', 1, 1)");
    fixture.Exec("INSERT INTO blb VALUES ('БОК', 41, '*бок', 50, 'сторона', 1, 1)");
    fixture.AddTable("belzarv", {});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    fixture.ClickLetter(1);
    // Every control a handler above needs is on screen, as some state of the window has it.
    Form1->EnterState(StateRow("every group", {{Group::Reset, Change::Show},
                                               {Group::MeaningNumberPrompt, Change::Show},
                                               {Group::CategoryOrderButtons, Change::Show},
                                               {Group::WordNestControls, Change::Show}}));
  }

  QString StoredMeaning() {
    TADODataSet check;
    check.SetConnection(Form1->ADOConnection1.get());
    check.SetCommandText("SELECT * FROM blb WHERE Word = 'БОК'");
    check.Open();
    return check.FieldByName("Meaning")->AsString();
  }

  DictionaryFixture fixture;
};

TEST_P(PendingEditTest, IsSavedOrStopsTheHandler) {
  const auto [index, refused] = GetParam();
  const Handler& handler = Handlers()[index];
  if (handler.before) handler.before();
  if (refused)
    fixture.Exec(
        "CREATE TRIGGER refuse BEFORE UPDATE OF Meaning ON blb "
        "BEGIN SELECT RAISE(ABORT, 'запись защищена'); END");
  ASSERT_EQ(Form1->DBEdit1->Text(), "БОК");
  TypeInto(Form1->DBEdit4, "бок лодки");
  ASSERT_EQ(Form1->ADODataSet1->State(), dsEdit);
  const QString query = Form1->ADODataSet1->CommandText();
  const GroupState groups = Form1->Groups;

  handler.run(fixture);
  if (!refused) {
    EXPECT_EQ(StoredMeaning(), "бок лодки") << handler.name;
    EXPECT_NE(Form1->ADODataSet1->State(), dsEdit) << handler.name;
    return;
  }
  ASSERT_FALSE(fixture.script.Messages.empty()) << handler.name;
  EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Error) << handler.name;
  EXPECT_TRUE(fixture.script.Messages[0].Text.contains("запись защищена")) << handler.name;
  EXPECT_EQ(fixture.script.Messages.size(), 1u) << handler.name;
  // The edit waits in its field, the selection and the reader's choices as they were.
  EXPECT_EQ(Form1->ADODataSet1->State(), dsEdit) << handler.name;
  EXPECT_EQ(Form1->DBEdit4->Text(), "бок лодки") << handler.name;
  EXPECT_EQ(Form1->DBEdit1->Text(), "БОК") << handler.name;
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), query) << handler.name;
  EXPECT_EQ(Form1->ADODataSet1->Filtered(), handler.before != nullptr) << handler.name;
  EXPECT_EQ(Form1->Groups, groups) << handler.name;
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), 1) << handler.name;
  EXPECT_TRUE(Form1->RadioButton1->Checked()) << handler.name;
  EXPECT_EQ(StoredMeaning(), "сторона") << handler.name;
}

INSTANTIATE_TEST_SUITE_P(Handlers, PendingEditTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Handlers().size()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           std::string name = Handlers()[std::get<0>(info.param)].name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name + (std::get<1>(info.param) ? "_Refused" : "_Saved");
                         });

}  // namespace
