// The reference-lists window: its 67,038 items in two columns, kept scroll position and
// selection, centred over the main window at every opening, closed only by its close box.
#include <gtest/gtest.h>

#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include "DictionaryFixture.h"
#include "data/ReferenceList.h"
#include "dialogs/ReferenceWindow.h"
#include "main_window/MainWindow.h"

namespace {

// The list box's widget is a QListView, which the layout and scrolling tests inspect directly.
QListView* List() {
  return static_cast<QListView*>(Form3->ListBox1->Widget());
}

TEST(ReferenceList, TheWindowShowsEveryItemInStoredOrderWithItsBlanks) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
  fixture.CreateWindows();
  const TStrings* items = Form3->ListBox1->Items();
  // 67,038 items, indexed 0 to 67037.
  ASSERT_EQ(items->Count(), 67038);
  EXPECT_EQ(Form3->ListBox1->Items()->ToStringList(), ShippedReferenceList().Items());

  EXPECT_EQ(items->Strings(0), "УСЛОВНЫЕ СОКРАЩЕНИЯ");
  EXPECT_EQ(items->Strings(2), "авт. - авторское ");  // the trailing blank belongs to the line
  EXPECT_EQ(items->Strings(10), "обсцен. - обсценное ");
  EXPECT_EQ(items->Strings(16), "фраз. - фразеологизм");
  EXPECT_EQ(items->Strings(17), QString::fromUtf8("церк. \u2013 церковное"));  // cp1251 0x96
  for (int i = 0; i < 5; ++i) {
    // kGenreCaptionItems gives the item index of each of the five genre captions, in the order of
    // GenreCaptions.
    const int caption = ReferenceList::kGenreCaptionItems[i];
    EXPECT_EQ(items->Strings(caption), GenreCaptions()[i]);
  }
  // These 23 scattered blanks and the 15 of items 18..32 make up all 38 blank items counted below.
  const std::vector<int> blanks = {1,     14309, 16483, 25086, 25088, 25476, 27785, 28973,
                                   43481, 43893, 44169, 44171, 45405, 46219, 53024, 53026,
                                   53819, 61314, 62043, 62045, 34,    67036, 67037};
  int blankCount = 0;
  for (int i = 0; i < items->Count(); ++i) blankCount += items->Strings(i).isEmpty() ? 1 : 0;
  EXPECT_EQ(blankCount, 38);
  for (int i = 18; i <= 32; ++i) EXPECT_EQ(items->Strings(i), "") << i;
  for (int i : blanks) EXPECT_EQ(items->Strings(i), "") << i;
  // Items 67036 and 67037 are blank, so 67035 is the last item with text.
  EXPECT_EQ(items->Strings(67035).isEmpty(), false);  // the last headword
}

// Without the fixture's modal script, so that ShowModal runs its own message loop; `during`
// runs inside it and closes the window.
class ReferenceWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The main window is shown at a known place, so the centring of Form3 over it can be checked.
    Application->CreateForm(main_);
    main_->SetBounds(200, 150, 1000, 700);
    main_->Show();
    Application->CreateForm(Form3);
  }
  // The global is reset so that no later test sees a deleted form.
  void TearDown() override {
    delete Form3;
    Form3 = nullptr;
    delete main_;
  }

  // Queues `during` to run inside the modal loop once Form3 is active, closes the window if
  // `during` left it open, and returns the result ShowModal gives.
  int OpenModal(const std::function<void()>& during) {
    // A zero-delay timer fires only once control is in an event loop, here the one ShowModal runs.
    QTimer::singleShot(0, [during] {
      // The activation arrives from the window system after the showing.
      EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form3->Widget(); }));
      during();
      // close() acts as the close box does, so the result is the close box's.
      if (Form3->Visible()) Form3->Widget()->close();
    });
    return Form3->ShowModal();
  }

  // The top-left point that centres Form3's current size on the main window's frame; for a 400 by
  // 300 window it is the frame's centre minus (200, 150).
  QPoint CentredOverMain() const {
    const QRect around = main_->Widget()->frameGeometry();
    const QSize size = Form3->Widget()->size();
    return around.center() - QPoint(size.width() / 2, size.height() / 2);
  }

  TForm* main_ = nullptr;
};

TEST_F(ReferenceWindowTest, EveryOpeningIsCentredOverTheMainWindowAndTheCloseBoxGivesTwo) {
  EXPECT_EQ(Form3->Caption(), "");
  EXPECT_EQ(Form3->Widget()->pos(), QPoint(0, 0));
  QPoint shownAt;
  // The close box gives modal result 2.
  EXPECT_EQ(OpenModal([&] { shownAt = Form3->Widget()->pos(); }), 2);
  EXPECT_EQ(shownAt, CentredOverMain());
  // Position still reads poDesigned after the showing, so the centring does not come from a change
  // of this property.
  EXPECT_EQ(Form3->Position(), poDesigned);
  EXPECT_FALSE(Form3->Visible());

  main_->SetBounds(40, 30, 800, 600);
  // Both windows are moved between openings, so the second check shows the window is placed anew
  // rather than kept where it was.
  Form3->Widget()->move(5, 5);
  EXPECT_EQ(OpenModal([&] { shownAt = Form3->Widget()->pos(); }), 2);
  EXPECT_EQ(shownAt, CentredOverMain());
}

TEST_F(ReferenceWindowTest, EscapeDoesNotCloseTheWindow) {
  bool openAfterEscape = false;
  OpenModal([&] {
    // Escape goes both to the window and to its list.
    QTest::keyClick(Form3->Widget(), Qt::Key_Escape);
    QTest::keyClick(List(), Qt::Key_Escape);
    // Lets any close posted by the key take effect before visibility is read.
    QCoreApplication::processEvents();
    openAfterEscape = Form3->Visible();
  });
  EXPECT_TRUE(openAfterEscape);
}

TEST_F(ReferenceWindowTest, ItemsRunDownTheFirstColumnThenTheSecondInRowsOf13Pixels) {
  OpenModal([] {
    QListView* list = List();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QRect second = list->visualRect(list->model()->index(1, 0));
    // Each row is 13 pixels high, and the second item sits directly below the first.
    EXPECT_EQ(first.height(), 13);
    EXPECT_EQ(second.topLeft(), first.topLeft() + QPoint(0, 13));
    int perColumn = 1;
    while (list->visualRect(list->model()->index(perColumn, 0)).left() == first.left()) ++perColumn;
    EXPECT_GE(perColumn, 30);  // a column holds as many items as the list's height takes
    const QRect nextColumn = list->visualRect(list->model()->index(perColumn, 0));
    EXPECT_EQ(nextColumn.top(), first.top());
    // The second column starts half the viewport's width further right, rounded.
    EXPECT_EQ(nextColumn.left() - first.left(), qRound(list->viewport()->width() / 2.0));
    // The columns overflow the viewport, so a horizontal scroll range exists.
    EXPECT_TRUE(list->horizontalScrollBar()->maximum() > 0);
  });
}

TEST_F(ReferenceWindowTest, SelectionScrollPositionAndFocusAreKeptBetweenOpenings) {
  int scrolled = 0;
  bool memoFocusedFirst = false;
  OpenModal([&] {
    memoFocusedFirst = Form3->Memo1->Focused();
    QListView* list = List();
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum() / 2);
    scrolled = list->horizontalScrollBar()->value();
    // After scrolling halfway, the item under (20, 20) lies deep in the list; its index is then
    // expected above 30000.
    const QModelIndex item = list->indexAt(QPoint(20, 20));
    ASSERT_TRUE(item.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
  });
  // The first opening focuses the memo; the click moved focus to the list, and the second opening
  // keeps it there with the same selection and scroll value.
  EXPECT_TRUE(memoFocusedFirst);
  const int selected = Form3->ListBox1->ItemIndex();
  EXPECT_GT(selected, 30000);
  OpenModal([&] {
    EXPECT_EQ(Form3->ListBox1->ItemIndex(), selected);
    EXPECT_EQ(List()->horizontalScrollBar()->value(), scrolled);
    EXPECT_TRUE(Form3->ListBox1->Focused());
  });
}

TEST(ReferenceMenu, TheMenuItemShowsTheWindowModallyAndLeavesTheMainWindowAsItWas) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}, {"БУКИ", 3, "*буки", 1}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  // Moves to the second record, whose position, fields and status text must survive the menu
  // command.
  fixture.PressNavigator(nbNext);
  const QString status = Form1->StatusBar1->Panels()[0].Text();
  int shown = 0;
  fixture.script.OnShowModal = [&](TForm& form) {
    EXPECT_EQ(&form, Form3);
    ++shown;
    return mrNone;  // the close box
  };
  // Triggering N1's action opens Form3 through the scripted ShowModal.
  Form1->N1->Action()->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Form1->DBEdit1->Text(), "БУКИ");
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), status);
  // The command shows no message box.
  EXPECT_TRUE(fixture.script.Messages.empty());
}

}  // namespace
