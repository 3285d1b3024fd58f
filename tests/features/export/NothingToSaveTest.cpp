// The exports with no entry to save: an empty selection, and no selection at all (a genre without
// a whole table before a letter is chosen). Nothing is written, the dialog does not open, an
// earlier file keeps its bytes, and one message in Russian says why.
#include "ExportFixture.h"
#include "main_window/Messages.h"
#include "platform/vcl/TScreen.h"

namespace {

TEST_F(ExportTest, NothingToSaveWritesNothingAndSaysWhy) {
  const struct {
    const char* selection;
    int genre;  // the genre clicked after the start; 0 for none
    QString message;
  } selections[] = {
      {"empty", 0, kNothingToSaveText},
      {"none until a letter is chosen", 3, kChooseLetterFirstText},
  };
  // Each export with the file it would write: bezcont.txt, or the dialog's answer.
  const struct {
    TButton* TForm1::*button;
    const char* file;
  } exports[] = {
      {&TForm1::Button5, "выборка.txt"},
      {&TForm1::Button21, "выборка.txt"},
      {&TForm1::Button26, "bezcont.txt"},
  };
  Open({});
  AnswerDialog("выборка.txt");
  for (const auto& s : selections) {
    if (s.genre) fixture.ClickGenre(s.genre);
    for (const auto& e : exports) {
      SCOPED_TRACE(std::string(s.selection) + ", " + e.file);
      WriteBytes(Path(e.file), "прежний файл");
      fixture.script.Messages.clear();
      dialogs = 0;
      (Form1->*e.button)->Pressed();
      ASSERT_EQ(fixture.script.Messages.size(), 1u);
      EXPECT_EQ(LastMessage(fixture), s.message);
      EXPECT_EQ(dialogs, 0);
      EXPECT_EQ(FileBytes(Path(e.file)), "прежний файл");
      EXPECT_EQ(Screen->Cursor(), crDefault);
    }
  }
}

}  // namespace
