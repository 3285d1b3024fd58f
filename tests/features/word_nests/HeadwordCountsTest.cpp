// "Сохранить заголовки" and "Показать список лексем": the bytes of schet.txt and result.txt and
// the count list, over selections made with the nest filter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "NestSteps.h"
#include "features/word_nests/HeadwordCounts.h"
#include "main_window/Messages.h"
#include "platform/rtl/Exceptions.h"
#include "support/RemovedWorkingFolder.h"

namespace {

// The nest of the first headwords below; every other row belongs to no nest of its own.
int SmallNest() {
  return FindNest([](const WordNest& n) { return n.members.size() >= 3; });
}

class HeadwordCountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nest = SmallNest();
    ASSERT_GE(nest, 0);
    const QStringList& m = Members(nest);
    first = m[0];
    second = m[1];
    third = m[2];
    ASSERT_LT(ToCp1251(first), ToCp1251(second));
    ASSERT_NE(second, third);
  }

  void Open(const std::vector<Entry>& rows) {
    fixture.AddTable("bl", rows);
    OpenNestView(fixture);
  }
  void Save() { Form1->Button17->Pressed(); }
  void Show() { Form1->Button18->Pressed(); }
  std::vector<QString> MessageTexts() {
    std::vector<QString> texts;
    for (const auto& m : fixture.script.Messages) texts.push_back(m.Text);
    return texts;
  }

  DictionaryFixture fixture;
  int nest = -1;
  QString first, second, third;
};

TEST_F(HeadwordCountsTest, ANestsHeadwordsAndTheirCounts) {
  Open({{"АЯ", 2, "*ая", 1},
        {first, 2, "*раз", 1},
        {first, 3, "*два", 2},
        {second, 4, "*три", 1},
        {"ЯЯ", 5, "*яя", 1}});
  ClickHead(nest);
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 3);
  fixture.PressNavigator(nbNext);  // the second entry of the nest is displayed
  const QString shown = Rendered();
  Save();
  EXPECT_TRUE(fixture.script.Messages.empty());
  const QByteArray a = ToCp1251(first), b = ToCp1251(second);
  EXPECT_EQ(FileBytes("schet.txt"), a + "\r\n" + a + "\r\n" + b + "\r\n3\r\n");
  EXPECT_EQ(FileBytes("result.txt"), a + ": 2\r\n" + b + ": 1\r\n");
  // The walk leaves the reader on the entry the display shows.
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Form1->DBEdit2->Text(), "3");
  EXPECT_EQ(Panel(0), " Запись: 2");
  EXPECT_EQ(Rendered(), shown);

  EXPECT_FALSE(Form1->ListBox3->Visible());
  Show();
  EXPECT_EQ(CountList(), (QStringList{first + ": 2", second + ": 1"}));
  EXPECT_TRUE(Form1->ListBox3->Visible());

  Save();  // a second click writes the same files
  EXPECT_EQ(FileBytes("result.txt"), a + ": 2\r\n" + b + ": 1\r\n");
}

// After the walk the navigator offers the buttons it offered before: none towards the start on
// the first entry, none towards the end on the last.
TEST_F(HeadwordCountsTest, TheNavigatorKeepsItsEndsAfterTheWalk) {
  Open({{first, 2, "*раз", 1}, {first, 3, "*два", 2}, {second, 4, "*три", 1}});
  ClickHead(nest);
  const auto buttons = [] {
    QString states;
    for (TNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast})
      states += Form1->DBNavigator1->ButtonEnabled(b) ? '1' : '0';
    return states;
  };
  EXPECT_EQ(buttons(), "0011");
  Save();
  EXPECT_EQ(buttons(), "0011");
  fixture.PressNavigator(nbLast);
  Save();
  EXPECT_EQ(buttons(), "1100");
  EXPECT_EQ(Panel(0), " Запись: 3");
}

// With no entry in the selection, or no selection before a letter is chosen, nothing is written:
// the earlier lists stay, and so do the counts that "Показать список лексем" shows.
TEST_F(HeadwordCountsTest, NothingToCountWritesNothingAndSaysWhy) {
  Open({{"АЯ", 2, "*ая", 1}, {first, 2, "*раз", 1}});
  Save();
  const QByteArray list = FileBytes("schet.txt");
  const QByteArray counts = FileBytes("result.txt");
  ClickHead(nest);
  Form1->ADODataSet1->SetFilter("Word = 'нет такого'");
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 0);
  Save();
  fixture.ClickGenre(3);
  ASSERT_FALSE(Form1->ADODataSet1->Active());
  Save();
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{kNothingToSaveText, kChooseLetterFirstText}));
  EXPECT_EQ(FileBytes("schet.txt"), list);
  EXPECT_EQ(FileBytes("result.txt"), counts);
  Show();
  EXPECT_EQ(CountList(), (QStringList{"АЯ: 1", first + ": 1"}));
}

// The record count that ends schet.txt is no headword: result.txt and the list hold the
// headwords' own tokens only, wherever a digit or a hyphen sorts them.
TEST_F(HeadwordCountsTest, OnlyHeadwordsAreCounted) {
  const struct {
    const char* what;
    std::vector<Entry> rows;  // the whole selection, unfiltered
    QByteArray result;
  } cases[] = {
      {"a headword equal to the record count",
       {{"3", 2, "*три", 1}, {"ДОМ", 2, "*дом", 1}, {"ДОМ", 3, "*дом", 1}},
       "3: 1\r\n" + Cp("ДОМ") + ": 2\r\n"},
      {"a hyphen", {{"-ТО", 2, "*то", 1}, {"ДОМ", 2, "*дом", 1}}, "-" + Cp("ТО: 1\r\nДОМ: 1\r\n")},
      {"a smaller number",
       {{"10", 2, "*десять", 1}, {"Я", 2, "*я", 1}},
       "10: 1\r\n" + Cp("Я: 1\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DictionaryFixture own;
    own.AddTable("bl", c.rows);
    OpenNestView(own);
    Save();
    EXPECT_TRUE(own.script.Messages.empty());
    EXPECT_EQ(FileBytes("schet.txt").right(3), QByteArray::number(c.rows.size()) + "\r\n");
    EXPECT_EQ(FileBytes("result.txt"), c.result);
    Show();
    EXPECT_EQ(CountList(), FromCp1251(c.result).split("\r\n", Qt::SkipEmptyParts));
  }
}

TEST_F(HeadwordCountsTest, TokensAreBlankSeparatedCaseSensitiveAndInByteOrder) {
  EXPECT_EQ(TokenCounts(Cp("ДВА СЛОВА\r\n  СЛОВА\t\r\n\r\nАБ\r\nаб\r\nЁЖ\r\nЖ\xC2\xA0Ж\r\n5\r\n")),
            "5: 1\r\n" + Cp("ЁЖ") + ": 1\r\n" + Cp("АБ") + ": 1\r\n" + Cp("ДВА") + ": 1\r\n" +
                Cp("Ж\xC2\xA0Ж") + ": 1\r\n" + Cp("СЛОВА") + ": 2\r\n" + Cp("аб") + ": 1\r\n");
  EXPECT_EQ(TokenCounts(" \r\n\v\f"), "");
  EXPECT_EQ(TokenCounts("b ab a\xFF a"), "a: 1\r\nab: 1\r\na\xFF: 1\r\nb: 1\r\n");
}

// A count that cannot be written is reported and changes neither file, nor writes anywhere else:
// the list shows the counts of the last count that went through. With the working folder removed
// both files are refused by name, and so is the list's read of result.txt.
TEST_F(HeadwordCountsTest, ARefusedCountChangesNeitherFileNorTheList) {
  Open({{"АЯ", 2, "*ая", 1}, {first, 2, "*раз", 1}});
  Save();
  const QByteArray list = FileBytes("schet.txt");
  const QByteArray counts = FileBytes("result.txt");
  ClickHead(nest);  // another selection, whose count is refused

  // A folder where the count file should go.
  QFile::rename("result.txt", "result.bak");
  ASSERT_TRUE(QDir().mkdir("result.txt"));
  Save();
  ASSERT_EQ(fixture.script.Messages.size(), 1u);
  EXPECT_TRUE(MessageTexts()[0].startsWith(
      "Cannot create file \"" + QDir::toNativeSeparators(QDir::current().filePath("result.txt")) +
      "\". "))
      << MessageTexts()[0].toStdString();
  EXPECT_EQ(FileBytes("schet.txt"), list);
  QDir().rmdir("result.txt");
  QFile::rename("result.bak", "result.txt");

  // The working folder removed.
  const QByteArray atRoot[] = {RemovedWorkingFolder::AtRoot("schet.txt"),
                               RemovedWorkingFolder::AtRoot("result.txt")};
  {
    RemovedWorkingFolder removed;
    Save();
    Show();
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{MessageTexts()[0], removed.Refusal("schet.txt"),
                                                    removed.Refusal("result.txt")}));
    EXPECT_EQ(CountList(), QStringList());
  }
  EXPECT_EQ(RemovedWorkingFolder::AtRoot("schet.txt"), atRoot[0]);
  EXPECT_EQ(RemovedWorkingFolder::AtRoot("result.txt"), atRoot[1]);

  EXPECT_EQ(FileBytes("schet.txt"), list);
  EXPECT_EQ(FileBytes("result.txt"), counts);
  Show();
  EXPECT_EQ(CountList(), (QStringList{"АЯ: 1", first + ": 1"}));
}

// After a restart, result.txt from the earlier run may belong to any selection: the list asks
// for a count first; the count made then is shown. A count file gone since is the file error.
TEST_F(HeadwordCountsTest, AfterARestartTheCountsAreMadeAgainBeforeTheyAreShown) {
  Open({{"АЯ", 2, "*ая", 1}, {first, 2, "*раз", 1}});
  Save();
  const QByteArray earlier = FileBytes("result.txt");
  fixture.Restart();
  fixture.Activate();
  fixture.ClickFreeArea();
  Form1->RadioGroup2->SetItemIndex(2);
  Form1->Button23->Pressed();
  Show();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kCountHeadwordsFirstText});
  EXPECT_EQ(CountList(), QStringList());
  EXPECT_FALSE(Form1->ListBox3->Visible());
  EXPECT_EQ(FileBytes("result.txt"), earlier);

  ClickHead(nest);
  Save();
  Show();
  EXPECT_EQ(CountList(), QStringList{first + ": 1"});
  EXPECT_TRUE(Form1->ListBox3->Visible());

  QFile::remove("result.txt");  // gone between the count and the list
  Show();
  ASSERT_EQ(fixture.script.Messages.size(), 2u);
  EXPECT_TRUE(MessageTexts()[1].startsWith("Cannot open file \""));
  EXPECT_EQ(CountList(), QStringList());
}

// The count file is never written onto the headword list it is counted from; the list written
// for the refused count goes again.
TEST_F(HeadwordCountsTest, ACountFileThatIsTheListByALinkIsRefused) {
  Open({{"АЯ", 2, "*ая", 1}});
  ASSERT_TRUE(QFile::link("schet.txt", "result.txt"));
  Save();
  const QString result = QDir::toNativeSeparators(QDir::current().filePath("result.txt"));
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{kOutputOntoReadFileText.arg(result, kHeadwordListDescription)});
  EXPECT_FALSE(QFileInfo::exists("schet.txt"));
  Show();
  EXPECT_EQ(MessageTexts().back(), kCountHeadwordsFirstText);
}

TEST_F(HeadwordCountsTest, AnUnreadableHeadwordListLeavesTheCountsAsTheyWere) {
  Open({{"АЯ", 2, "*ая", 1}});
  Save();
  const QByteArray before = FileBytes("result.txt");
  QFile::remove("schet.txt");
  try {
    CountTokens();
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_TRUE(e.Message().contains("schet.txt")) << e.Message().toStdString();
  }
  EXPECT_EQ(FileBytes("result.txt"), before);
}

}  // namespace
