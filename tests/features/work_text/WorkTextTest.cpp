// The work-title link: a click loads the work's text file into the view beside the entry, a
// double click empties it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include <sys/stat.h>

#include "DictionaryFixture.h"
#include "data/WorkTextFiles.h"
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/Cp1251.h"

namespace {

// The work-title table's row 307 names a work that has no text file.
QString TitleWithoutFile() {
  return ShippedWorkTitles().Rows()[306].title;
}

// A title whose row is the only one with that title, and its stored path.
WorkTextFile SingleRow(int skip = 0) {
  for (const WorkTextFile& row : ShippedWorkTextFiles().Rows()) {
    if (ShippedWorkTextFiles().PathForTitle(row.title) == row.path && skip-- == 0) return row;
  }
  throw std::logic_error("no row");
}

class WorkTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    QDir(fixture.Dir()).mkdir(QStringLiteral("ТЕКСТЫ"));
  }

  // The work-text view closed, as the step to another entry leaves it.
  static void HideWorkText() {
    Form1->EnterState(StateRow("work text hidden", {{Group::WorkText, Change::Hide}}));
  }

  // Writes a work's text file as stored (code page 1251 unless raw bytes are given).
  void WriteWork(const QString& storedPath, const QByteArray& bytes) {
    QFile file(QDir(fixture.Dir()).filePath(QString(storedPath).replace('\\', '/')));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  void ClickTitle(const QString& title) {
    Form1->Edit1->SetText(title);
    Form1->Edit1->MouseClicked();
  }

  QPlainTextEdit* MemoWidget() { return static_cast<QPlainTextEdit*>(Form1->Memo2->Widget()); }

  DictionaryFixture fixture;
};

TEST_F(WorkTextTest, TheTitleLoadsItsFileWithEveryKindOfLineBreakAndStopsAtNul) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QString shown;  // Memo2's text, lines joined by CR LF
  };
  const std::vector<Case> cases = {
      {"CR LF", ToCp1251("Глава I\r\nЁлка, «Ъ» и №\r\n"), "Глава I\r\nЁлка, «Ъ» и №\r\n"},
      {"LF only", ToCp1251("раз\nдва\n\nтри"), "раз\r\nдва\r\n\r\nтри"},
      {"CR only", ToCp1251("раз\rдва"), "раз\r\nдва"},
      {"LF CR is two breaks", ToCp1251("раз\n\rдва"), "раз\r\n\r\nдва"},
      {"NUL ends the text", ToCp1251("до\r\nнуля") + QByteArray("\0после", 11), "до\r\nнуля"},
      {"a byte-order mark is text", QByteArray("\xEF\xBB\xBF") + ToCp1251("я"),
       QStringLiteral("п»їя")},
      {"empty file", QByteArray(), ""},
  };
  const WorkTextFile row = SingleRow();
  for (const Case& c : cases) {
    HideWorkText();
    Form1->Memo2->SetText("прежний текст");
    WriteWork(row.path, c.bytes);
    ClickTitle(row.title);
    EXPECT_EQ(Form1->Memo2->Text(), c.shown) << c.name;
    EXPECT_TRUE(Form1->Memo2->Visible()) << c.name;
  }
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST_F(WorkTextTest, UpperCaseExtensionAndDuplicateTitleTakeTheStoredPathOfTheFirstRow) {
  const auto& rows = ShippedWorkTextFiles().Rows();
  const auto upper = std::find_if(rows.begin(), rows.end(),
                                  [](const WorkTextFile& r) { return r.path.endsWith(".TXT"); });
  ASSERT_NE(upper, rows.end());
  WriteWork(upper->path, ToCp1251("прописное расширение"));
  ClickTitle(upper->title);
  EXPECT_EQ(Form1->Memo2->Text(), "прописное расширение");

  // A title carried by two rows: the earlier row's file, never the later one.
  for (size_t later = 0; later < rows.size(); ++later) {
    const QString first = *ShippedWorkTextFiles().PathForTitle(rows[later].title);
    if (first == rows[later].path) continue;
    WriteWork(first, ToCp1251("первый"));
    WriteWork(rows[later].path, ToCp1251("второй"));
    ClickTitle(rows[later].title);
    EXPECT_EQ(Form1->Memo2->Text(), "первый");
    return;
  }
  FAIL() << "the table has no repeated title";
}

TEST_F(WorkTextTest, ATextThatNamesNoWorkShowsTheViewEmptyWithoutMessage) {
  const WorkTextFile row = SingleRow();
  WriteWork(row.path, ToCp1251("текст произведения"));
  const QStringList keys = {TitleWithoutFile(),  QString(),        row.title + " ",
                            row.title.toLower(), row.title.mid(1), "набранный текст"};
  for (const QString& key : keys) {
    ClickTitle(row.title);
    ASSERT_EQ(Form1->Memo2->Text(), "текст произведения");
    HideWorkText();
    ClickTitle(key);
    EXPECT_EQ(Form1->Memo2->Text(), "") << key.toStdString();
    EXPECT_TRUE(Form1->Memo2->Visible()) << key.toStdString();
  }
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST_F(WorkTextTest, AMissingFileIsReportedWithItsFullPathAndTheViewStaysAsItWas) {
  const WorkTextFile row = SingleRow();
  Form1->Memo2->SetText("прежний текст");
  ClickTitle(row.title);
  ASSERT_EQ(fixture.script.Messages.size(), 1u);
  const TMessageRecord& message = fixture.script.Messages[0];
  EXPECT_EQ(message.Kind, TMessageKind::Error);
  const QString fullPath = QDir(fixture.Dir()).filePath(QString(row.path).replace('\\', '/'));
  EXPECT_TRUE(message.Text.startsWith("Cannot open file \"" + fullPath + "\". "))
      << message.Text.toStdString();
  EXPECT_EQ(Form1->Memo2->Text(), "прежний текст");
  EXPECT_FALSE(Form1->Memo2->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), row.title);
}

// A FIFO would keep the window waiting for a writer, /dev/zero and an oversized file would fill
// memory: each is refused as a file that cannot be opened, and the view stays as it was.
TEST_F(WorkTextTest, AWorkFileThatIsNoRegularFileOrTooLargeIsRefusedAsUnopenable) {
  const WorkTextFile row = SingleRow();
  const QString fullPath = QDir(fixture.Dir()).filePath(QString(row.path).replace('\\', '/'));
  const QByteArray name = QFile::encodeName(fullPath);
  struct Case {
    const char* what;
    std::function<bool()> make;
    QString reason;
  };
  const std::vector<Case> cases = {
      {"a FIFO", [&] { return ::mkfifo(name.constData(), 0600) == 0; }, "Not a regular file"},
      {"a link to /dev/zero", [&] { return QFile::link("/dev/zero", fullPath); },
       "Not a regular file"},
      {"a file of 64 MiB and one byte",
       [&] {
         QFile file(fullPath);
         return file.open(QIODevice::WriteOnly) && file.resize((qint64(64) << 20) + 1);
       },
       "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(fullPath);
    ASSERT_TRUE(c.make());
    fixture.script.Messages.clear();
    Form1->Memo2->SetText("прежний текст");
    Form1->Memo2->SetVisible(false);
    ClickTitle(row.title);
    ASSERT_EQ(fixture.script.Messages.size(), 1u);
    EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(fixture.script.Messages[0].Text,
              "Cannot open file \"" + fullPath + "\". " + c.reason + ".");
    EXPECT_EQ(Form1->Memo2->Text(), "прежний текст");
    EXPECT_FALSE(Form1->Memo2->Visible());
  }
}

TEST_F(WorkTextTest, ClickingTheSameTitleAgainKeepsCaretButReplacesEdits) {
  const WorkTextFile row = SingleRow();
  WriteWork(row.path, ToCp1251("первая строка\r\nвторая строка\r\n"));
  ClickTitle(row.title);
  QTextCursor cursor = MemoWidget()->textCursor();
  cursor.setPosition(7);
  MemoWidget()->setTextCursor(cursor);
  ClickTitle(row.title);
  EXPECT_EQ(MemoWidget()->textCursor().position(), 7);

  MemoWidget()->insertPlainText("правка ");
  ClickTitle(row.title);
  EXPECT_EQ(Form1->Memo2->Text(), "первая строка\r\nвторая строка\r\n");
  EXPECT_EQ(MemoWidget()->textCursor().position(), 0);
}

TEST_F(WorkTextTest, DoubleClickArrivesAsClickThenDoubleClickAndEndsVisibleAndEmpty) {
  const WorkTextFile row = SingleRow();
  WriteWork(row.path, ToCp1251("текст"));
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Widget()));
  Form1->Edit1->SetText(row.title);
  Form1->ApplyGroups();
  // Through the window, as the window system delivers them: press, release, press (a double
  // click), release.
  QWindow* window = Form1->Widget()->windowHandle();
  QWidget* link = Form1->Edit1->Widget();
  const QPoint at = link->mapTo(Form1->Widget(), link->rect().center());

  QTest::mouseDClick(window, Qt::LeftButton, {}, at);
  EXPECT_TRUE(Form1->Memo2->Visible());
  EXPECT_EQ(Form1->Memo2->Text(), "");

  QTest::mouseClick(window, Qt::LeftButton, {}, at);
  EXPECT_EQ(Form1->Memo2->Text(), "текст");

  // The double click empties the view whether it is shown or not.
  HideWorkText();
  Form1->Memo2->SetText("текст");
  Form1->Edit1DblClick(Form1->Edit1);
  EXPECT_EQ(Form1->Memo2->Text(), "");
  EXPECT_FALSE(Form1->Memo2->Visible());
}

}  // namespace
