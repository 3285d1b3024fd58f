// The list box's selection by the keyboard, the mouse and a screen reader: its type-ahead search,
// driven by key events on a clock the test moves, and the one item the reader always has chosen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QTest>

#include <functional>

#include "platform/vcl/Vcl.h"

namespace {

class ListBoxTypeAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list = new TListBox(&form);
    for (const char* item : {"БАЛ", "БАРИН", "Бег", "ЁЖ", "ЕЛЬ", "ЖАР1", "ЖАР2", ""})
      list->Items()->Add(QString::fromUtf8(item));
    list->SetTickSource([this] { return now; });
    list->OnClick = [this](TObject*) {
      ++clicks;
      indexAtClick = list->ItemIndex();
    };
    form.Show();
  }

  // Types one character (or Backspace for '\b') `gap` milliseconds after the previous key.
  void Type(QChar key, std::int64_t gap) {
    now += gap;
    if (key == u'\b') {
      QTest::keyClick(list->Widget(), Qt::Key_Backspace);
      return;
    }
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QApplication::sendEvent(list->Widget(), &press);
  }

  QListView* View() const { return static_cast<QListView*>(list->Widget()); }
  QPoint Centre(int row) const {
    const QRect item = View()->visualRect(View()->model()->index(row, 0));
    EXPECT_TRUE(item.isValid());
    return item.center();
  }
  // The list as a screen reader reaches it: Qt's accessible table over the view.
  QAccessibleTableInterface* Table() const {
    return QAccessible::queryAccessibleInterface(View())->tableInterface();
  }
  // The Toggle action of an item's cell, which a screen reader offers on each item.
  std::function<void()> Toggle(int row) const {
    return [this, row] {
      Table()->cellAt(row, 0)->actionInterface()->doAction(
          QAccessibleActionInterface::toggleAction());
    };
  }

  TForm form{nullptr};
  TListBox* list = nullptr;
  std::int64_t now = 10'000;
  int clicks = 0;
  int indexAtClick = -2;
};

TEST_F(ListBoxTypeAheadTest, SequencesOfKeys) {
  const struct {
    QChar key;
    std::int64_t gap;
    int index;   // selected after the key
    int clicks;  // events so far
  } steps[] = {
      {u'б', 0, 0, 1},      // prefix, letter case aside
      {u'А', 100, 0, 2},    // "ба": the selected item raises the event again
      {u'р', 499, 1, 3},    // "бар"
      {u'\b', 100, 0, 4},   // Backspace: "ба"
      {u'е', 500, 4, 5},    // a gap of 500 ms starts afresh; Е does not match Ё
      {u'ё', 600, 3, 6},    // Ё matches only Ё
      {u'q', 10, 3, 6},     // "ёq" matches nothing: nothing happens
      {u'\b', 10, 3, 7},    // back to "ё"
      {u'\b', 10, 0, 8},    // the search text empty: item 0
      {u'\b', 10, 0, 9},    // stays empty: item 0 again
      {u'ж', 1000, 5, 10},  // the first item that matches
      {u'а', 1, 5, 11},    {u'р', 1, 5, 12}, {u'2', 1, 6, 13},  // "жар2"
      {u'г', 5000, 6, 13},                                      // "г" alone matches nothing
      {u'б', 500, 0, 14},  {u'е', 0, 2, 15},                    // "бе" finds "Бег"
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(QString(step.key).toStdString() + " after " + std::to_string(step.gap));
    Type(step.key, step.gap);
    EXPECT_EQ(list->ItemIndex(), step.index);
    EXPECT_EQ(clicks, step.clicks);
    EXPECT_EQ(indexAtClick, step.index) << "the event sees the new selection";
  }
}

TEST_F(ListBoxTypeAheadTest, NavigationKeysStillMoveAndCodeRaisesNothing) {
  list->SetItemIndex(2);
  EXPECT_EQ(clicks, 0);
  QTest::keyClick(list->Widget(), Qt::Key_Down);
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(clicks, 1);
  Type(u'ж', 0);
  QTest::keyClick(list->Widget(), Qt::Key_Up);  // a navigation key does not end the search
  Type(u'а', 10);
  EXPECT_EQ(list->ItemIndex(), 5);
  EXPECT_EQ(clicks, 4);
}

// Only a press of the left button chooses, and it chooses the item it lands on: every other
// button chooses nothing, and a press dragged onto another item keeps the item pressed, so the
// highlight never moves without its event. Once chosen, an item is never taken back to none by
// the reader: Control with a click on the chosen item keeps it chosen and raises the event, as a
// plain click does; Control+Space keeps it chosen and raises nothing, as no key that leaves the
// highlight where it is raises the event. A screen reader, or any other way to the view's
// selection, is held to the same rule: another item is chosen with the event, none never.
TEST_F(ListBoxTypeAheadTest, MouseGestures) {
  auto* view = View();
  list->SetBounds(0, 0, 120, 200);  // room below the items
  constexpr int kBelowTheItems = -1;
  const auto at = [&](int row) { return row == kBelowTheItems ? QPoint(10, 190) : Centre(row); };
  const auto click = [&](int row, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = {}) {
    return [=] { QTest::mouseClick(view->viewport(), button, modifiers, at(row)); };
  };
  const auto drag = [&](int from, int to, Qt::MouseButton button = Qt::LeftButton) {
    return [=] {
      QTest::mousePress(view->viewport(), button, {}, at(from));
      QTest::mouseMove(view->viewport(), at(to));
      QTest::mouseRelease(view->viewport(), button, {}, at(to));
    };
  };
  // A double click as the window system hands it to the list: press, release, double click,
  // release, all on one item.
  const auto doubleClick = [&](int row) {
    return [=] {
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(row));
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at(row));
      QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(row));
    };
  };
  const auto down = [&] { QTest::keyClick(view, Qt::Key_Down); };
  const struct {
    const char* what;
    std::function<void()> gesture;
    int index;   // chosen after the gesture
    int clicks;  // events so far
  } steps[] = {
      {"a left click chooses", click(1), 1, 1},
      {"Control+click on the chosen item keeps it", click(1, Qt::LeftButton, Qt::ControlModifier),
       1, 2},
      {"so does Control+Space", [&] { QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier); },
       1, 2},
      {"Control+click on another item chooses it as a plain click",
       click(2, Qt::LeftButton, Qt::ControlModifier), 2, 3},
      {"a right click chooses nothing", click(4, Qt::RightButton), 2, 3},
      {"nor does the middle button", click(4, Qt::MiddleButton), 2, 3},
      {"nor a right double click",
       [&] { QTest::mouseDClick(view->viewport(), Qt::RightButton, {}, at(5)); }, 2, 3},
      {"a right press dragged onto an item", drag(4, 5, Qt::RightButton), 2, 3},
      {"a press dragged onto another item chooses the item pressed", drag(3, 5), 3, 4},
      {"a press on the chosen item released on another", drag(3, 0), 3, 5},
      {"a press below the items released on one", drag(kBelowTheItems, 5), 3, 5},
      {"a click below the items", click(kBelowTheItems), 3, 5},
      {"a key moves on from the item chosen", down, 4, 6},
      {"a left double click on another item chooses it once, with its first press", doubleClick(6),
       6, 7},
      {"a screen reader's row selection chooses", [&] { Table()->selectRow(1); }, 1, 8},
      {"a key moves on from the item it chose", down, 2, 9},
      {"the Toggle of another item's cell chooses it", Toggle(5), 5, 10},
      {"the Toggle of the chosen item's cell keeps it", Toggle(5), 5, 10},
      {"unselecting the chosen row keeps it", [&] { Table()->unselectRow(5); }, 5, 10},
      {"a column selection chooses nothing", [&] { Table()->selectColumn(0); }, 5, 10},
      {"the view's selection cleared keeps the item chosen", [&] { view->clearSelection(); }, 5,
       10},
      {"the view's current item set chooses it",
       [&] { view->setCurrentIndex(view->model()->index(0, 0)); }, 0, 11},
      {"several items selected at once choose none of them",
       [&] {
         const auto* model = view->model();
         view->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(3, 0)),
                                        QItemSelectionModel::ClearAndSelect);
       },
       0, 11},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.gesture();
    EXPECT_EQ(list->ItemIndex(), step.index);
    EXPECT_EQ(clicks, step.clicks);
    EXPECT_EQ(indexAtClick, list->ItemIndex()) << "the event sees the new selection";
  }
}

// A handler may put the highlight back from code, as the main window does when the reader
// answers "Нет" to its question: the event comes once and sees the item chosen, and the
// highlight stays where the handler put it.
TEST_F(ListBoxTypeAheadTest, AHandlerPutsTheHighlightBack) {
  list->SetItemIndex(2);
  list->OnClick = [this](TObject*) {
    ++clicks;
    indexAtClick = list->ItemIndex();
    list->SetItemIndex(2);
  };
  const struct {
    const char* what;
    std::function<void()> gesture;
    int chosen;  // the item the event sees
  } steps[] = {
      {"a left click",
       [&] { QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, Centre(4)); }, 4},
      {"a key", [&] { QTest::keyClick(View(), Qt::Key_Down); }, 3},
      {"type-ahead", [&] { Type(u'ж', 1000); }, 5},
      {"a screen reader's row selection", [&] { Table()->selectRow(6); }, 6},
      {"the Toggle of a cell", Toggle(0), 0},
      {"the view's current item set",
       [&] { View()->setCurrentIndex(View()->model()->index(1, 0)); }, 1},
  };
  int expected = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.gesture();
    EXPECT_EQ(clicks, ++expected);
    EXPECT_EQ(indexAtClick, step.chosen);
    EXPECT_EQ(list->ItemIndex(), 2);
  }
}

}  // namespace
