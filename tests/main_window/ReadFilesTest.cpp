// No file the program writes replaces a file it reads: every output, reaching the database (or a
// work text, or the guide) by a link or another name, is refused with one message naming the
// output, and the file keeps its bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DictionaryFixture.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Makes `name` reach `target` in the folder: "=" before the target for a hard link, "@" for a
// symbolic link holding the target's full path, otherwise a symbolic link holding it as written.
void Link(const QDir& dir, const QString& name, const QString& target) {
  const QByteArray at = QFile::encodeName(dir.filePath(name));
  if (target.startsWith(u'='))
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath(target.mid(1))).constData(), at.constData()),
              0);
  else if (target.startsWith(u'@'))
    ASSERT_TRUE(QFile::link(dir.filePath(target.mid(1)), dir.filePath(name)));
  else
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), at.constData()), 0);
}

struct Output {
  const char* what;
  TButton* TForm1::*button;
  const char* file;  // the file it writes; the dialog's exports are answered with it
};

const Output kOutputs[] = {
    {"whole selection", &TForm1::Button5, "выгрузка.txt"},
    {"one entry", &TForm1::Button21, "выгрузка.txt"},
    {"without contexts", &TForm1::Button26, "bezcont.txt"},
    {"headword list", &TForm1::Button17, "schet.txt"},
    {"headword counts", &TForm1::Button17, "result.txt"},
};

class ReadFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}, {"БУКИ", 3, "*буки", 2}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    dir = QDir(fixture.Dir());
    ASSERT_TRUE(dir.mkdir("sub"));
    fixture.script.OnSaveDialog = [this](TSaveDialog&) -> std::optional<QString> { return answer; };
  }

  // Presses the output's button and returns the messages it showed.
  std::vector<QString> Press(const Output& output) {
    fixture.script.Messages.clear();
    (Form1->*output.button)->Pressed();
    std::vector<QString> texts;
    for (const auto& m : fixture.script.Messages) texts.push_back(m.Text);
    return texts;
  }

  DictionaryFixture fixture;
  QDir dir;
  QString answer;
};

TEST_F(ReadFilesTest, NoOutputReplacesTheDatabaseByAnyName) {
  const QString database = dir.filePath("slovar.mdb");
  const QByteArray bytes = Bytes(database);
  const QString up = "../" + dir.dirName() + "/slovar.mdb";
  const struct {
    const char* way;
    QString linkTo;  // what the output's file is made; empty: the dialog names the database
    QString answer;  // the dialog's answer for a dialog export named so
  } ways[] = {
      {"symbolic link", "@slovar.mdb", {}},
      {"hard link", "=slovar.mdb", {}},
      {"link to ./", "./slovar.mdb", {}},
      {"link through ..", up, {}},
      {"the dialog names it with ./", {}, dir.path() + "/./slovar.mdb"},
      {"the dialog names it through ..", {}, dir.path() + "/sub/../slovar.mdb"},
  };
  for (const Output& output : kOutputs) {
    const bool dialog = output.button == &TForm1::Button5 || output.button == &TForm1::Button21;
    for (const auto& w : ways) {
      if (w.linkTo.isEmpty() && !dialog) continue;
      SCOPED_TRACE(std::string(output.what) + " by " + w.way);
      const QString file = dir.filePath(output.file);
      for (const Output& o : kOutputs) QFile::remove(dir.filePath(o.file));
      if (!w.linkTo.isEmpty()) Link(dir, output.file, w.linkTo);
      answer = w.linkTo.isEmpty() ? w.answer : file;
      const QString named = output.button == &TForm1::Button17 || !dialog ? file : answer;
      EXPECT_EQ(Press(output), std::vector<QString>{kOutputOntoReadFileText.arg(
                                   QDir::toNativeSeparators(QFileInfo(named).absoluteFilePath()),
                                   kOpenDatabaseDescription)});
      EXPECT_EQ(Bytes(database), bytes);
      EXPECT_TRUE(QFileInfo(database).isFile() && !QFileInfo(database).isSymLink());
    }
  }
}

// The work texts (by a link to one of them) and the guide are kept the same way.
TEST_F(ReadFilesTest, NoOutputReplacesAWorkTextOrTheGuide) {
  ASSERT_TRUE(dir.mkdir("ТЕКСТЫ"));
  QFile text(dir.filePath("ТЕКСТЫ/ПОВЕСТЬ.TXT"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("text");
  text.close();
  QFile guide(dir.filePath("Tavrine.CHM"));
  ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
  guide.write("guide");
  guide.close();
  const struct {
    const char* target;
    const QString& description;
  } files[] = {{"ТЕКСТЫ/ПОВЕСТЬ.TXT", kWorkTextDescription}, {"Tavrine.CHM", kGuideDescription}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.target);
    QFile::remove(dir.filePath("bezcont.txt"));
    Link(dir, "bezcont.txt", QString::fromUtf8(f.target));
    EXPECT_EQ(Press(kOutputs[2]),
              std::vector<QString>{kOutputOntoReadFileText.arg(
                  QDir::toNativeSeparators(dir.filePath("bezcont.txt")), f.description)});
  }
  EXPECT_EQ(Bytes(dir.filePath("ТЕКСТЫ/ПОВЕСТЬ.TXT")), "text");
  EXPECT_EQ(Bytes(dir.filePath("Tavrine.CHM")), "guide");
  // An ordinary file is written as before.
  QFile::remove(dir.filePath("bezcont.txt"));
  EXPECT_EQ(Press(kOutputs[2]), std::vector<QString>{});
  EXPECT_TRUE(QFileInfo(dir.filePath("bezcont.txt")).isFile());
}

}  // namespace
