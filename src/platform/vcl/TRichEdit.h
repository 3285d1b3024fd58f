// A rich-text view: text is written piece by piece at the caret, each piece with the colour and
// style set beforehand through SelAttributes.
#pragma once

#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>
#include <optional>

#include "platform/vcl/TControl.h"
#include "platform/vcl/TextLines.h"

class QTextDocument;
class TRichEdit;

// The attributes of the text inserted next at the caret.
class TTextAttributes {
 public:
  explicit TTextAttributes(TRichEdit* edit) : edit_(edit) {}
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const;
  void SetStyle(TFontStyles style);
  int Height() const;
  void SetHeight(int pixels);
  QString Name() const;
  void SetName(const QString& name);

  // The character format these attributes stand for.
  QTextCharFormat Format() const { return format_; }
  // The default attributes: the view's font in black, regular.
  void Reset();

 private:
  TRichEdit* edit_;
  TColor color_ = clBlack;
  QTextCharFormat format_;
};

class TRichEdit : public TControl {
 public:
  explicit TRichEdit(TComponent* owner);
  ~TRichEdit() override;

  TStrings* Lines() {
    ApplyPendingText();
    return lines_.get();
  }
  QString Text() const;
  // The whole text is taken into the view when it is next read, written to or painted: a text
  // replaced or cleared before that, as the display steps do, is never laid out.
  void SetText(const QString& text);
  // Empties the view and puts the caret at its start; the next text takes the default attributes.
  void Clear();

  TTextAttributes* SelAttributes() { return &attributes_; }
  // Replaces the selection (or inserts at the caret) with text in SelAttributes; the caret
  // moves after it.
  void SetSelText(const QString& text);
  // Text written with SetSelText between these two calls is laid out and scrolled to once, at
  // EndUpdate, so a long text written in many pieces costs no more than one written whole. In
  // between, only SetSelText and SelAttributes are meant to be used.
  void BeginUpdate();
  void EndUpdate();
  int SelStart() const;

  bool WordWrap() const;
  void SetWordWrap(bool wrap);
  void SetScrollBars(TScrollStyle style);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetBorderStyle(TBorderStyle style);

  // The document shown, for reading what was rendered.
  QTextDocument* Document() const;

 private:
  std::unique_ptr<TTextLines> lines_;
  TTextAttributes attributes_;
  // The caret while an update runs; the view's own caret follows at its end.
  std::optional<QTextCursor> updateCursor_;
  // A whole text set and not yet taken into the view, with LF line breaks.
  mutable std::optional<QString> pendingText_;
  void ApplyPendingText() const;
};
