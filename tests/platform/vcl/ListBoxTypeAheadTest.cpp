// The list box's selection by the keyboard and the mouse: its type-ahead search, driven by key
// events on a clock the test moves, and the one item the reader always has chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <QListView>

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

// Once chosen, an item is never taken back to none by the reader: Control with a click or with
// the space bar on the chosen item keeps it chosen and raises the event, as a plain click does.
TEST_F(ListBoxTypeAheadTest, ControlOnTheChosenItemKeepsItChosen) {
  auto* view = static_cast<QListView*>(list->Widget());
  const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
    const QRect item = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(item.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, item.center());
  };
  click(1, Qt::NoModifier);
  EXPECT_EQ(list->ItemIndex(), 1);
  click(1, Qt::ControlModifier);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(indexAtClick, 1);
  QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(list->ItemIndex(), 1);
  click(2, Qt::ControlModifier);  // another item is chosen as by a plain click
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
