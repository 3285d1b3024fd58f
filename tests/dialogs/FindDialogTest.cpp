// The find dialog: an empty field and a disabled OK at every showing; OK follows the text.
#include <gtest/gtest.h>

#include <QTest>

#include "DictionaryFixture.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"

namespace {

// Each test gets an empty fiction table and created windows, so the global Form2 exists.
class FindDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {});
    fixture.CreateWindows();
  }
  DictionaryFixture fixture;
};

TEST_F(FindDialogTest, EveryShowingStartsEmptyWithOkDisabledAndTheTextStaysAfterClosing) {
  bool sawEmpty = false;
  // The script runs while the dialog is shown; its return value becomes the dialog's result.
  fixture.script.OnShowModal = [&](TForm& form) {
    EXPECT_EQ(&form, Form2);
    sawEmpty = Form2->Edit1->Text().isEmpty() && !Form2->Button1->Enabled();
    Form2->Edit1->SetText(" ");  // a single blank counts
    EXPECT_TRUE(Form2->Button1->Enabled());
    return mrOk;
  };
  EXPECT_EQ(Form2->ShowModal(), mrOk);
  EXPECT_TRUE(sawEmpty);
  EXPECT_EQ(Form2->Edit1->Text(), " ");
  EXPECT_EQ(Form2->ModalResult(), mrOk);

  fixture.script.OnShowModal = [&](TForm&) {
    sawEmpty = Form2->Edit1->Text().isEmpty() && !Form2->Button1->Enabled();
    Form2->Edit1->SetText("дом");
    return mrNone;  // closed by the close box
  };
  // mrNone from the script, as from the close box, comes back as mrCancel; the typed text is kept
  // all the same.
  EXPECT_EQ(Form2->ShowModal(), mrCancel);
  EXPECT_TRUE(sawEmpty);
  EXPECT_EQ(Form2->Edit1->Text(), "дом");
}

TEST_F(FindDialogTest, DeletingTheLastCharacterDisablesOk) {
  Form2->Edit1->SetText("д");
  EXPECT_TRUE(Form2->Button1->Enabled());
  Form2->Edit1->Clear();
  EXPECT_FALSE(Form2->Button1->Enabled());
}

TEST_F(FindDialogTest, EnterMovesToOkOnlyWithText) {
  Form2->SetVisible(true);
  Form2->Edit1->Clear();
  Form2->Edit1->SetFocus();
  // Character 13 is Enter; the handler takes it by reference, so it could change it.
  QChar enter(13);
  Form2->Edit1KeyPress(Form2->Edit1, enter);
  // Enter in an empty field leaves the focus where it was.
  EXPECT_FALSE(Form2->Button1->Focused());
  Form2->Edit1->SetText("дом");
  Form2->Edit1KeyPress(Form2->Edit1, enter);
  EXPECT_EQ(enter, QChar(13));  // the key is not consumed
  Form2->SetVisible(false);
}

TEST_F(FindDialogTest, TheRenderersPlainStyleComesFromTheField) {
  // The field's font has an empty style set.
  EXPECT_EQ(Form2->Edit1->Font()->Style(), 0u);
}

}  // namespace
