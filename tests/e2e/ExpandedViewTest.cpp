// "Расширить" on the bundled sample data, looked at as the reader sees it: the preceding context
// in the band of Memo1 above the context view, the following one in the band below it.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "SampleWindows.h"
#include "ScreenChecks.h"
#include "main_window/MainWindow.h"
#include "support/QtPrinters.h"

namespace {

constexpr int kLetterG = 3;  // Г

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

class ExpandedViewTest : public ::testing::TestWithParam<int> {
 protected:
  SampleWindows sample;
  TModalScript& script = sample.script;
};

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

TEST_P(ExpandedViewTest, PrecedingContextAboveTheContextViewAndFollowingBelow) {
  const int lines = GetParam();
  sample.CreateWindows(true);
  // Every context of the corpus and of the letter table gets the same length.
  const QString text = TextOfLines(lines);
  const QString db = sample.FilePath("slovar.mdb");
  Exec(db, "UPDATE belzarv SET Context = ?", {text});
  Exec(db, "UPDATE blg SET Context = ?", {"*" + text});
  Form1->FreeAreaClicked();
  Form1->ListBox1->SetItemIndex(kLetterG);
  Form1->ListBox1->UserSelected();
  const QString word = Form1->DBEdit1->Text();
  Form1->Button4->Pressed();
  ASSERT_TRUE(script.Messages.empty());
  QApplication::processEvents();
  // The fields, the mark, the title and the status bar still show the entry expanded.
  EXPECT_EQ(Form1->DBEdit1->Text(), word);
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Запись: 1");
  EXPECT_EQ(EntryFaults(), QStringList());

  auto* memo = static_cast<QPlainTextEdit*>(Form1->Memo1->Widget());
  QTextDocument* document = memo->document();
  const QImage shot = Form1->Widget()->grab().toImage();
  ASSERT_EQ(document->blockCount(), 5);
  for (int b : {0, 2, 4})
    ASSERT_EQ(document->findBlockByNumber(b).layout()->lineCount(), lines) << "block " << b;
  const QRect view(Form1->RichEdit1->Widget()->mapTo(Form1->Widget(), QPoint(0, 0)),
                   Form1->RichEdit1->Widget()->size());
  const QRect memoRect(Form1->Memo1->Widget()->mapTo(Form1->Widget(), QPoint(0, 0)),
                       Form1->Memo1->Widget()->size());
  const QRect preceding = BlockRect(document->findBlockByNumber(0));
  const QRect following = BlockRect(document->findBlockByNumber(4));
  EXPECT_LE(preceding.bottom(), view.top()) << "the preceding context runs behind the view";
  EXPECT_GE(following.top(), view.bottom()) << "the following context lies behind the view";
  EXPECT_LE(following.bottom(), memoRect.bottom()) << "the following context is cut off";
  EXPECT_GT(DarkPixels(shot, preceding), 50 * lines);
  EXPECT_GT(DarkPixels(shot, following), 50 * lines);
}

INSTANTIATE_TEST_SUITE_P(Lines, ExpandedViewTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
