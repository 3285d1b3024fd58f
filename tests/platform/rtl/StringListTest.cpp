/*
 * Checks TStringList. A sorted list set to dupIgnore compares lines without letter case and keeps
 * the first spelling added. An unsorted list keeps its order and its duplicates. Text splits at
 * CR, LF or CR LF, and it joins with CR LF after every line. Files are written and read in code
 * page 1251. Loading stops at a NUL byte. Open and create failures name the path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/rtl/Cp1251.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TStringList.h"

namespace {

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

TEST(StringList, SortedIgnoresDuplicatesWithoutRegardToCase) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupIgnore);
  for (const char* word : {"ящик", "Арбуз", "ёлка", "АРБУЗ", "Ель", "борщ", "арбуз", "Яблоко"}) {
    list.Add(U(word));
  }
  // Of equal lines the first one added stays, with its own letter case; ё sorts as е.
  EXPECT_EQ(list.ToStringList(),
            QStringList({U("Арбуз"), U("борщ"), U("ёлка"), U("Ель"), U("Яблоко"), U("ящик")}));
  // A duplicate added to a sorted, ignoring list adds nothing and returns the index of the equal
  // line already there: борщ sits at 1.
  EXPECT_EQ(list.Add(U("БОРЩ")), 1);
  EXPECT_EQ(list.Count(), 6);
}

TEST(StringList, UnsortedKeepsOrderAndDuplicates) {
  TStringList list;
  list.Add(U("б"));
  list.Add(U("а"));
  list.Add(U("б"));
  EXPECT_EQ(list.ToStringList(), QStringList({U("б"), U("а"), U("б")}));
  // IndexOf also ignores letter case and returns the first match.
  EXPECT_EQ(list.IndexOf(U("Б")), 0);
  EXPECT_EQ(list.IndexOf(U("в")), -1);
  list.SetStrings(1, U("в"));
  list.Delete(0);
  EXPECT_EQ(list.ToStringList(), QStringList({U("в"), U("б")}));
}

TEST(StringList, IndexOutsideTheListRaises) {
  TStringList list;
  list.Add("a");
  EXPECT_THROW(list.Strings(1), EListError);
  EXPECT_THROW(list.Delete(-1), EListError);
  try {
    list.Strings(5);
  } catch (const EListError& e) {
    // The message carries the index that was asked for.
    EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (5)"));
  }
}

TEST(StringList, TextSplitsAtEveryKindOfLineBreak) {
  struct Case {
    const char* text;
    QStringList lines;
  };
  // A break at the very end closes the last line without starting an empty one. LF followed by CR
  // counts as two breaks, so an empty line appears between them.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\tb\n", {"a\tb"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.ToStringList(), c.lines) << c.text;
  }
  TStringList list;
  list.SetText("x\ny");
  EXPECT_EQ(list.Text(), QStringLiteral("x\r\ny\r\n"));
}

TEST(StringList, SaveAndLoadInCodePage1251WithCrLf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("list.txt");
  TStringList list;
  list.Add(U("Слово\t12"));
  list.Add(QString());
  // A line break inside a line is written as it is, so that line loads back as two lines.
  list.Add(U("ёж\nвнутри"));
  list.SaveToFile(path);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), ToCp1251(U("Слово\t12\r\n\r\nёж\nвнутри\r\n")));
  file.close();

  TStringList loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.ToStringList(), QStringList({U("Слово\t12"), "", U("ёж"), U("внутри")}));

  TStringList empty;
  empty.SaveToFile(path);
  // An empty list writes an empty file, with no line break.
  EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(StringList, LoadStopsAtNulAndFindsNamesWithWindowsSeparatorsAndOtherCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(U("ТЕКСТЫ")));
  QFile file(dir.filePath(U("ТЕКСТЫ/ОБРЫВ.TXT")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("one\rtwo\0three", 13));
  file.close();

  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());
  TStringList list;
  // Backslashes act as separators, and each part of the path matches without letter case, so a
  // different case in both folder and extension is still found.
  list.LoadFromFile(U("ТЕКСТЫ\\ОБРЫВ.txt"));
  QDir::setCurrent(old);
  EXPECT_EQ(list.ToStringList(), QStringList({"one", "two"}));
}

TEST(StringList, FileErrorsNameTheFullPath) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("none.txt");
  TStringList list;
  try {
    list.LoadFromFile(missing);
    ADD_FAILURE();
  } catch (const EFOpenError& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)))
        << e.what();
    EXPECT_GT(e.Message().size(), QStringLiteral("Cannot open file \"%1\". ").arg(missing).size());
  }
  const QString bad = dir.filePath("no/such/dir/out.txt");
  try {
    list.SaveToFile(bad);
    ADD_FAILURE();
  } catch (const EFCreateError& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(bad)))
        << e.what();
  }
}

}  // namespace
