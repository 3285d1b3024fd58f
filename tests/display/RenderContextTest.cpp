// The context renderer: the marked headword in red, '_' marks, wrapped display lines joined and
// stored line breaks kept; and the same context read as text.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "DictionaryFixture.h"
#include "display/ContextText.h"
#include "main_window/MainWindow.h"

namespace {

using Runs = std::vector<ColourRun>;

// Full renders as after a letter click. FullQuoteInBlack renders as after the navigator, where a
// quote closing the marked word stays black.
enum class Variant { Full, FullQuoteInBlack };

// A context, how it is rendered, and the colour runs expected in the view, in order.
struct RenderCase {
  const char* name;
  QString context;
  Variant variant;
  Runs expected;
};

// Lets a brace list of runs stand where a Runs value is expected in the case table.
Runs R(std::initializer_list<ColourRun> runs) {
  return runs;
}

// '*' opens a red run, and a full stop inside it is black while the run goes on: "*т.е. так" gives
// red т, black ., red е, then black. '_' shows the next character once in white, then again
// normally: "_ab" gives white a, then black ab.
const RenderCase kCases[] = {
    {"empty", "", Variant::Full, {}},
    {"plain", "Без пометок.", Variant::Full, R({{"Без пометок.", kBlack}})},
    {"stored line break stays", "раз\nдва", Variant::Full, R({{"раз\nдва", kBlack}})},
    {"stored CR LF and an empty line stay", "раз\r\n\r\nдва", Variant::Full,
     R({{"раз\n\nдва", kBlack}})},
    {"final line break adds no line", "раз\n", Variant::Full, R({{"раз", kBlack}})},
    {"comma after word black", "*дом, и ещё", Variant::Full,
     R({{"дом", kRed}, {", и ещё", kBlack}})},
    {"abbreviation runs past full stops", "*т.е. так", Variant::Full,
     R({{"т", kRed}, {".", kBlack}, {"е", kRed}, {". так", kBlack}})},
    {"quote red after a letter click", "*\"дом\" там", Variant::Full,
     R({{"\"дом\"", kRed}, {" там", kBlack}})},
    {"quote black after the navigator", "*\"дом\" там", Variant::FullQuoteInBlack,
     R({{"\"дом", kRed}, {"\" там", kBlack}})},
    {"run ends at the end of its line", "*слово\nдалее", Variant::Full,
     R({{"слово\n", kRed}, {"далее", kBlack}})},
    {"star at the end of a line", "ab*\ncd", Variant::Full, R({{"ab\ncd", kBlack}})},
    {"star before a blank", "* слово и", Variant::Full, R({{" слово", kRed}, {" и", kBlack}})},
    {"two marked words", "*раз *два", Variant::Full,
     R({{"раз", kRed}, {" ", kBlack}, {"два", kRed}})},
    {"star inside a run is red", "*a*b c", Variant::Full, R({{"a*b", kRed}, {" c", kBlack}})},
    {"doubled star", "**дом x", Variant::Full, R({{"*дом", kRed}, {" x", kBlack}})},
    {"underscore gives a white copy", "_ab", Variant::Full, R({{"a", kWhite}, {"ab", kBlack}})},
    {"underscore before a star", "_*x", Variant::Full, R({{"*", kWhite}, {"*x", kBlack}})},
    {"underscore before a blank", "a_ b", Variant::Full,
     R({{"a", kBlack}, {" ", kWhite}, {" b", kBlack}})},
    {"underscore at the end of a line", "ab_", Variant::Full, R({{"ab", kBlack}})},
    {"two underscores", "__x", Variant::Full, R({{"_", kWhite}, {"_x", kBlack}})},
    // {fill}: blank-separated words up to where "как-" would still fit on the first display line.
    {"hyphenated word wrapped whole", "{fill}*как-нибудь потом", Variant::Full,
     R({{"{fill}", kBlack}, {"как-нибудь", kRed}, {" потом", kBlack}})},
};

// The words that fill DBMemo1's first line so far that `tail` still fits after them and one more
// word would not leave it room.
QString FillBefore(const QString& tail) {
  // Each loop test asks whether one more word and then tail still fit the memo's text width; the
  // loop stops at the first word that would push tail off the line.
  const QFontMetrics metrics(Form1->DBMemo1->Widget()->font());
  const int width = Form1->DBMemo1->TextWidth();
  QString fill;
  while (metrics.horizontalAdvance(fill + QStringLiteral("слово ") + tail) <= width)
    fill += QStringLiteral("слово ");
  return fill;
}

// Names each case by its name in failure output.
void PrintTo(const RenderCase& c, std::ostream* os) {
  *os << c.name;
}

class RenderContextTest : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderContextTest, ColourRuns) {
  RenderCase c = GetParam();
  DictionaryFixture fixture;
  fixture.CreateWindows();
  const QString fill = FillBefore("как-");
  // {fill} is replaced in the context and in the expected runs alike, so "как-" ends the first
  // display line and the rest of the word wraps.
  c.context.replace("{fill}", fill);
  for (ColourRun& run : c.expected) run.text.replace("{fill}", fill);
  fixture.AddTable("bl", {{"СЛОВО", 10, c.context, 1}});
  fixture.Activate();

  // Clearing first makes the runs read back hold only this render.
  Form1->RichEdit1->Clear();
  Form1->RenderContextFull(c.variant == Variant::FullQuoteInBlack);

  // ColourRuns reads the view back as consecutive runs of one colour each.
  const Runs runs = ColourRuns(Form1->RichEdit1);
  ASSERT_EQ(runs.size(), c.expected.size()) << c.name;
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, c.expected[i].text) << c.name << " run " << i;
    EXPECT_EQ(runs[i].colour, c.expected[i].colour) << c.name << " run " << i;
  }
  // Read as text, the context is what the view shows, its white copies aside.
  QString text;
  for (const ColourRun& run : runs)
    if (run.colour != kWhite) text += run.text;
  EXPECT_EQ(ContextAsText(c.context), text) << c.name;
}

// Cases are named by index, because their names hold Cyrillic letters and blanks, which parameter
// names may not.
INSTANTIATE_TEST_SUITE_P(Cases, RenderContextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RenderContextFrame, WrappedLinesKeepTheirBlanksAndTheLoopStateIsLeftAtTheEnd) {
  const QString context = QStringLiteral(
      "Он долго шёл по берегу реки, глядя на тёмную воду, и думал о том, что *завтра уже "
      "ничего нельзя будет поправить, что всё решено давно и не им самим.");
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"ЗАВТРА", 10, context, 1}});
  fixture.CreateWindows();
  fixture.Activate();

  // The context must wrap, so that joining display lines is exercised.
  ASSERT_GT(Form1->DBMemo1->Lines()->Count(), 1) << "the context should wrap at the memo's width";
  Form1->RichEdit1->Clear();
  Form1->RenderContextFull(false);

  QString text;
  for (const ColourRun& run : ColourRuns(Form1->RichEdit1)) text += run.text;
  // The wrapped lines rejoin into the whole context with only the star removed, so no blank is
  // lost at a wrap.
  EXPECT_EQ(text, QString(context).remove('*'));
  // The render walks the memo's display lines through these two globals; afterwards the index
  // equals the count, and the count equals the memo's lines.
  EXPECT_EQ(ContextLineIndex, ContextLineCount);
  EXPECT_EQ(ContextLineCount, Form1->DBMemo1->Lines()->Count());
}

TEST(RenderContextFrame, AMegabyteContextRendersWhole) {
  // Sentences with a marked word, punctuation inside its run and a '_' mark, over 1 MB.
  const QString sentence = QStringLiteral("Он *шёл, глядя на _воду и думая о своём. ");
  QString context;
  while (context.size() < (1 << 20)) context += sentence;
  // The context holds whole sentences only, so this division is exact.
  const qsizetype sentences = context.size() / sentence.size();
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"ШЁЛ", 10, context, 1}});
  fixture.CreateWindows();
  fixture.Activate();

  Form1->RichEdit1->Clear();
  Form1->RenderContextFull(false);

  QString text;
  qsizetype red = 0;
  qsizetype white = 0;
  for (const ColourRun& run : ColourRuns(Form1->RichEdit1)) {
    text += run.text;
    if (run.colour == kRed) red += run.text.size();
    if (run.colour == kWhite) white += run.text.size();
  }
  // "_в" becomes a white в followed by the normal в, so the text read back holds "вв".
  EXPECT_EQ(text, QString(context).remove('*').replace("_в", "вв"));
  EXPECT_EQ(red, sentences * 3);  // "шёл", its comma black
  // One white character per sentence, from its '_'.
  EXPECT_EQ(white, sentences);
  EXPECT_EQ(ContextLineIndex, ContextLineCount);
}

// The lines the view shows, each with its width.
struct ViewLine {
  QString text;
  qreal width;
};

std::vector<ViewLine> ViewLines(TRichEdit* view) {
  QTextDocument* document = view->Document();
  // Asking for the size makes the layout run, so every block has its lines before they are read.
  document->documentLayout()->documentSize();
  std::vector<ViewLine> lines;
  for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      // naturalTextWidth is the width the line's text takes, checked below against the viewport's
      // width.
      lines.push_back(
          {block.text().mid(line.textStart(), line.textLength()), line.naturalTextWidth()});
    }
  }
  return lines;
}

TEST(RenderContextFrame, ALongRunIsCutWhereTheLinesOfMemoAndViewEnd) {
  QString letters;
  while (letters.size() < 5000) letters += QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  letters.truncate(5000);
  // The marked word ends at a blank; the 5000 letters after it form one black word far wider than
  // a line.
  const QString longRun = QStringLiteral("Он сказал: *завтра ") + letters;
  const QString prose = QStringLiteral(
      "Он долго шёл по берегу реки, глядя на тёмную воду, и думал о том, что *завтра уже "
      "ничего нельзя будет поправить, что всё решено давно и не им самим.");
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"ЗАВТРА", 10, longRun, 1}, {"ЗАВТРА", 11, prose, 1}});
  fixture.CreateWindows();
  Form1->Show();
  fixture.Activate();
  fixture.ClickFreeArea();
  // The viewport's width is the room each view line must fit in.
  const int viewRoom = static_cast<QTextEdit*>(Form1->RichEdit1->Widget())->viewport()->width();

  // The memo's display lines and the view's lines are no wider than their control; the text is
  // whole and the marked word alone is red.
  const QFontMetricsF metrics(Form1->DBMemo1->Widget()->font());
  const QStringList memoLines = Form1->DBMemo1->Lines()->ToStringList();
  EXPECT_GT(memoLines.size(), 20);
  // Joined with nothing between them, the memo's lines give back the context, so the wrapping
  // drops no character.
  EXPECT_EQ(memoLines.join(QString()), longRun);
  for (const QString& line : memoLines)
    EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), Form1->DBMemo1->TextWidth());
  const auto viewLines = ViewLines(Form1->RichEdit1);
  EXPECT_GT(viewLines.size(), 20u);
  EXPECT_EQ(Form1->RichEdit1->Document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere)
      << "a view that ends each line where it is full lays the run out in one pass";
  for (const ViewLine& line : viewLines) EXPECT_LE(line.width, viewRoom);
  QString text;
  QString red;
  for (const ColourRun& run : ColourRuns(Form1->RichEdit1)) {
    text += run.text;
    if (run.colour == kRed) red += run.text;
  }
  EXPECT_EQ(text, QString(longRun).remove('*'));
  EXPECT_EQ(red, QStringLiteral("завтра"));

  // An ordinary context in the same view wraps at its blanks.
  fixture.PressNavigator(nbNext);
  const auto proseLines = ViewLines(Form1->RichEdit1);
  ASSERT_GT(proseLines.size(), 1u);
  // Every line but the last ends in a blank, so the prose breaks only between words.
  for (std::size_t i = 0; i + 1 < proseLines.size(); ++i)
    EXPECT_TRUE(proseLines[i].text.endsWith(u' ')) << proseLines[i].text.toStdString();
}

}  // namespace
