// Start-up on a broken embedded table: one box naming the file, the line and the rule, no window,
// and a failing exit code. Each case breaks the next table in the order they are loaded, the
// earlier ones being sound.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/StartUp.h"
#include "data/EmbeddedTable.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/TApplication.h"

namespace {

QString ShippedText(const QString& name) {
  return ReadEmbeddedTable(":/tables/" + name, name);
}

// The shipped table with line `line` (1-based, comments counted) replaced.
QString WithLine(const QString& name, int line, const QString& text) {
  QStringList lines = ShippedText(name).split('\n');
  lines[line - 1] = text;
  return lines.join('\n');
}

TEST(StartUp, ABrokenTableIsNamedByFileLineAndRuleAndNoWindowIsCreated) {
  const struct {
    QString file;
    int line;
    QString text;
    QString rule;
  } cases[] = {
      {"work_titles.tsv", 4, "35\tx\t<1-015>  У заставы в 1868 году",
       "the last address \"x\" is not an integer"},
      {"work_text_files.tsv", 3, "<9-999>  Нет такого\tТЕКСТЫ\\НЕТ.txt",
       "the title \"<9-999>  Нет такого\" is not, byte for byte, a title"},
      {"word_nests.tsv", 3, "бав\tБАВ1", "the head \"бав\" must be Cyrillic capitals"},
      {"reference_list.txt", 2, "УСЛОВНЫЕ", "item 0 must be \"УСЛОВНЫЕ СОКРАЩЕНИЯ\""},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    const QString broken = WithLine(c.file, c.line, c.text);
    QFile file(dir.filePath(c.file));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken.toUtf8());
    file.close();
    QDir::setSearchPaths("tables", {dir.path(), ":/tables"});

    TModalScript script;
    EXPECT_EQ(RunTavrine(), 1);
    ASSERT_EQ(script.Messages.size(), 1u);
    EXPECT_EQ(script.Messages[0].Kind, TMessageKind::Error);
    const QString text = script.Messages[0].Text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("data/%1, line %2: ").arg(c.file).arg(c.line)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(c.rule)) << text.toStdString();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);

    // The next case finds this table sound again.
    QFile::remove(dir.filePath(c.file));
  }
  QDir::setSearchPaths("tables", {":/tables"});
  EXPECT_NO_THROW(LoadEmbeddedTables());
}

}  // namespace
