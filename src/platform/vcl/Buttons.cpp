/*
 * Puts Qt buttons behind TControl. TButton owns a ButtonWidget that passes the user's clicks to
 * Pressed and calls UpdateText on every resize. TButton keeps the caption itself so that the shown
 * text, word-wrapped or not, can be rebuilt from it whenever the width or the setting changes.
 * TSpeedButton uses a plain QToolButton that takes no focus and keeps its caption in the widget.
 */
#include "platform/vcl/Buttons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "platform/vcl/TForm.h"

namespace {

// A button without default-button behaviour: Enter and Space press the focused button itself.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(TButton* button) : button_(button) {
    // With auto-default off, a focused button does not become the dialog's default button; Enter
    // is handled in keyPressEvent instead.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { button_->Pressed(); });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Only a bare Enter clicks this button; with modifiers, and for Space, QPushButton's own
    // handling applies.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QPushButton::resizeEvent(event);
    // A new width changes where the caption wraps.
    button_->UpdateText();
  }

 private:
  TButton* button_;
};

// The caption broken into lines that fit the width, at blanks.
QString WrapText(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  // A word wider than the width still gets a line of its own and is never split. If "Save all"
  // fits but "Save all files" does not, the result is "Save all\nfiles".
  for (const QString& word : text.split(u' ')) {
    const QString candidate = line.isEmpty() ? word : line + u' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines.append(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  lines.append(line);
  return lines.join(u'\n');
}

}  // namespace

TButton::TButton(TComponent* owner) : TControl(owner, new ButtonWidget(this)) {
  // StrongFocus lets the button take the focus by Tab and by click.
  Widget()->setFocusPolicy(Qt::StrongFocus);
}

void TButton::SetCaption(const QString& caption) {
  caption_ = caption;
  UpdateText();
}

void TButton::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  UpdateText();
}

void TButton::UpdateText() {
  auto* button = static_cast<QPushButton*>(Widget());
  // The text is set only once the button has a widget.
  if (!button) return;
  const int margin = 6;
  // The wrap width is the control's width less the margin.
  button->setText(wordWrap_ ? WrapText(caption_, button->fontMetrics(), Width() - margin)
                            : caption_);
}

void TButton::Click() {
  if (modalResult_ != mrNone) {
    // The form's modal result is set before TControl::Click raises OnClick.
    if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  }
  TControl::Click();
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, new QToolButton) {
  auto* button = static_cast<QToolButton*>(Widget());
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(false);
  // Only the user's clicks on the tool button reach UserClick.
  QObject::connect(button, &QToolButton::clicked, button, [this] { UserClick(); });
}

QString TSpeedButton::Caption() const {
  return static_cast<QToolButton*>(Widget())->text();
}

void TSpeedButton::SetCaption(const QString& caption) {
  static_cast<QToolButton*>(Widget())->setText(caption);
}
