// Whatever the reader types, the search text only ever matches headwords: quotes and SQL
// fragments are searched for as characters, '%' and '_' keep their meaning as wildcards, and
// the database is never changed.
#include <gtest/gtest.h>

#include "SearchSteps.h"

namespace {

class SearchInputSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("blea", {
                                 {"АДРЕС", 35, "*адрес", 1},
                                 {"А'Б", 36, "*а'б", 2},
                                 {"АРКА", 37, "*арка", 3},
                             });
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }
  DictionaryFixture fixture;
};

TEST_F(SearchInputSafetyTest, AnyTextGivesAResultOrTheNoRecordsMessage) {
  const struct {
    int mode;
    QString text;
    int records;
  } cases[] = {
      {kAnyPart, "a'b", 0},
      {kWholeWord, "x' OR '1'='1", 0},
      {kAnyPart, "x' OR '1'='1", 0},
      {kAnyPart, "'; DROP TABLE blea; --", 0},
      {kWholeWord, "'; DROP TABLE blea; --", 0},
      {kAnyPart, "'", 1},
      {kWholeWord, "а'б", 1},  // the quote is a character of the headword
      {kAnyPart, "%", 3},
      {kWholeWord, "%", 3},
      {kAnyPart, "_", 3},
      {kWholeWord, "_", 0},
      {kWholeWord, "а_б", 1},
      {kAnyPart, "[", 0},
      {kAnyPart, " ", 0},
      {kWholeWord, " ", 0},
      {kAnyPart, QString(10000, QChar(0x430)), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.left(40).toStdString());
    fixture.ClickLetter(0);
    fixture.script.Messages.clear();
    Search(fixture, c.mode, c.text);
    ASSERT_TRUE(Form1->ADODataSet1->Active());
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), c.records);
    if (c.records == 0) {
      ASSERT_EQ(fixture.script.Messages.size(), 1u);
      EXPECT_EQ(fixture.script.Messages[0].Text, kNoRecords);
    } else {
      EXPECT_TRUE(fixture.script.Messages.empty());
    }
    // The table keeps its rows, and the window goes on searching.
    fixture.ClickLetter(0);
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 3);
    Search(fixture, kWholeWord, "арка");
    EXPECT_EQ(Form1->DBEdit1->Text(), "АРКА");
  }
}

TEST_F(SearchInputSafetyTest, AMissingLetterTableShowsTheProvidersErrorAndTheWindowGoesOn) {
  Form1->ListBox1->SetItemIndex(5);  // no table ble
  Search(fixture, kAnyPart, "е");
  ASSERT_EQ(fixture.script.Messages.size(), 1u);
  EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Error);
  EXPECT_FALSE(Form1->ADODataSet1->Active());
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  EXPECT_EQ(Panel(0), " Новая запись");
  fixture.ClickLetter(0);
  Search(fixture, kAnyPart, "ар");
  EXPECT_EQ(Form1->DBEdit1->Text(), "АРКА");
}

}  // namespace
