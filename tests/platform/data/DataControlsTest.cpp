// The data-aware controls: what they show, and when typing may change the record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "platform/data/DataFixture.h"
#include "platform/data/TDataSource.h"
#include "platform/data/controls/DisplayLines.h"
#include "platform/data/controls/TDBEdit.h"
#include "platform/data/controls/TDBMemo.h"
#include "platform/data/store/JetFixtures.h"

namespace {

// Typed characters as key events with text, the way a keyboard layout delivers Cyrillic.
void TypeInto(QWidget* widget, const QString& text) {
  // Each character goes in as its own key press whose key is Key_unknown and whose text is the
  // character, so a control only reacts if it reads the event's text and not its key code.
  // sendEvent delivers at once, so the effect can be checked as soon as the call returns.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

// Binds one data source to the fixture's data set and one edit to that source's Word field. Every
// DBEdit check below uses this pair.
struct Controls {
  explicit Controls(TDataSet* dataSet) {
    source.SetDataSet(dataSet);
    word.SetDataSource(&source);
    word.SetDataField(QStringLiteral("Word"));
    // The edit is kept hidden, so the checks show that a control follows the record even while it
    // is not on screen.
    word.Hide();
  }
  void Type(const QString& text) { TypeInto(word.Widget(), text); }

  // The source is declared before the edit. Members are destroyed in reverse order, so the edit,
  // which points at the source, goes first.
  TDataSource source;
  TDBEdit word{nullptr};
};

}  // namespace

// Traced with rows ordered by Word: the first record is "ад". Typing "ы" starts an edit, and the
// text becomes "ады". Next posts the edit and moves to "бор". Reopening ordered by Address puts
// the edited row first again, because its Address is 1.
TEST(DBEdit, TypingEditsTheRecordWhichAMovePostsToTheFile) {
  DataFixture f;
  Controls c(&f.dataSet);
  // Before any query is open, the control shows an empty text.
  EXPECT_EQ(c.word.Text(), QString());
  f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
  EXPECT_EQ(c.word.Text(), QStringLiteral("ад")) << "shown while hidden";
  c.Type(QStringLiteral("ы"));
  EXPECT_EQ(f.dataSet.State(), dsEdit);
  EXPECT_EQ(c.word.Text(), QStringLiteral("ады"));
  f.dataSet.Next();
  EXPECT_EQ(c.word.Text(), QStringLiteral("бор"));
  // A fresh query shows "ады", so the posted edit reached the file and not only the record buffer.
  f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Address"));
  EXPECT_EQ(c.word.Text(), QStringLiteral("ады"));

  // Once the edit is read-only, a key press neither starts an edit nor changes the shown text.
  c.word.SetReadOnly(true);
  c.Type(QStringLiteral("x"));
  EXPECT_EQ(f.dataSet.State(), dsBrowse);
  EXPECT_EQ(c.word.Text(), QStringLiteral("ады"));
}

// 40000 characters is more than QLineEdit's default maxLength of 32767. The control must still
// show the whole value and append to its end.
TEST(DBEdit, ShowsAndKeepsAFieldLongerThanALineEditHolds) {
  DataFixture f;
  const QString word(40000, u'ж');
  // The word is built into the SQL literal; it holds only 'ж', so it needs no quoting.
  f.db.Exec("UPDATE one SET Word = '" + word + "'");
  Controls c(&f.dataSet);
  f.OpenQuery(QStringLiteral("SELECT * FROM one"));
  EXPECT_EQ(c.word.Text(), word);
  c.Type(QStringLiteral("ы"));
  // The typed character lands after all 40000 characters, so nothing was cut when the value was
  // shown.
  EXPECT_EQ(f.dataSet.FieldByName(QStringLiteral("Word"))->AsString(), word + "ы");
}

// Two kinds of query leave no record to change: an empty table, and a UNION, which the data set
// reports as not modifiable. In both, typing changes neither the text nor the browse state.
TEST(DBEdit, RefusesTypingWhereTheRecordCannotChange) {
  DataFixture f;
  Controls c(&f.dataSet);
  for (const char* sql : {"SELECT * FROM none", "SELECT * FROM one UNION ALL SELECT * FROM two"}) {
    f.OpenQuery(QString::fromUtf8(sql));
    const QString before = c.word.Text();
    c.Type(QStringLiteral("x"));
    EXPECT_EQ(c.word.Text(), before) << sql;
    EXPECT_EQ(f.dataSet.State(), dsBrowse) << sql;
  }
  // With AutoEdit off, a key press does not put the record into edit, so the edit keeps showing
  // "кот", the only row of table one.
  c.source.SetAutoEdit(false);
  f.OpenQuery(QStringLiteral("SELECT * FROM one"));
  c.Type(QStringLiteral("x"));
  EXPECT_EQ(c.word.Text(), QStringLiteral("кот"));
}

TEST(DBEdit, AccessStoreRefusesTyping) {
  // Opens a fixture file through a connection string that names only the data source. Its first
  // row's ShortTextCol is "Hello", and typing into it is refused.
  REQUIRE_JET_FIXTURE(file, "DateTestDatabase.mdb");
  TADOConnection connection;
  connection.SetConnectionString(QStringLiteral("Data Source=") + file);
  TADODataSet dataSet;
  dataSet.SetConnection(&connection);
  dataSet.SetCommandText(QStringLiteral("SELECT * FROM DateTest ORDER BY IDCol"));
  dataSet.Open();
  TDataSource source;
  source.SetDataSet(&dataSet);
  TDBEdit edit(nullptr);
  edit.SetDataSource(&source);
  edit.SetDataField(QStringLiteral("ShortTextCol"));
  EXPECT_EQ(edit.Text(), QStringLiteral("Hello"));
  TypeInto(edit.Widget(), QStringLiteral("x"));
  EXPECT_EQ(edit.Text(), QStringLiteral("Hello"));
  EXPECT_EQ(dataSet.State(), dsBrowse);
}

// The width is the advance of "один два " plus 2 pixels, so the first two words fit with their
// blank and "три" wraps.
TEST(DisplayLines, BreaksWrapsAndTrailingLines) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  // The width is measured with the same font that DisplayLines gets, so the break point follows
  // that font's metrics.
  const int width = metrics.horizontalAdvance(QStringLiteral("один два ")) + 2;
  EXPECT_EQ(DisplayLines(QStringLiteral("один два три"), font, width),
            (QStringList{"один два ", "три"}));
  // CR LF and a bare LF both end a line. The empty line between two CR LFs is kept, and a final
  // line break adds no empty last line.
  EXPECT_EQ(DisplayLines(QStringLiteral("один\r\n\r\nдва\nтри\r\n"), font, width),
            (QStringList{"один", "", "два", "три"}));
  // An empty text gives no lines at all, not one empty line.
  EXPECT_EQ(DisplayLines(QString(), font, width), QStringList());
}

TEST(DisplayLines, BreakOnlyAtBlanksAndCutOnlyAWordWiderThanTheLine) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  // Unicode would allow a break after each of these marks; a memo breaks at blanks only. The
  // width leaves room for the word's first part after "первый", and for the word alone.
  for (const QString word : {"как-нибудь", "и/или", "туда—сюда"}) {
    // mark is the index just past the first hyphen, slash or dash. For "как-нибудь", indexOf gives
    // 3, so mark is 4 and word.left(mark) is "как-".
    const qsizetype mark = word.indexOf(QRegularExpression("[-/—]")) + 1;
    // The width is the larger of "первый " plus the part up to the mark, and the whole word, plus
    // one pixel. A break after the mark would therefore fit, yet the word must still move whole to
    // the next line.
    const int width = std::max(metrics.horizontalAdvance("первый " + word.left(mark)),
                               metrics.horizontalAdvance(word)) +
                      1;
    // Checks that the full text really exceeds the width, so a break is needed at all.
    ASSERT_GT(metrics.horizontalAdvance("первый " + word), width) << word.toStdString();
    EXPECT_EQ(DisplayLines("первый " + word, font, width), (QStringList{"первый ", word}))
        << word.toStdString();
  }
  // The width fits "один два" but not the blank after it. The three blanks still stay on the first
  // line rather than starting the next.
  const int width = metrics.horizontalAdvance(QStringLiteral("один два")) + 1;
  // Blanks at the break all stay on the first piece.
  EXPECT_EQ(DisplayLines(QStringLiteral("один два   три"), font, width),
            (QStringList{"один два   ", "три"}));
  // A word wider than the line is cut where it no longer fits, on lines of its own.
  const QString longWord(40, u'ж');
  // The 40-character word is wider than the line. It starts on a new line after "один " and is cut
  // into pieces.
  const QStringList cut = DisplayLines("один " + longWord + " два", font, width);
  ASSERT_GE(cut.size(), 3);
  EXPECT_EQ(cut.front(), "один ");
  // Joining the pieces gives back the exact text, so cutting neither drops nor adds characters.
  EXPECT_EQ(cut.join(QString()), "один " + longWord + " два");
  // Each piece, without its edge blanks, fits within the width.
  for (const QString& line : cut) EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), width);
}

TEST(DBMemo, LinesAreTheFieldsDisplayLinesAtItsWidth) {
  DataFixture f;
  // SQLite's char(13, 10) puts CR LF between the two parts of the stored text.
  f.db.Exec(QStringLiteral("UPDATE one SET Context = 'ааа ббб ввв' || char(13, 10) || 'г'"));
  TDataSource source;
  source.SetDataSet(&f.dataSet);
  TDBMemo memo(nullptr);
  memo.Hide();
  memo.SetDataSource(&source);
  memo.SetDataField(QStringLiteral("Context"));
  memo.SetWidth(1000);
  // No query is open yet, so the memo has no lines.
  EXPECT_EQ(memo.Lines()->Count(), 0);
  f.OpenQuery(QStringLiteral("SELECT * FROM one"));
  // At 1000 pixels wide, only the CR LF breaks the text, giving two lines.
  ASSERT_EQ(memo.Lines()->Count(), 2);
  EXPECT_EQ(memo.Lines()->Strings(0), QStringLiteral("ааа ббб ввв"));
  EXPECT_EQ(memo.Lines()->Strings(1), QStringLiteral("г"));
  const QFontMetrics metrics(memo.Widget()->font());
  // Width() minus TextWidth() is the frame around the text area. Adding the advance of "ааа ббб "
  // plus one makes the text area just hold those two words, so "ввв" wraps and there are three
  // lines.
  memo.SetWidth(memo.Width() - memo.TextWidth() +
                metrics.horizontalAdvance(QStringLiteral("ааа ббб ")) + 1);
  EXPECT_EQ(memo.Lines()->ToStringList(), (QStringList{"ааа ббб ", "ввв", "г"}));
  // Clear empties the lines without touching the record. First reloads the current record, so all
  // three lines come back.
  memo.Clear();
  EXPECT_EQ(memo.Lines()->Count(), 0) << "a cleared memo shows nothing until the record changes";
  f.dataSet.First();
  EXPECT_EQ(memo.Lines()->Count(), 3);

  // The hidden memo's text reaches its widget when it is shown.
  memo.Show();
  // The widget holds the break as LF, while Text gives back the stored CR LF.
  EXPECT_EQ(static_cast<QPlainTextEdit*>(memo.Widget())->toPlainText(), "ааа ббб ввв\nг");
  EXPECT_EQ(memo.Text(), "ааа ббб ввв\r\nг");
}

// DisableControls is counted: after two disables it takes two enables before controls follow the
// record again. AfterScroll still runs on each move in the meantime.
TEST(DBEdit, DisabledControlsCatchUpOnceWhenEnabledAgain) {
  DataFixture f;
  Controls c(&f.dataSet);
  f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
  int scrolls = 0;
  f.dataSet.AfterScroll = [&](TDataSet*) { ++scrolls; };
  f.dataSet.DisableControls();
  f.dataSet.DisableControls();
  f.dataSet.Next();
  EXPECT_EQ(c.word.Text(), QStringLiteral("ад")) << "kept still";
  f.dataSet.EnableControls();
  EXPECT_EQ(c.word.Text(), QStringLiteral("ад")) << "still disabled once";
  EXPECT_EQ(scrolls, 1) << "AfterScroll runs at every move";
  f.dataSet.EnableControls();
  EXPECT_EQ(c.word.Text(), QStringLiteral("бор"));
  // The extra enable does not push the count below zero: the next move still reaches the control.
  f.dataSet.EnableControls();  // an unmatched enable changes nothing
  f.dataSet.Prior();
  EXPECT_EQ(c.word.Text(), QStringLiteral("ад"));
}
