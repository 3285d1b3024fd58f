#include "platform/vcl/TListBox.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/vcl/ItemLists.h"

namespace {

// Counts the calls under way of one kind while it lives.
class Depth {
 public:
  explicit Depth(int& depth) : depth_(depth) { ++depth_; }
  ~Depth() { --depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  int& depth_;
};

// The list's selection. Every change to it, from whatever source (the mouse, the keys, a screen
// reader's table interface, the view itself), comes through select(), apart from the model's own
// bookkeeping when rows come and go. A change the list box makes from code goes through as asked.
// Any other is the reader's, and holds the highlight to the list box's rule: it moves to another
// item together with OnClick, raised once, and never to none. A change that would leave no item
// chosen, or several, is undone.
class ChoiceSelection : public QItemSelectionModel {
 public:
  ChoiceSelection(TListBox* box, QObject* parent)
      : QItemSelectionModel(nullptr, parent), box_(box) {}

  // Runs a change the list box makes from code: it raises nothing and is never undone.
  template <typename Change>
  void FromCode(Change change) {
    const Depth depth(fromCode_);
    change();
  }

  // Runs a gesture of the reader's that says whether it chose (also the item chosen already).
  // OnClick comes once, after it, when it chose or the highlight moved on the way.
  template <typename Gesture>
  void ByGesture(Gesture gesture) {
    const QPersistentModelIndex before = Chosen();
    bool chose = false;
    {
      const Depth depth(gestures_);
      chose = gesture();
    }
    if (chose || Chosen() != before) box_->UserSelected();
  }

  using QItemSelectionModel::select;
  void select(const QItemSelection& selection, SelectionFlags command) override {
    if (fromCode_ > 0 || command == NoUpdate) {
      QItemSelectionModel::select(selection, command);
      return;
    }
    const QModelIndex before = Chosen();
    QItemSelectionModel::select(selection, command);
    const QModelIndex choice = Settle(before);
    // Raised last: a handler may set the highlight from code in its turn.
    if (choice != before && gestures_ == 0) box_->UserSelected();
  }

 private:
  // The one item selected, or none.
  QModelIndex Chosen() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
  }

  // After a change of the reader's: one item newly selected is the choice; anything else leaves
  // the item chosen before. The selection and the current item are brought to the choice.
  QModelIndex Settle(const QModelIndex& before) {
    const QModelIndexList selected = selectedIndexes();
    QModelIndexList added;
    for (const QModelIndex& index : selected)
      if (index != before) added.append(index);
    const QModelIndex choice = added.size() == 1 ? added.first() : before;
    const bool onlyChoice =
        choice.isValid() ? selected == QModelIndexList{choice} : selected.isEmpty();
    if (!onlyChoice) {
      if (choice.isValid())
        QItemSelectionModel::select(QItemSelection(choice, choice), ClearAndSelect);
      else
        QItemSelectionModel::select(QItemSelection(), Clear);
    }
    if (choice.isValid() && currentIndex() != choice) setCurrentIndex(choice, NoUpdate);
    return choice;
  }

  TListBox* box_;
  int fromCode_ = 0;
  int gestures_ = 0;
};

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
    Choices()->ByGesture([&] {
      QListView::mousePressEvent(event);
      return true;
    });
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
    Choices()->ByGesture([&] {
      const int before = currentIndex().row();
      const bool selectedBefore = selectionModel()->hasSelection();
      QListView::keyPressEvent(event);
      const QModelIndex current = currentIndex();
      if (!current.isValid() || (current.row() == before && selectedBefore)) return false;
      selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
      return true;
    });
  }

 private:
  ChoiceSelection* Choices() const { return static_cast<ChoiceSelection*>(selectionModel()); }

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

ChoiceSelection* Choices(QWidget* widget) {
  return static_cast<ChoiceSelection*>(List(widget)->selectionModel());
}

// The items, changed from code: what the view does to the selection on the way (a removed
// current item hands on to the next, a cleared list selects nothing) is a change from code too.
class ListBoxItems final : public TListViewItems {
 public:
  explicit ListBoxItems(QListView* view) : TListViewItems(view), view_(view) {}
  void SetStrings(int index, const QString& text) override {
    Choices(view_)->FromCode([&] { TListViewItems::SetStrings(index, text); });
  }
  void Insert(int index, const QString& text) override {
    Choices(view_)->FromCode([&] { TListViewItems::Insert(index, text); });
  }
  void AddStrings(const QStringList& lines) override {
    Choices(view_)->FromCode([&] { TListViewItems::AddStrings(lines); });
  }
  void Delete(int index) override {
    Choices(view_)->FromCode([&] { TListViewItems::Delete(index); });
  }
  void Clear() override {
    Choices(view_)->FromCode([&] { TListViewItems::Clear(); });
  }

 private:
  QListView* view_;
};

}  // namespace

TListBox::TListBox(TComponent* owner) : TControl(owner, new ListView(this)) {
  auto* list = List(Widget());
  list->setItemDelegate(new ItemDelegate(list, this));
  list->setFocusPolicy(Qt::StrongFocus);
  items_ = std::make_unique<ListBoxItems>(list);
  // The view made a selection of its own for the model; the list box's takes its place.
  QItemSelectionModel* made = list->selectionModel();
  auto* choices = new ChoiceSelection(this, list);
  choices->setModel(list->model());
  list->setSelectionModel(choices);
  delete made;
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
  Choices(list)->FromCode([&] {
    if (index < 0 || index >= items_->Count()) {
      list->clearSelection();
      list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::ClearAndSelect);
      return;
    }
    list->selectionModel()->setCurrentIndex(list->model()->index(index, 0),
                                            QItemSelectionModel::ClearAndSelect);
  });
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
