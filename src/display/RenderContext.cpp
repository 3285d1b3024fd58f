// Rendering of the current context into RichEdit1: the headword marked by a leading '*' in red,
// a character marked by a leading '_' preceded by a white copy of itself, a line break stored in
// the context as a line break. The context is read one display line and one character at a time
// with the loop state in the unit-level Context* variables; the characters are gathered into
// runs of one colour and style, and the runs are written in one update of the view, so the cost
// grows with the context's length only.
#include <optional>
#include <vector>

#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"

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

bool IsAt(std::int32_t position, QChar c) {
  return position >= 1 && position <= ContextLine.size() && ContextLine.at(position - 1) == c;
}

bool BlackInRedRun(std::int32_t position, bool quoteInBlack) {
  return IsAt(position, u',') || IsAt(position, u'.') || IsAt(position, u'!') ||
         IsAt(position, u'?') || (quoteInBlack && IsAt(position, u'"'));
}

// The frame: every display line of DBMemo1, every position up to the line's length as read (a
// deleted '*' leaves one empty step at the end of its line). A line that ended at a line break
// of the stored text ends in the view too; a line the memo wrapped runs on into the next.
template <class Step>
void RenderLines(TDBMemo* memo, RunWriter& out, Step step) {
  TStrings* lines = memo->Lines();
  const QString text = memo->Text();
  qsizetype stored = 0;  // where the next display line starts in the stored text
  ContextLineCount = lines->Count();
  for (ContextLineIndex = 0; ContextLineIndex < ContextLineCount; ++ContextLineIndex) {
    ContextLine = lines->Strings(ContextLineIndex);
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

}  // namespace

void TForm1::RenderContextFull(bool QuoteInBlack) {
  RunWriter out(RichEdit1);
  // The find dialog's field gives the style; before that dialog is made it has none to give.
  const TFontStyles style = Form2 ? Form2->Edit1->Font()->Style() : TFontStyles{};
  RenderLines(DBMemo1, out, [&] {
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
        out.SetColor(BlackInRedRun(ContextCharPos, QuoteInBlack) ? clBlack : clRed);
        out.Write(ContextCharPos);
        ++ContextCharPos;
        if (ContextCharPos > ContextLine.size()) break;
      }
    }
    out.SetColor(clBlack);
    out.SetStyle(style);
    out.Write(ContextCharPos);
    ++ContextCharPos;
  });
}
