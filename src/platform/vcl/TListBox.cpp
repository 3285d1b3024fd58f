#include "platform/vcl/TListBox.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/vcl/ItemLists.h"

namespace {

// The list's view: Qt's list view over the items' model, with the list box's selection events.
class ListView : public QListView {
 public:
  explicit ListView(TListBox* box) : box_(box) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
  }

 protected:
  // A click or a key on the selected item, Control held or not, keeps it selected: the reader
  // chooses one item and never none. The mouse selects on its press alone (mousePressEvent): a
  // release chooses nothing, also where a press left the selection as it was.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (event && event->type() == QEvent::MouseButtonRelease) return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
    if (flags & QItemSelectionModel::Deselect) {
      flags &= ~QItemSelectionModel::SelectionFlags(QItemSelectionModel::Deselect);
      flags |= QItemSelectionModel::ClearAndSelect;
    }
    return flags;
  }
  // The highlight moves only with the event that the handlers take for the reader's choice, and
  // that comes with a left press on an item alone: any other button, or a press below the items,
  // leaves the selection and the current item where they are.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !indexAt(event->position().toPoint()).isValid())
      return;
    QListView::mousePressEvent(event);
    box_->UserSelected();
  }
  // A press dragged onto another item keeps the item pressed: the drag moves nothing.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() != Qt::NoButton) return;
    QListView::mouseMoveEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Typed characters go to the list box's own type-ahead, never to Qt's keyboard search.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && event->key() == Qt::Key_Backspace) {
      box_->TypeAhead(TListBox::kBackspace);
      return;
    }
    if (plain && event->text().size() == 1 && event->text().at(0).isPrint()) {
      box_->TypeAhead(event->text().at(0));
      return;
    }
    const int before = currentIndex().row();
    const bool selectedBefore = selectionModel()->hasSelection();
    QListView::keyPressEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && (current.row() != before || !selectedBefore)) {
      selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
      box_->UserSelected();
    }
  }

 private:
  TListBox* box_;
};

// Every item gets the list's item height; in columns, the column width: the client width shared
// out evenly, rounded.
class ItemDelegate : public QStyledItemDelegate {
 public:
  ItemDelegate(QListView* list, const TListBox* box) : QStyledItemDelegate(list), box_(box) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(box_->ItemHeight());
    if (box_->Columns() > 0) {
      const int client = static_cast<QListView*>(box_->Widget())->viewport()->width();
      size.setWidth(qRound(static_cast<double>(client) / box_->Columns()));
    }
    return size;
  }

 private:
  const TListBox* box_;
};

QListView* List(QWidget* widget) {
  return static_cast<QListView*>(widget);
}

}  // namespace

TListBox::TListBox(TComponent* owner) : TControl(owner, new ListView(this)) {
  auto* list = List(Widget());
  list->setItemDelegate(new ItemDelegate(list, this));
  list->setFocusPolicy(Qt::StrongFocus);
  items_ = std::make_unique<TListViewItems>(list);
}

TListBox::~TListBox() = default;

namespace {

std::int64_t MonotonicMs() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer.elapsed();
}

}  // namespace

void TListBox::TypeAhead(QChar key) {
  const std::int64_t now = ticks_ ? ticks_() : MonotonicMs();
  if (!typedBefore_ || now - lastKeyTick_ >= kTypeAheadGapMs) search_.clear();
  typedBefore_ = true;
  lastKeyTick_ = now;
  if (key == kBackspace)
    search_.chop(1);
  else
    search_ += key;

  if (search_.isEmpty()) {
    SetItemIndex(0);
    UserSelected();
    return;
  }
  for (int i = 0; i < items_->Count(); ++i) {
    if (items_->Strings(i).startsWith(search_, Qt::CaseInsensitive)) {
      SetItemIndex(i);
      UserSelected();
      return;
    }
  }
}

int TListBox::ItemIndex() const {
  const auto selected = List(Widget())->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int index) {
  auto* list = List(Widget());
  if (index == ItemIndex()) return;
  if (index < 0 || index >= items_->Count()) {
    list->clearSelection();
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::ClearAndSelect);
    return;
  }
  list->selectionModel()->setCurrentIndex(list->model()->index(index, 0),
                                          QItemSelectionModel::ClearAndSelect);
}

void TListBox::SetColumns(int columns) {
  columns_ = columns;
  auto* list = List(Widget());
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(columns > 0);
  list->setResizeMode(QListView::Adjust);
  list->doItemsLayout();
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  List(Widget())->doItemsLayout();
}

void TListBox::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  List(Widget())->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}
