/*
 * Builds the status bar as a widget of fixed height laid along the bottom of its parent. Its
 * panels are sunken plain-text labels placed side by side from the left, each at its own width. A
 * resize of the parent, a new panel or a new width lays the bar out again.
 */
#include "platform/vcl/TStatusBar.h"

#include <QEvent>
#include <QLabel>

#include "platform/vcl/TForm.h"

#include "platform/rtl/Exceptions.h"

namespace {

// The bar's height, which is also given to the form's bottom edge.
constexpr int kBarHeight = 19;

// Follows the parent's size so that the bar stays at its bottom edge.
class ParentWatcher : public QObject {
 public:
  ParentWatcher(QObject* parent, TStatusBar* bar) : QObject(parent), bar_(bar) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) bar_->Realign();
    return QObject::eventFilter(watched, event);
  }

 private:
  TStatusBar* bar_;
};

}  // namespace

QString TStatusPanel::Text() const {
  return label_->text();
}

void TStatusPanel::SetText(const QString& text) {
  label_->setText(text);
}

void TStatusPanel::SetWidth(int width) {
  width_ = width;
  bar_->LayoutPanels();
}

TStatusPanel& TStatusPanels::operator[](int index) {
  // Index -1 or Count() throws EListError rather than reaching the deque.
  if (index < 0 || index >= Count()) throw EListError(ListIndexOutOfBoundsText(index));
  return panels_[index];
}

TStatusPanel& TStatusPanels::Add() {
  // The label is shown at once, as the bar may already be on screen.
  auto* label = new QLabel(bar_->Widget());
  label->setTextFormat(Qt::PlainText);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->show();
  // A deque keeps earlier panels where they are when one is added, so references returned by Add
  // stay valid.
  panels_.emplace_back(label, bar_);
  bar_->LayoutPanels();
  return panels_.back();
}

TStatusBar::TStatusBar(TComponent* owner) : TControl(owner, new QWidget), panels_(this) {
  // On a form the bar lies along the window's bottom edge, where scrolling never takes it.
  if (auto* form = dynamic_cast<TForm*>(owner)) {
    form->BottomEdge()->setFixedHeight(kBarHeight);
    Widget()->setParent(form->BottomEdge());
    Widget()->show();
  }
  if (QWidget* parent = Widget()->parentWidget()) {
    // The watcher is parented to the bar's widget, so it goes away with the bar.
    parent->installEventFilter(new ParentWatcher(Widget(), this));
  }
  Realign();
}

void TStatusBar::Realign() {
  if (QWidget* parent = Widget()->parentWidget()) {
    Widget()->setGeometry(0, parent->height() - kBarHeight, parent->width(), kBarHeight);
  }
  LayoutPanels();
}

void TStatusBar::LayoutPanels() {
  int left = 0;
  for (TStatusPanel& panel : panels_.panels_) {
    // Widths 50 and 80 give labels at x 0 and 50, 48 and 78 wide: a 2-pixel gap after each panel
    // and above it.
    panel.label_->setGeometry(left, 2, panel.width_ - 2, Height() - 2);
    left += panel.width_;
  }
}
