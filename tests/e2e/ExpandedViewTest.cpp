// "Расширить" on the bundled sample data, looked at as the reader sees it: the preceding context
// as text in the band of Memo1 above the context view, the following one below it, nothing of
// Memo1 behind the view, whatever the contexts' lengths and whatever filter the selection has.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <functional>

#include "SampleWindows.h"
#include "ScreenChecks.h"
#include "main_window/MainWindow.h"
#include "support/QtPrinters.h"

namespace {

constexpr int kLetterG = 3;      // Г
constexpr int kLetterO = 13;     // О
constexpr int kLineHeight = 20;  // more than a line of Memo1, less than two

void Exec(const QString& path, const QString& sql, const QStringList& values = {}) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  std::vector<QByteArray> bound;
  for (int i = 0; i < values.size(); ++i) {
    bound.push_back(values[i].toUtf8());
    sqlite3_bind_text(statement, i + 1, bound.back().constData(), -1, SQLITE_STATIC);
  }
  EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// A text of about `lines` lines of Memo1, made of the sample's own words.
QString TextOfLines(int lines) {
  static const QString words = QStringLiteral(
      "Город стоял на высоком берегу реки, и с горы видны были заливные луга, ивняк и дальний "
      "лес, синевший к вечеру, как полоса дыма. Гостиница помещалась в двухэтажном доме купца; "
      "хозяин её, толстый и чрезвычайно вежливый человек, встретил меня на крыльце и тотчас "
      "спросил, надолго ли я к ним пожаловал. На неделю у нас хорошо, а дольше скучно.");
  const QStringList list = words.split(u' ');
  const QFontMetrics metrics(Form1->Memo1->Widget()->font());
  const int width = Form1->Memo1->Width() - 10;
  QString text;
  for (int i = 0;; ++i) {
    const QString next =
        text.isEmpty() ? list[i % list.size()] : text + u' ' + list[i % list.size()];
    if (metrics.horizontalAdvance(next) > width * (lines - 1) + width * 3 / 4) return text;
    text = next;
  }
}

// The context stored at `address` in the fiction address table of the sample.
QString StoredContext(const QString& path, int address) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT Context FROM belzarv WHERE Address = ?", -1, &statement, nullptr);
  sqlite3_bind_int(statement, 1, address);
  QString context;
  if (sqlite3_step(statement) == SQLITE_ROW)
    context = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return context;
}

// The rectangle of a block of Memo1 as shown, in the window's coordinates: from the top of its
// first line to the bottom of its last, across the memo's width.
QRect BlockRect(const QTextBlock& block) {
  auto* memo = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
  QTextCursor cursor(block);
  const QRect first = memo->cursorRect(cursor);
  cursor.movePosition(QTextCursor::EndOfBlock);
  const QRect last = memo->cursorRect(cursor);
  const QPoint origin = memo->viewport()->mapTo(Form1->Widget(), QPoint(0, 0));
  return QRect(QPoint(0, first.top()), QPoint(memo->viewport()->width() - 1, last.bottom()))
      .translated(origin);
}

int DarkPixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100) ++count;
    }
  return count;
}

// Memo1 as drawn around the context view: the text of its blocks wholly above the view and
// wholly below it, with the rectangles they take, and the text of any block the view covers.
struct Around {
  QString above, behind, below;
  QRect aboveRect, belowRect;
};

Around MemoAroundTheView() {
  QApplication::processEvents();
  const QRect view(Form1->RichEdit1->Widget()->mapTo(Form1->Widget(), QPoint(0, 0)),
                   Form1->RichEdit1->Widget()->size());
  auto* memo = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
  Around around;
  QStringList above, behind, below;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().isEmpty()) continue;
    const QRect rect = BlockRect(block);
    if (rect.bottom() < view.top()) {
      above << block.text();
      around.aboveRect |= rect;
    } else if (rect.top() > view.bottom()) {
      below << block.text();
      around.belowRect |= rect;
    } else {
      behind << block.text();
    }
  }
  around.above = above.join(u'\n');
  around.behind = behind.join(u'\n');
  around.below = below.join(u'\n');
  return around;
}

// The lengths of the neighbours in lines of Memo1: none (no row at that address), a verse of
// three stored lines, one line, a few, more than the band above the view holds.
constexpr int kVerse = -1;

struct Lengths {
  const char* name;
  int before, after;  // kVerse: the verse
  bool beforeBeyondTheBand = false;
};

void PrintTo(const Lengths& l, std::ostream* os) {
  *os << l.name;
}

QString NeighbourText(int lines) {
  return lines == kVerse
             ? QStringLiteral("Эхо дальнее отзовётся,\nЕль качнётся над рекой,\nИ опять тишина.")
             : TextOfLines(lines);
}

class ExpandedViewTest : public ::testing::TestWithParam<Lengths> {
 protected:
  SampleWindows sample;
  TModalScript& script = sample.script;
};

// The first entry of Г expanded on the sample's windows between the given neighbours (no row at an
// address whose neighbour is empty); gives the headword the window showed before.
QString ExpandBetween(SampleWindows& sample, const QString& before, const QString& after) {
  const QString db = sample.FilePath("slovar.mdb");
  Exec(db, "UPDATE blg SET Context = ?", {"*" + TextOfLines(2)});
  Form1->FreeAreaClicked();
  Form1->ListBox1->SetItemIndex(kLetterG);
  Form1->ListBox1->UserSelected();
  const QString word = Form1->DBEdit1->Text();
  const int address = Form1->DBEdit2->Text().toInt();
  for (const auto& [at, text] : {std::pair{address - 1, before}, std::pair{address + 1, after}}) {
    if (text.isEmpty())
      Exec(db, "DELETE FROM belzarv WHERE Address = ?", {QString::number(at)});
    else
      Exec(db, "UPDATE belzarv SET Context = ? WHERE Address = ?",
           {"_" + QString(text).replace(" ", " *"), QString::number(at)});
  }
  Form1->Button4->Pressed();
  return word;
}

TEST_P(ExpandedViewTest, NeighboursAsTextAboveAndBelowTheContextViewAndNothingBehindIt) {
  const Lengths lengths = GetParam();
  sample.CreateWindows(true);
  const QString before = lengths.before == 0 ? QString() : NeighbourText(lengths.before);
  const QString after = lengths.after == 0 ? QString() : NeighbourText(lengths.after);
  const QString word = ExpandBetween(sample, before, after);
  ASSERT_TRUE(script.Messages.empty());
  // The fields, the mark, the title and the status bar still show the entry expanded.
  EXPECT_EQ(Form1->DBEdit1->Text(), word);
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Запись: 1");
  EXPECT_EQ(EntryFaults(), QStringList());

  const Around around = MemoAroundTheView();
  const QRect memo(Form1->Memo1->Widget()->mapTo(Form1->Widget(), QPoint(0, 0)),
                   Form1->Memo1->Widget()->size());
  EXPECT_EQ(around.behind, "") << "text lies behind the context view";
  EXPECT_EQ(around.below, after);
  if (lengths.beforeBeyondTheBand) {
    // Its end, nearest the view, fills the band from the memo's top.
    EXPECT_TRUE(before.endsWith(around.above)) << around.above.toStdString();
    EXPECT_GT(around.above.size(), before.size() / 3);
    EXPECT_LT(around.aboveRect.top() - memo.top(), kLineHeight);
  } else {
    EXPECT_EQ(around.above, before);
  }
  const QImage shot = Form1->Widget()->grab().toImage();
  const QRect view(Form1->RichEdit1->Widget()->mapTo(Form1->Widget(), QPoint(0, 0)),
                   Form1->RichEdit1->Widget()->size());
  if (!before.isEmpty()) {
    EXPECT_GE(around.aboveRect.top(), memo.top());
    EXPECT_LT(view.top() - around.aboveRect.bottom(), kLineHeight) << "a gap above the view";
    EXPECT_GT(DarkPixels(shot, around.aboveRect), 50);
  }
  if (!after.isEmpty()) {
    EXPECT_LT(around.belowRect.top() - view.bottom(), kLineHeight) << "a gap below the view";
    EXPECT_LE(around.belowRect.bottom(), memo.bottom()) << "the following context is cut off";
    EXPECT_GT(DarkPixels(shot, around.belowRect), 50);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ExpandedViewTest,
                         ::testing::Values(Lengths{"none_before", 0, 1},
                                           Lengths{"none_after", 1, 0},
                                           Lengths{"one_line_each", 1, 1},
                                           Lengths{"verse_and_a_few_lines", kVerse, 4},
                                           Lengths{"a_few_lines_and_a_verse", 3, kVerse},
                                           Lengths{"more_than_the_band_above", 9, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A neighbour holding a run of letters too long to wrap at blanks makes Memo1 cut all its lines
// where they are full, those of the other neighbour too: both still lie next to the context view,
// less than a line away, nothing behind it, whichever neighbour holds the run.
TEST(ExpandedViewWithALongRun, BothNeighboursLieNextToTheView) {
  const QString alphabet = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  QString run;
  while (run.size() <= 3000) run += alphabet;
  // Words a little wider than half a line: at blanks they wrap one to a line, cut where the line
  // is full they take half the lines.
  const auto halfLineWords = [&] {
    const QFontMetrics metrics(Form1->Memo1->Widget()->font());
    QString word;
    while (metrics.horizontalAdvance(word) <= Form1->Memo1->TextWidth() / 2)
      word += alphabet[word.size() % alphabet.size()];
    return QStringList(12, word).join(u' ');
  };
  const struct {
    const char* name;
    std::function<QString()> before, after;
  } cases[] = {
      {"a run after", halfLineWords, [&] { return QStringLiteral("Эхо ") + run; }},
      {"a run before", [&] { return TextOfLines(3) + u' ' + run; }, [] { return TextOfLines(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SampleWindows sample;
    sample.CreateWindows(true);
    const QString before = c.before(), after = c.after();
    ExpandBetween(sample, before, after);
    ASSERT_TRUE(sample.script.Messages.empty());

    const Around around = MemoAroundTheView();
    const QRect view(Form1->RichEdit1->Widget()->mapTo(Form1->Widget(), QPoint(0, 0)),
                     Form1->RichEdit1->Widget()->size());
    const auto* memo = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
    const qreal line = memo->document()->firstBlock().layout()->lineAt(0).height();
    EXPECT_TRUE(around.behind.isEmpty())
        << "behind the view: " << around.behind.left(80).toStdString();
    EXPECT_FALSE(around.above.isEmpty());
    EXPECT_TRUE(before.endsWith(around.above)) << around.above.left(80).toStdString();
    EXPECT_TRUE(around.below == after) << around.below.left(80).toStdString();
    EXPECT_LT(view.top() - around.aboveRect.bottom() - 1, line) << "a gap above the view";
    EXPECT_LT(around.belowRect.top() - view.bottom() - 1, line) << "a gap below the view";
  }
}

// A filter narrows the entries stepped through, not the corpus around one of them: under the
// meaning number of a whole-word search and under a category filter the neighbours are the
// address table's rows, as text.
TEST(ExpandedViewUnderAFilter, NeighboursAreTheAddressTablesRows) {
  const struct {
    const char* name;
    std::function<void(TModalScript&)> expand;
    int address;
  } cases[] = {
      {"meaning number 2 of окна",
       [](TModalScript& script) {
         Form1->ListBox1->SetItemIndex(kLetterO);
         Form1->ListBox1->UserSelected();
         Form1->RadioGroup1->SetItemIndex(1);
         script.OnShowModal = [](TForm&) {
           Form2->Edit1->SetText(QStringLiteral("окна"));
           return mrOk;
         };
         Form1->Button2->Pressed();
         Form1->Edit7->SetText("2");
         static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
         Form1->Button14->Pressed();
       },
       1348},
      {"proper names of the corpus",
       [](TModalScript&) {
         Form1->Button25->Pressed();
         Form1->RadioGroup2->SetItemIndex(1);
         Form1->Button23->Pressed();
         // Аграфеной, between two contexts without a proper name, one of them with a '_' mark.
         for (int i = 0; i < 100 && Form1->DBEdit2->Text() != "11"; ++i)
           Form1->DBNavigator1->BtnClick(nbNext);
         Form1->Button4->Pressed();
       },
       11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SampleWindows sample;
    sample.CreateWindows(true);
    Form1->FreeAreaClicked();
    c.expand(sample.script);
    ASSERT_TRUE(Form1->Memo1->Visible());
    ASSERT_EQ(Form1->DBEdit2->Text().toInt(), c.address);
    EXPECT_TRUE(Form1->ADODataSet1->Filtered());

    const QString db = sample.FilePath("slovar.mdb");
    const Around around = MemoAroundTheView();
    // The sample marks single letters only, so a stored text without its marks is its text.
    const auto text = [&](int at) { return StoredContext(db, at).remove(u'_').remove(u'*'); };
    EXPECT_FALSE(text(c.address - 1).isEmpty());
    EXPECT_EQ(around.above, text(c.address - 1));
    EXPECT_EQ(around.behind, "");
    EXPECT_EQ(around.below, text(c.address + 1));
    EXPECT_EQ(EntryFaults(), QStringList());
  }
}

}  // namespace
