// Rendering of the current context into RichEdit1: the headword marked by a leading '*' in red,
// a character marked by a leading '_' preceded by a white copy of itself, a line break stored in
// the context as a line break. The context is read one display line and one character at a time
// with the loop state in the unit-level Context* variables; the characters are gathered into
// runs of one colour and style, and the runs are written in one update of the view, so the cost
// grows with the context's length only. The same reading, with the white copies left out, gives
// a context as plain text.
#include <optional>
#include <vector>

#include "dialogs/FindDialog.h"
#include "display/ContextText.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/TStrings.h"

namespace {

// The text to write, as runs of equal attributes, and the attributes as each write leaves them.
class RunWriter {
 public:
  explicit RunWriter(TRichEdit* view) : view_(view), color_(view->SelAttributes()->Color()) {}

  void SetColor(TColor color) { color_ = color; }
  void SetStyle(TFontStyles style) { style_ = style; }

  // A position past the end of the line writes nothing.
  void Write(std::int32_t position) {
    if (position < 1 || position > ContextLine.size()) return;
    const QChar c = ContextLine.at(position - 1);
    if (runs_.empty() || runs_.back().color != color_ || runs_.back().style != style_)
      runs_.push_back({QString(), color_, style_});
    runs_.back().text.append(c);
  }

  void LineBreak() {
    if (runs_.empty()) runs_.push_back({QString(), color_, style_});
    runs_.back().text.append(u'\n');
  }

  // Writes the runs into the view in one update and leaves its attributes as the last write
  // left them.
  void Flush() {
    TTextAttributes* attributes = view_->SelAttributes();
    view_->BeginUpdate();
    for (const Run& run : runs_) {
      attributes->SetColor(run.color);
      if (run.style) attributes->SetStyle(*run.style);
      view_->SetSelText(run.text);
    }
    view_->EndUpdate();
    attributes->SetColor(color_);
    if (style_) attributes->SetStyle(*style_);
  }

 private:
  struct Run {
    QString text;
    TColor color;
    std::optional<TFontStyles> style;  // none: the view's attributes as they were
  };

  TRichEdit* view_;
  TColor color_;
  std::optional<TFontStyles> style_;
  std::vector<Run> runs_;
};

// The characters as a reader reads them: a white copy stands on the view's white background as a
// gap and is no character of the text.
class TextWriter {
 public:
  void SetColor(TColor color) { visible_ = color != clWhite; }
  void SetStyle(TFontStyles) {}

  void Write(std::int32_t position) {
    if (visible_ && position >= 1 && position <= ContextLine.size())
      text_.append(ContextLine.at(position - 1));
  }

  void LineBreak() { text_.append(u'\n'); }
  void Flush() {}

  const QString& Text() const { return text_; }

 private:
  bool visible_ = true;
  QString text_;
};

bool IsAt(std::int32_t position, QChar c) {
  return position >= 1 && position <= ContextLine.size() && ContextLine.at(position - 1) == c;
}

bool BlackInRedRun(std::int32_t position, bool quoteInBlack) {
  return IsAt(position, u',') || IsAt(position, u'.') || IsAt(position, u'!') ||
         IsAt(position, u'?') || (quoteInBlack && IsAt(position, u'"'));
}

// The frame: every display line of a context, every position up to the line's length as read (a
// deleted '*' leaves one empty step at the end of its line). A line that ended at a line break
// of the stored text ends in the output too; a line cut at a width runs on into the next.
template <class Writer, class Step>
void RenderLines(const QStringList& lines, const QString& text, Writer& out, Step step) {
  qsizetype stored = 0;  // where the next display line starts in the stored text
  ContextLineCount = static_cast<std::int32_t>(lines.size());
  for (ContextLineIndex = 0; ContextLineIndex < ContextLineCount; ++ContextLineIndex) {
    ContextLine = lines.at(ContextLineIndex);
    ContextLineLength = static_cast<std::int32_t>(ContextLine.size());
    stored += ContextLineLength;
    for (ContextCharPos = 1; ContextCharPos <= ContextLineLength;) step();
    if (stored < text.size() && (text[stored] == u'\r' || text[stored] == u'\n')) {
      const bool crlf =
          text[stored] == u'\r' && stored + 1 < text.size() && text[stored + 1] == u'\n';
      stored += crlf ? 2 : 1;
      if (ContextLineIndex + 1 < ContextLineCount) out.LineBreak();
    }
  }
  out.Flush();
}

// One step of the full rendering at ContextCharPos: a '_' gives the character after it a white
// copy, a '*' starts the red run of the marked word, every other character is black.
template <class Writer>
void FullStep(Writer& out, bool quoteInBlack, TFontStyles style) {
  if (IsAt(ContextCharPos, u'_')) {
    ++ContextCharPos;
    out.SetColor(clWhite);
    out.Write(ContextCharPos);
  } else if (IsAt(ContextCharPos, u'*')) {
    ContextLine.remove(ContextCharPos - 1, 1);
    out.SetColor(clRed);
    out.Write(ContextCharPos);
    ++ContextCharPos;
    for (;;) {
      if (IsAt(ContextCharPos, u' ')) break;
      out.SetColor(BlackInRedRun(ContextCharPos, quoteInBlack) ? clBlack : clRed);
      out.Write(ContextCharPos);
      ++ContextCharPos;
      if (ContextCharPos > ContextLine.size()) break;
    }
  }
  out.SetColor(clBlack);
  out.SetStyle(style);
  out.Write(ContextCharPos);
  ++ContextCharPos;
}

QStringList LinesOf(TStrings* lines) {
  QStringList list;
  for (int i = 0; i < lines->Count(); ++i) list.append(lines->Strings(i));
  return list;
}

}  // namespace

void TForm1::RenderContextFull(bool QuoteInBlack) {
  RunWriter out(RichEdit1);
  // The find dialog's field gives the style; before that dialog is made it has none to give.
  const TFontStyles style = Form2 ? Form2->Edit1->Font()->Style() : TFontStyles{};
  RenderLines(LinesOf(DBMemo1->Lines()), DBMemo1->Text(), out,
              [&] { FullStep(out, QuoteInBlack, style); });
}

QString ContextAsText(const QString& context) {
  TextWriter out;
  RenderLines(SplitLines(context), context, out, [&] { FullStep(out, false, TFontStyles{}); });
  return out.Text();
}
