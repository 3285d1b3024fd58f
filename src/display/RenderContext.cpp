// Rendering of the current context into RichEdit1, one character at a time: the headword marked
// by a leading '*' in red, a character marked by a leading '_' preceded by a white copy of
// itself (RenderContextFull only). The loop state lives in the unit-level Context* variables.
#include "dialogs/Unit2.h"
#include "main_window/Tavrine_unit1.h"

namespace {

QString CharAt(std::int32_t position) {
  return ContextLine.mid(position - 1, 1);
}

void Write(TRichEdit* view, TColor color, const QString& character) {
  view->SelAttributes()->SetColor(color);
  view->SetSelText(character);
}

bool BlackInRedRun(const QString& c, bool quoteInBlack) {
  return c == QLatin1String(",") || c == QLatin1String(".") || c == QLatin1String("!") ||
         c == QLatin1String("?") || (quoteInBlack && c == QLatin1String("\""));
}

// The frame common to both variants: every display line of DBMemo1, every position up to the
// line's length as read (a deleted '*' leaves one empty step at the end of its line).
template <class Step>
void RenderLines(TDBMemo* memo, Step step) {
  TStrings* lines = memo->Lines();
  ContextLineCount = lines->Count();
  for (ContextLineIndex = 0; ContextLineIndex < ContextLineCount; ++ContextLineIndex) {
    ContextLine = lines->Strings(ContextLineIndex);
    ContextLineLength = static_cast<std::int32_t>(ContextLine.size());
    for (ContextCharPos = 1; ContextCharPos <= ContextLineLength;) step();
  }
}

}  // namespace

void TForm1::RenderContextFull(bool QuoteInBlack) {
  RenderLines(DBMemo1, [&] {
    const QString c = CharAt(ContextCharPos);
    if (c == QLatin1String("_")) {
      ++ContextCharPos;
      Write(RichEdit1, clWhite, CharAt(ContextCharPos));
    } else if (c == QLatin1String("*")) {
      ContextLine.remove(ContextCharPos - 1, 1);
      Write(RichEdit1, clRed, CharAt(ContextCharPos));
      ++ContextCharPos;
      for (;;) {
        const QString r = CharAt(ContextCharPos);
        if (r == QLatin1String(" ")) break;
        Write(RichEdit1, BlackInRedRun(r, QuoteInBlack) ? clBlack : clRed, r);
        ++ContextCharPos;
        if (ContextCharPos > ContextLine.size()) break;
      }
    }
    RichEdit1->SelAttributes()->SetColor(clBlack);
    RichEdit1->SelAttributes()->SetStyle(Form2->Edit1->Font()->Style());
    RichEdit1->SetSelText(CharAt(ContextCharPos));
    ++ContextCharPos;
  });
}

void TForm1::RenderContextBasic() {
  RenderLines(DBMemo1, [&] {
    if (CharAt(ContextCharPos) == QLatin1String("*")) {
      ContextLine.remove(ContextCharPos - 1, 1);
      Write(RichEdit1, clRed, CharAt(ContextCharPos));
      ++ContextCharPos;
      while (CharAt(ContextCharPos) != QLatin1String(" ") && ContextCharPos <= ContextLine.size()) {
        Write(RichEdit1, clRed, CharAt(ContextCharPos));
        ++ContextCharPos;
      }
    }
    Write(RichEdit1, clBlack, CharAt(ContextCharPos));
    ++ContextCharPos;
  });
}
