/*
 * Implements the form as a Qt main window whose FormWindow holds a scroll area around a
 * ClientAreaWidget, with a zero-height strip below it, and reports activation, close-box presses
 * and free-area clicks back to the TForm. The TForm keeps its own caption, border, placement and
 * modal state, and turns border style and icons into window flags and size limits. Every close
 * goes through QueryClose, which runs OnClose and may veto it. ShowModal runs a nested event loop
 * that SetModalResult or a close request ends, and it waits again after each veto. Controls
 * register with the form so the client area can track its extent and the tab chain can follow
 * TabOrder.
 */
#include "platform/vcl/TForm.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "platform/vcl/Menus.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/TApplication.h"

namespace {

// The client area: reports a click that lands on no control, and asks for the room its visible
// controls take, so that the scroll area around it scrolls where the window is smaller.
class ClientAreaWidget : public QWidget {
 public:
  explicit ClientAreaWidget(TForm* form) : form_(form) {}

  // Watches the controls laid on the area: a control shown, hidden, moved or resized changes the
  // room the area needs.
  void Watch(QWidget* child) { child->installEventFilter(this); }

 protected:
  // Returns the base result, so the watched control still gets every event: the filter only
  // observes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
        UpdateExtent();
        break;
      default:
        break;
    }
    return QWidget::eventFilter(watched, event);
  }
  void childEvent(QChildEvent* event) override {
    // A removed control stops counting toward the extent; a watched control counts again once it
    // moves, resizes or is shown.
    if (event->removed()) UpdateExtent();
    QWidget::childEvent(event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // A release counts as a click only when this left press also landed off every child.
    pressedOnFreeArea_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    // Press and release must both fall on the free area: releasing outside the area or over a
    // control raises nothing.
    const bool click = pressedOnFreeArea_ && event->button() == Qt::LeftButton &&
                       rect().contains(pos) && !childAt(pos);
    pressedOnFreeArea_ = false;
    if (click) form_->FreeAreaClicked();
  }

 private:
  void UpdateExtent() {
    QRect extent;
    for (QObject* child : children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget && !widget->isHidden()) extent |= widget->geometry();
    }
    // The edges are inclusive, hence +1: a visible child at (10,20) sized 100x30 gives right 109
    // and bottom 49, so the needed size is 110x50. With no visible child the empty rect yields
    // 0x0.
    const QSize needed(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
    if (needed != minimumSize()) setMinimumSize(needed);
  }

  TForm* form_;
  bool pressedOnFreeArea_ = false;
};

// The window: the client area inside a scroll area that shows scroll bars only where the window
// is smaller than its controls, and below it the edge that holds the window's status bar.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(TForm* form) : form_(form) {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    // The controls take the focus, never the area they scroll in.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The client area fills the viewport, and only its minimum size, set by UpdateExtent, makes
    // the scroll bars appear.
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(new ClientAreaWidget(form));
    layout->addWidget(scroll_, 1);
    bottomEdge_ = new QWidget;
    // Fixed at zero height, the strip takes no room unless its height is changed.
    bottomEdge_->setFixedHeight(0);
    layout->addWidget(bottomEdge_);
    setCentralWidget(frame);
    // Qt only hides the window on close and never deletes it; the TForm holds it.
    setAttribute(Qt::WA_DeleteOnClose, false);
  }

  QWidget* ClientArea() const { return scroll_->widget(); }
  QScrollArea* Scroll() const { return scroll_; }
  QWidget* BottomEdge() const { return bottomEdge_; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) form_->WindowActivated();
    return QMainWindow::event(event);
  }
  void closeEvent(QCloseEvent* event) override {
    // The close box never closes the window directly; CloseRequested decides whether and how it
    // goes away.
    event->ignore();
    form_->CloseRequested();
  }

 private:
  TForm* form_;
  QScrollArea* scroll_;
  QWidget* bottomEdge_;
};

}  // namespace

// The FormWindow is built before TControl takes it and gets this form back; clientArea_ is read
// from it right after.
TForm::TForm(TComponent* owner) : TControl(owner, new FormWindow(this)) {
  clientArea_ = static_cast<FormWindow*>(Widget())->ClientArea();
  QFont font(DefaultFontName());
  font.setPixelSize(kDefaultFontHeight);
  Widget()->setFont(font);
  // Starts with an empty caption, so the title bar is blank instead of showing the program's name.
  SetCaption(QString());
}

TForm::~TForm() {
  DestroyComponents();
  Application->FormDestroyed(this);
}

QString TForm::Caption() const {
  return caption_;
}

// The window system titles a window without a title after the program; an empty caption is
// shown as a blank, so that the title bar stays empty.
void TForm::SetCaption(const QString& caption) {
  caption_ = caption;
  Widget()->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

int TForm::MenuHeight() const {
  auto* bar = static_cast<QMainWindow*>(Widget())->menuWidget();
  // The menu bar's height counts only while a menu is set through SetMenu.
  return bar && menu_ ? bar->sizeHint().height() : 0;
}

int TForm::ClientWidth() const {
  return Width();
}

int TForm::ClientHeight() const {
  // With a 24-pixel menu bar, a 400-pixel window gives 376, and SetClientHeight(376) sets 400
  // back.
  return Height() - MenuHeight();
}

void TForm::SetClientWidth(int width) {
  SetWidth(width);
}

void TForm::SetClientHeight(int height) {
  SetHeight(height + MenuHeight());
}

void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  // A hidden form only records the state; SetVisible applies it when the form is shown.
  if (!Visible()) return;
  if (state == wsMaximized) Widget()->showMaximized();
  if (state == wsMinimized) Widget()->showMinimized();
  if (state == wsNormal) Widget()->showNormal();
}

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  UpdateWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  UpdateWindowFlags();
}

void TForm::UpdateWindowFlags() {
  // CustomizeWindowHint drops the default title-bar buttons, so only the hints added below appear.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  const bool sizeable = borderStyle_ == bsSizeable;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (borderStyle_ != bsDialog && (borderIcons_ & biMinimize))
    flags |= Qt::WindowMinimizeButtonHint;
  if (sizeable && (borderIcons_ & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  // A borderless form drops every title-bar hint, whatever the icons ask for.
  if (borderStyle_ == bsNone) flags = Qt::Window | Qt::FramelessWindowHint;
  // setWindowFlags hides a shown window, so visibility is read first and the window is shown again
  // afterwards.
  const bool visible = Visible();
  Widget()->setWindowFlags(flags);
  ApplySizeLimits();
  if (visible) Widget()->show();
}

void TForm::ApplySizeLimits() {
  if (borderStyle_ == bsSizeable) {
    Widget()->setMinimumSize(0, 0);
    Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    // A form that is not sizeable is pinned to its present size.
    Widget()->setFixedSize(Widget()->size());
  }
}

void TForm::SetWidth(int width) {
  // The limits are lifted first, because a pinned form would ignore the new size; ApplySizeLimits
  // pins it again at the new size.
  Widget()->setMinimumSize(0, 0);
  Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  TControl::SetWidth(width);
  ApplySizeLimits();
}

void TForm::SetHeight(int height) {
  Widget()->setMinimumSize(0, 0);
  Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  TControl::SetHeight(height);
  ApplySizeLimits();
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  if (menu) static_cast<QMainWindow*>(Widget())->setMenuBar(menu->MenuBar());
}

void TForm::ApplyColor(const QColor& color) {
  for (QWidget* area :
       {clientArea_, static_cast<FormWindow*>(Widget())->Scroll()->viewport(), BottomEdge()}) {
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, color);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
  }
}

QWidget* TForm::BottomEdge() const {
  return static_cast<FormWindow*>(Widget())->BottomEdge();
}

void TForm::SetPosition(TPosition position) {
  // An unchanged position neither replaces the window nor resets placed_.
  if (position == position_) return;
  position_ = position;
  if (Visible()) {
    placed_ = false;
    PlaceForShowing();
  }
}

void TForm::PlaceForShowing() {
  // Placement happens once; the position falls back to poDesigned, so a later showing keeps the
  // window where it is.
  if (placed_) return;
  placed_ = true;
  const TPosition position = position_;
  if (position != poDesigned) position_ = poDesigned;
  QRect around;
  if (position == poScreenCenter) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) around = screen->availableGeometry();
  } else if (position == poMainFormCenter) {
    TForm* main = Application->MainForm();
    // The main form is used only when it is another form and is shown; otherwise the screen is
    // used.
    if (main && main != this && main->Visible()) {
      around = main->Widget()->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
      around = screen->availableGeometry();
    }
  }
  // For poDesigned, or without a screen, the rect stays invalid and the window stays put. If the
  // area's centre is (800,500), a 300x200 window moves to (650,400).
  if (around.isValid()) {
    const QSize size = Widget()->size();
    Widget()->move(around.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (!visible) {
    Widget()->hide();
    return;
  }
  // Clearing activated_ lets OnActivate run again for this showing.
  activated_ = false;
  PlaceForShowing();
  if (windowState_ == wsMaximized) {
    Widget()->showMaximized();
  } else if (windowState_ == wsMinimized) {
    Widget()->showMinimized();
  } else {
    Widget()->show();
  }
  // A window that is still the active one when shown again gets no new activation event.
  if (Widget()->isActiveWindow()) WindowActivated();
}

void TForm::WindowActivated() {
  if (activated_) return;
  // Set before the handler runs, so an activation arriving while OnActivate runs does not start it
  // twice.
  activated_ = true;
  UserEvent([this] {
    if (OnActivate) OnActivate(this);
  });
}

bool TForm::QueryClose(TCloseAction& action) {
  bool completed = false;
  // closing_ is saved and restored, so a nested QueryClose leaves Closing() true for the outer
  // one.
  const bool outer = closing_;
  closing_ = true;
  UserEvent([&] {
    if (OnClose) OnClose(this, action);
    // Set only once the handler has returned inside UserEvent; if this line is not reached, the
    // close counts as vetoed.
    completed = true;
  });
  closing_ = outer;
  return completed && action != caNone;
}

void TForm::Close() {
  CloseRequested();
}

void TForm::CloseRequested() {
  if (modalLoop_) {
    // During ShowModal a close request only supplies mrCancel if no result is set yet, and so ends
    // the loop; OnClose then runs from ShowModal.
    if (modalResult_ == mrNone) SetModalResult(mrCancel);
    return;
  }
  TCloseAction action = caHide;
  if (!QueryClose(action)) return;
  // Closing the main form ends the application whatever action OnClose chose, unless it chose
  // caNone.
  if (Application->MainForm() == this) {
    Widget()->hide();
    Application->Terminate();
  } else if (action == caMinimize) {
    Widget()->showMinimized();
  } else {
    Widget()->hide();
  }
}

void TForm::SetModalResult(int result) {
  modalResult_ = result;
  // Only a real result set during a modal showing exits the loop.
  if (result != mrNone && modalLoop_) modalLoop_->exit();
}

int TForm::ShowModal() {
  modalResult_ = mrNone;
  // Under a modal script the window is never shown; the script answers instead.
  if (TModalScript* script = TModalScript::Current()) return ScriptedModal(*script);

  // The window that was active before comes back as the active one when the form closes.
  QPointer<QWidget> previous = QApplication::activeWindow();
  // With no active window, the main form is brought back instead, unless this form is the main
  // form.
  if (!previous && Application->MainForm() && Application->MainForm() != this)
    previous = Application->MainForm()->Widget();
  QEventLoop loop;
  modalLoop_ = &loop;
  Widget()->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  // A modal window's start-of-showing step must not wait for an activation the platform may
  // never report (no window manager, a window shown without activating); it runs now, once.
  WindowActivated();
  for (;;) {
    // A result set already, before or during showing, skips the wait and goes straight to OnClose.
    if (modalResult_ == mrNone) loop.exec();
    // A terminated application ends the modal showing without asking OnClose.
    if (Application->Terminated()) break;
    TCloseAction action = caHide;
    if (QueryClose(action)) break;
    // A vetoed close clears the result and waits again in the same loop.
    modalResult_ = mrNone;
  }
  modalLoop_ = nullptr;
  Widget()->hide();
  Widget()->setWindowModality(Qt::NonModal);
  // The QPointer is null if the earlier window was destroyed in the meantime.
  if (previous && previous->isVisible()) previous->activateWindow();
  return modalResult_;
}

int TForm::ScriptedModal(TModalScript& script) {
  // Clearing activated_ lets the scripted showing run OnActivate as a real showing would.
  activated_ = false;
  WindowActivated();
  const int answer = script.OnShowModal ? script.OnShowModal(*this) : mrNone;
  if (answer != mrNone) modalResult_ = answer;
  // A script that gives no answer and leaves no result ends with mrCancel, as the close box would.
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  // A script cannot retry a vetoed close, so the form closes whatever the handler decides.
  TCloseAction action = caHide;
  QueryClose(action);
  return modalResult_;
}

void TForm::RegisterControl(TControl* control) {
  controls_.push_back(control);
  // Only controls placed directly on the client area are watched for its extent.
  if (control->Widget()->parentWidget() == clientArea_)
    static_cast<ClientAreaWidget*>(clientArea_)->Watch(control->Widget());
}

void TForm::UnregisterControl(TControl* control) {
  // Removes every occurrence; an unregistered control leaves the list unchanged.
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TForm::UpdateTabChain() {
  std::vector<TControl*> chain;
  for (TControl* control : controls_) {
    // Only controls that take focus by Tab join the chain.
    if (control->Widget()->focusPolicy() & Qt::TabFocus) chain.push_back(control);
  }
  std::stable_sort(chain.begin(), chain.end(), [](TControl* a, TControl* b) {
    // A negative TabOrder sorts last, and stable_sort keeps ties in registration order: orders 2,
    // -1, 0 give the chain 0, 2, -1.
    const int ka = a->TabOrder() >= 0 ? a->TabOrder() : INT_MAX;
    const int kb = b->TabOrder() >= 0 ? b->TabOrder() : INT_MAX;
    return ka < kb;
  });
  for (size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
  }
}
