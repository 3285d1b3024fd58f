#include "platform/vcl/TEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

namespace {

class EditWidget : public QLineEdit {
 public:
  explicit EditWidget(TEdit* edit) : edit_(edit) {
    // One pixel between the frame and the text on either side, as the designed fields have,
    // where the line edit would keep two.
    setTextMargins(-1, 0, -1, 0);
    // A field shows its whole text: the line edit's own limit of 32,767 characters would cut a
    // longer one, and the next typed character would store the cut text.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, [this] { edit_->TextEdited(); });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QChar key = KeyOf(event);
    if (key.isNull() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    const QChar typed = key;
    if (!edit_->KeyPressed(key)) return;
    if (key == typed) {
      QLineEdit::keyPressEvent(event);
    } else {
      QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(key));
      QLineEdit::keyPressEvent(&replaced);
    }
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    const bool byKeyboard = event->reason() == Qt::TabFocusReason ||
                            event->reason() == Qt::BacktabFocusReason ||
                            event->reason() == Qt::ShortcutFocusReason;
    if (byKeyboard && !edit_->AutoSelect()) deselect();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (afterDoubleClick_) {
      afterDoubleClick_ = false;
      return;
    }
    if (rect().contains(event->position().toPoint())) edit_->MouseClicked();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    afterDoubleClick_ = true;
    edit_->MouseDoubleClicked();
  }

 private:
  static QChar KeyOf(const QKeyEvent* event) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return QChar(13);
      case Qt::Key_Backspace:
        return QChar(8);
      case Qt::Key_Escape:
        return QChar(27);
      default:
        return event->text().size() == 1 && event->text()[0].isPrint() ? event->text()[0] : QChar();
    }
  }

  TEdit* edit_;
  bool afterDoubleClick_ = false;
};

QLineEdit* LineEdit(QWidget* widget) {
  return static_cast<QLineEdit*>(widget);
}

}  // namespace

TEdit::TEdit(TComponent* owner) : TControl(owner, new EditWidget(this)) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
}

QString TEdit::Text() const {
  return LineEdit(Widget())->text();
}

void TEdit::SetText(const QString& text) {
  if (text == Text()) return;
  {
    const QSignalBlocker blocker(Widget());
    LineEdit(Widget())->setText(text);
    // Shown from its beginning, its end cut where it is too long for the field.
    if (showFromStart_) LineEdit(Widget())->setCursorPosition(0);
  }
  if (OnChange) OnChange(this);
}

bool TEdit::ReadOnly() const {
  return LineEdit(Widget())->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly) {
  LineEdit(Widget())->setReadOnly(readOnly);
}

void TEdit::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  LineEdit(Widget())->setFrame(style != bsNone);
}

void TEdit::TextEdited() {
  UserEvent([this] {
    UserChangedText();
    if (OnChange) OnChange(this);
  });
}

bool TEdit::KeyPressed(QChar& key) {
  UserEvent([&] {
    if (OnKeyPress) OnKeyPress(this, key);
  });
  return !key.isNull();
}
