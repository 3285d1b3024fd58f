#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/rtl/Cp1251.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/LongRunWrap.h"
#include "platform/vcl/Vcl.h"

namespace {

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

TEST(Memo, LinesFollowTheEditControl) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  struct Case {
    const char* text;
    int count;
  };
  const Case cases[] = {{"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\n\r\n", 2}, {"a\rb\nc", 3}};
  for (const auto& c : cases) {
    memo->SetText(c.text);
    EXPECT_EQ(memo->Lines()->Count(), c.count) << c.text;
  }

  memo->Clear();
  memo->Lines()->Add(U("первая"));
  memo->Lines()->Add(U("вторая"));
  EXPECT_EQ(memo->Text(), U("первая\r\nвторая\r\n"));
  memo->SetText("a");
  memo->Lines()->Add("b");
  EXPECT_EQ(memo->Text(), QStringLiteral("a\r\nb"));
  memo->Lines()->Delete(1);
  EXPECT_EQ(memo->Text(), QStringLiteral("a\r\n")) << "the break before the last line stays";
  memo->SetText("x\r\ny\r\nz\r\n");
  memo->Lines()->Delete(0);
  memo->Lines()->SetStrings(0, "Y");
  EXPECT_EQ(memo->Lines()->ToStringList(), QStringList({"Y", "z"}));
  EXPECT_EQ(memo->Lines()->Strings(7), QString());
  EXPECT_EQ(memo->Lines()->Text(), memo->Text());
}

TEST(Memo, LoadFromFileNormalisesBreaksStopsAtNulAndKeepsAnEqualText) {
  QTemporaryDir dir;
  const QString path = dir.filePath("work.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ToCp1251(U("Глава\rодин\ntwo\r\nend")) + QByteArray("\0tail", 5));
  file.close();

  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->SetScrollBars(ssVertical);
  memo->Lines()->LoadFromFile(path);
  EXPECT_EQ(memo->Text(), U("Глава\r\nодин\r\ntwo\r\nend"));

  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(7);
  edit->setTextCursor(cursor);
  memo->Lines()->LoadFromFile(path);
  EXPECT_EQ(edit->textCursor().position(), 7) << "the same text changes nothing";

  memo->SetText("other");
  memo->Lines()->LoadFromFile(path);
  EXPECT_EQ(edit->textCursor().position(), 0) << "a new text is shown from its start";

  EXPECT_THROW(memo->Lines()->LoadFromFile(dir.filePath("missing.txt")), EFOpenError);
  EXPECT_EQ(memo->Lines()->Count(), 4) << "a failed load keeps the text";
}

TEST(Memo, HorizontalScrollBarTurnsWrappingOff) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  memo->SetScrollBars(ssBoth);
  EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// What the memo tells of a text's lines and of where its last line ends is where it draws them:
// wrapped and stored lines, an empty line between, frame and margin; with no scroll bar asked
// for, a text longer than the memo shows none.
TEST(Memo, DisplayLinesAndTheirBottomsAreWhereTheMemoDrawsThem) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->SetBounds(0, 0, 200, 60);
  const QStringList paragraphs = {U("один два три четыре пять шесть семь восемь девять десять"),
                                  QString(),
                                  U("конец"),
                                  U("ещё"),
                                  U("и ещё"),
                                  U("и ещё раз")};
  const QString text = paragraphs.join(QStringLiteral("\r\n"));
  memo->SetText(text);
  form.Show();
  memo->Show();
  QApplication::processEvents();

  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  QStringList drawn;
  for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
    for (int i = 0; i < block.layout()->lineCount(); ++i)
      drawn << block.text().mid(block.layout()->lineAt(i).textStart(),
                                block.layout()->lineAt(i).textLength());
  EXPECT_EQ(memo->DisplayLinesOf(text), drawn);
  ASSERT_GT(drawn.size(), paragraphs.size()) << "the first paragraph should wrap";

  const int viewportTop = edit->viewport()->mapTo(edit, QPoint(0, 0)).y();
  QTextBlock block = edit->document()->begin();
  for (qsizetype i = 0; i < paragraphs.size(); ++i, block = block.next()) {
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    EXPECT_EQ(memo->TextBottom(paragraphs.mid(0, i + 1).join(u'\n')),
              viewportTop + edit->cursorRect(end).bottom() + 1)
        << "paragraph " << i;
  }
  EXPECT_GT(memo->TextBottom(text), memo->Height());
  EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
}

TEST(RichEdit, AttributesApplyToTheNextInsertedCharacter) {
  TForm form(nullptr);
  auto* rich = new TRichEdit(&form);
  rich->Lines()->Add("RichEdit1");
  rich->Clear();
  EXPECT_EQ(rich->SelStart(), 0);
  EXPECT_EQ(rich->Text(), QString());

  rich->SelAttributes()->SetColor(clRed);
  rich->SelAttributes()->SetStyle(fsBold);
  rich->SetSelText(U("с"));
  rich->SelAttributes()->SetColor(clBlack);
  rich->SelAttributes()->SetStyle(0);
  rich->SetSelText(U("д"));
  rich->SetSelText(U("\r\n"));
  rich->SetSelText(U("е"));
  EXPECT_EQ(rich->Text(), U("сд\r\nе"));
  EXPECT_EQ(rich->SelStart(), 4);

  auto formatAt = [&](int position) {
    QTextCursor cursor(rich->Document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  };
  EXPECT_EQ(formatAt(0).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold);
  EXPECT_EQ(formatAt(1).foreground().color(), QColor(0, 0, 0));
  EXPECT_EQ(formatAt(1).fontWeight(), QFont::Normal);
  EXPECT_EQ(rich->Widget()->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST(RichEdit, AWholeTextReachesTheViewWhenReadWrittenOrPainted) {
  TForm form(nullptr);
  auto* rich = new TRichEdit(&form);
  auto* edit = static_cast<QTextEdit*>(rich->Widget());
  rich->SetText(U("раз\r\nдва"));
  EXPECT_EQ(rich->Text(), U("раз\r\nдва"));
  EXPECT_EQ(rich->Lines()->Strings(1), U("два"));

  rich->SetText(U("три"));
  rich->SelAttributes()->SetColor(clRed);
  rich->SetSelText(U("!"));  // at the caret of the text now shown, its start
  EXPECT_EQ(rich->Text(), U("!три"));

  // A text set and cleared again is never shown; one left set is shown at the next painting.
  rich->SetText(U("четыре"));
  rich->Clear();
  EXPECT_EQ(rich->Text(), QString());
  rich->SetText(U("пять"));
  rich->SetBounds(0, 0, 200, 60);
  form.Show();
  edit->viewport()->grab();
  EXPECT_EQ(edit->toPlainText(), U("пять"));
}

// The lines a text control's document is laid out in, each with its width.
struct LaidOutLine {
  QString text;
  qreal width;
};

std::vector<LaidOutLine> LaidOutLines(QTextDocument* document) {
  std::vector<LaidOutLine> lines;
  for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines.push_back(
          {block.text().mid(line.textStart(), line.textLength()), line.naturalTextWidth()});
    }
  }
  return lines;
}

// A run of letters with no blank.
QString Letters(qsizetype length) {
  const QString alphabet = U("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  QString run;
  while (run.size() < length) run += alphabet;
  return run.left(length);
}

// The memo measures a text with the wrap rule it draws that text with, not with the rule of the
// text it holds: words beside a long run are cut where the line is full, other words wrap whole.
// A long run on the lines after the measured text cuts its words too.
TEST(Memo, MeasuresATextWithTheWrapRuleItDrawsItWithWhateverItHolds) {
  const QString prose = U("Он долго шёл по берегу реки и думал о том, что завтра всё решится.");
  const QString run = Letters(kLongestWrappedRun + 1);
  const QString withRun = prose + u' ' + run + QStringLiteral("\r\n") + prose;
  struct Case {
    const char* name;
    QString held, measured, after;
  };
  const Case cases[] = {
      {"a long run while the memo held prose", prose, withRun, QString()},
      {"a long run while the memo was empty", QString(), withRun, QString()},
      {"prose while the memo held a long run", withRun, prose + u' ' + prose, QString()},
      {"prose with a long run after it", prose, prose + u' ' + prose, run},
  };
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->SetBounds(0, 0, 200, 60);
  form.Show();
  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  const int viewportTop = edit->viewport()->mapTo(edit, QPoint(0, 0)).y();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memo->SetText(c.held);
    QApplication::processEvents();
    const TMemo::LinesAfter after(c.after);
    const QStringList measured = memo->DisplayLinesOf(c.measured, after);
    const int bottom = memo->TextBottom(c.measured, after);

    memo->SetText(c.after.isEmpty() ? c.measured : c.measured + u'\n' + c.after);
    QStringList drawn;
    for (const LaidOutLine& line : LaidOutLines(edit->document())) drawn << line.text;
    EXPECT_EQ(measured, drawn.mid(0, measured.size()));
    // The end of the measured text: the last block it takes.
    QTextCursor end(edit->document()->findBlockByNumber(
        static_cast<int>(NormalizeLineBreaks(c.measured).count(u'\n'))));
    end.movePosition(QTextCursor::EndOfBlock);
    EXPECT_EQ(bottom, viewportTop + edit->cursorRect(end).bottom() + 1);
  }
}

// Every moment a document's text may be laid out: each notice of a change (the toolkit lays the
// changed text out after it, and may have laid its end out before) and each notice of its layout
// (a switch of the wrap mode lays the whole text out again). A block is laid out in a mode meant
// for another text when it holds text and its layout's mode is not the one the whole document's
// text takes: a long run laid out in the word mode costs the square of its length.
class LayoutLog {
 public:
  explicit LayoutLog(QTextDocument* document)
      : document_(document), mode_(document->defaultTextOption().wrapMode()) {
    QObject::connect(document, &QTextDocument::contentsChange, &receiver_,
                     [this] { Record("change"); });
    const QAbstractTextDocumentLayout* layout = document->documentLayout();
    QObject::connect(layout, &QAbstractTextDocumentLayout::update, &receiver_,
                     [this] { Record("layout"); });
    QObject::connect(layout, &QAbstractTextDocumentLayout::updateBlock, &receiver_,
                     [this] { Record("layout"); });
    QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, &receiver_,
                     [this] { Record("layout"); });
  }

  void Clear() {
    entries_.clear();
    misfits_ = 0;
  }
  // The wrap mode switches, each with what the document held then, and the misfits.
  QString Entries() const { return entries_.join(u'\n'); }
  int Misfits() const { return misfits_; }

 private:
  static const char* Name(QTextOption::WrapMode mode) {
    return mode == QTextOption::WrapAnywhere ? "anywhere" : "word";
  }
  static QString Held(const QString& text) {
    return text.isEmpty()
               ? QStringLiteral("nothing")
               : QStringLiteral("%1 characters%2")
                     .arg(text.size())
                     .arg(HoldsLongRun(text) ? QStringLiteral(" with a long run") : QString());
  }

  void Record(const char* notice) {
    const QString text = document_->toPlainText();
    const QTextOption::WrapMode meant = WrapModeFor(HoldsLongRun(text));
    const QTextOption::WrapMode mode = document_->defaultTextOption().wrapMode();
    if (mode != mode_) {
      entries_ << QStringLiteral("switch to %1 holding %2").arg(Name(mode), Held(text));
      mode_ = mode;
    }
    for (QTextBlock block = document_->firstBlock(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      if (block.text().isEmpty() || layout->lineCount() == 0) continue;
      const QTextOption::WrapMode laidOut = layout->textOption().wrapMode();
      if (laidOut == meant) continue;
      ++misfits_;
      entries_ << QStringLiteral("at a %1: %2 laid out in %3 holding %4")
                      .arg(notice, Held(block.text()), Name(laidOut), Held(text));
    }
  }

  QTextDocument* document_;
  QObject receiver_;
  QTextOption::WrapMode mode_;
  QStringList entries_;
  int misfits_ = 0;
};

// The two controls that lay out a whole text, a memo and a rich edit, on `form`: what a test of
// both needs to set, clear and read each.
struct TextControl {
  const char* name;
  TControl* control;
  std::function<void(const QString&)> setText;
  std::function<void()> clear;
  QTextDocument* document;
};

std::vector<TextControl> MemoAndRichEdit(TForm& form) {
  auto* memo = new TMemo(&form);
  auto* rich = new TRichEdit(&form);
  return {
      {"memo", memo, [memo](const QString& text) { memo->SetText(text); },
       [memo] { memo->Clear(); }, static_cast<QPlainTextEdit*>(memo->Widget())->document()},
      {"rich edit", rich,
       [rich](const QString& text) {
         rich->SetText(text);
         rich->Document();
       },
       [rich] { rich->Clear(); }, rich->Document()},
  };
}

// A whole text given to a text control, or its text emptied, is laid out in its own wrap mode
// only: neither the text the control held nor the new one is ever laid out in the mode meant for
// the other.
TEST(TextControls, AWholeTextIsLaidOutInItsOwnWrapModeOnly) {
  const QString prose = U("Он долго шёл по берегу реки и думал о том, что завтра всё решится.");
  const QString run = Letters(kLongestWrappedRun + 1);
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 400);
  struct Case {
    const char* name;
    QString held, given;
    bool cleared;  // emptied by Clear rather than given an empty text
  };
  const Case cases[] = {
      {"a long run after prose", prose, prose + u' ' + run, false},
      {"prose after a long run", run, prose, false},
      {"nothing after a long run", run, QString(), false},
      {"a long run cleared", prose + u' ' + run, QString(), true},
      {"a long run after nothing", QString(), run, false},
  };
  for (const TextControl& control : MemoAndRichEdit(form)) {
    control.control->SetBounds(0, 0, 180, 300);
    form.Show();
    LayoutLog log(control.document);
    for (const Case& c : cases) {
      control.setText(c.held);
      QApplication::processEvents();
      log.Clear();
      if (c.cleared) {
        control.clear();
      } else {
        control.setText(c.given);
      }
      QApplication::processEvents();
      EXPECT_EQ(control.document->toPlainText(), c.given) << control.name << ", " << c.name;
      EXPECT_EQ(log.Misfits(), 0) << control.name << ", " << c.name << ":\n"
                                  << log.Entries().toStdString();
    }
    control.control->SetVisible(false);
  }
}

TEST(TextControls, ALongRunIsCutWhereTheLineEndsAndOtherTextWrapsAtBlanks) {
  const QString prose = U("Он долго шёл по берегу реки и думал о том, что завтра всё решится.");
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 400);
  for (const TextControl& c : MemoAndRichEdit(form)) {
    c.control->SetBounds(0, 0, 180, 300);
    form.Show();
    const int room = static_cast<QAbstractScrollArea*>(c.control->Widget())->viewport()->width();
    // The lines of `text` as the control shows it, each checked to fit the control.
    auto shown = [&](const QString& text) {
      c.setText(text);
      const auto lines = LaidOutLines(c.document);
      QString joined;
      for (const LaidOutLine& line : lines) {
        EXPECT_LE(line.width, room) << c.name << ": " << line.text.toStdString();
        joined += line.text;
      }
      EXPECT_EQ(joined, text) << c.name;
      return lines;
    };
    // Every line that does not end at a blank is a piece of `word`, on a line of its own.
    auto expectCutOnlyIn = [&](const std::vector<LaidOutLine>& lines, const QString& word) {
      int cuts = 0;
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].text.endsWith(u' ')) continue;
        ++cuts;
        EXPECT_TRUE(word.contains(lines[i].text)) << c.name << ": " << lines[i].text.toStdString();
      }
      EXPECT_GE(cuts, 1) << c.name;
    };

    auto wrapsAnywhere = [&] {
      return c.document->defaultTextOption().wrapMode() == QTextOption::WrapAnywhere;
    };

    // Ordinary text wraps at blanks; a word wider than the line is cut where the line ends.
    const QString word = Letters(60);
    const QString ordinary = prose + u' ' + word + u' ' + prose;
    expectCutOnlyIn(shown(ordinary), word);

    // A run too long for wrapping at blanks, as the control is given it and as it grows in the
    // control (pasted, say): every line ends where the next character no longer fits, which
    // lays the text out in one pass; all of it is on the lines.
    const QString run = Letters(kLongestWrappedRun + 1);
    EXPECT_GT(shown(U("слово ") + run).size(), 20u) << c.name;
    EXPECT_TRUE(wrapsAnywhere()) << c.name;
    shown(prose);
    EXPECT_FALSE(wrapsAnywhere()) << c.name;
    QTextCursor cursor(c.document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(run);
    EXPECT_TRUE(wrapsAnywhere()) << c.name;
    const auto grown = LaidOutLines(c.document);
    EXPECT_GT(grown.size(), 20u) << c.name;
    for (const LaidOutLine& line : grown) EXPECT_LE(line.width, room) << c.name;
    cursor.setPosition(cursor.position() - 1000);
    cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral(" "));
    EXPECT_FALSE(wrapsAnywhere()) << c.name << ": a blank broke the run";
    shown(Letters(1000) + QChar::Nbsp + Letters(1000));
    EXPECT_TRUE(wrapsAnywhere()) << c.name << ": a no-break space breaks no line";

    // Ordinary text set after it wraps at blanks again, as does a run of the longest length.
    shown(run);
    expectCutOnlyIn(shown(ordinary), word);
    const QString longest = Letters(kLongestWrappedRun);
    expectCutOnlyIn(shown(prose + u' ' + longest + u' ' + prose), longest);
    EXPECT_FALSE(wrapsAnywhere()) << c.name;
    c.control->SetVisible(false);
  }
}

}  // namespace
