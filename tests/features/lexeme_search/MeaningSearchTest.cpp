// The meaning search of the hidden Button10: the fiction table of the selected letter searched
// in its meanings, whatever genre is checked.
#include <gtest/gtest.h>

#include "SearchSteps.h"

namespace {

// Unlike kNoRecords, this message has no hint to press 'Сбросить'.
const QString kNoMeanings = QStringLiteral("В БД нет записей, удовлетворяющих критерию запроса");

class MeaningSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("pisbaz", {{"ПИСЬМО", 5, "*письмо", 1}});
    // The rows are added in falling address order, so the ascending addresses expected later come
    // from the query's ORDER BY, not from insertion order.
    fixture.AddTable("blb", {
                                {"БЫТ", 13, "*быт", 2, "домашний уклад"},
                                {"БОР", 12, "*бор", 1, "домашний уклад"},
                                {"БАЛ", 11, "*бал", 1, "домашний уклад"},
                                {"БАНЯ", 10, "*баня", 1, "банный дом"},
                                {"БЕГ", 9, "*бег", 1, "движение"},
                            });
    // pib also holds a meaning containing "дом", so a result without БРАТ shows that the fiction
    // table blb was searched even with genre 2 checked.
    fixture.AddTable("pib", {{"БРАТ", 20, "*брат", 1, "дом"}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }

  void SearchMeanings(const QString& text, int result = mrOk) {
    // Button10 is pressed although hidden, and any-part mode is chosen first because the other
    // modes never open the dialog.
    Form1->RadioGroup1->SetItemIndex(kAnyPart);
    fixture.script.OnShowModal = [text, result](TForm&) {
      Form2->Edit1->SetText(text);
      return result;
    };
    Form1->Button10->Pressed();
  }

  DictionaryFixture fixture;
};

TEST_F(MeaningSearchTest, TheButtonIsNeverShown) {
  EXPECT_FALSE(Form1->Button10->Visible());
  EXPECT_EQ(Form1->Button10->Caption(), "OK");
  EXPECT_EQ((QRect(Form1->Button10->Left(), Form1->Button10->Top(), Form1->Button10->Width(),
                   Form1->Button10->Height())),
            QRect(430, 385, 20, 20));
  fixture.ClickLetter(1);
  Search(fixture, kAnyPart, "б");
  fixture.ClickFreeArea();
  EXPECT_FALSE(Form1->Button10->Visible());
}

TEST_F(MeaningSearchTest, SearchesTheFictionTableOrderedByMeaningNumberAndAddress) {
  fixture.ClickGenre(2);
  fixture.ClickLetter(1);
  SearchMeanings("дом");
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM blb WHERE Meaning Like ? ORDER BY Meaning, Number, Meaning, Address");
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"%дом%"});
  EXPECT_EQ(Rendered(), "баня");
  // Fiction's entries, but no work title outside fiction.
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_TRUE(Form1->Button14->Visible());
  EXPECT_TRUE(MeaningPromptHidden());
  QStringList addresses;
  for (int i = 1; i <= Form1->ADODataSet1->RecordCount(); ++i) {
    Form1->ADODataSet1->SetRecNo(i);
    addresses << Form1->DBEdit2->Text();
  }
  // Four meanings contain "дом". "банный дом" sorts before "домашний уклад", giving 10 first; 11
  // and 12 share number 1 and follow by address; 13 carries number 2 and comes last.
  EXPECT_EQ(addresses, (QStringList{"10", "11", "12", "13"}));
}

TEST_F(MeaningSearchTest, WithoutTheAnyPartModeOrWithACancelledDialogNoQueryRuns) {
  fixture.ClickLetter(1);
  const QString query = Form1->ADODataSet1->CommandText();
  bool dialogShown = false;
  fixture.script.OnShowModal = [&](TForm&) {
    dialogShown = true;
    return mrOk;
  };
  // Neither no mode nor whole-word mode opens the dialog, which the flag checks after both
  // presses.
  for (int mode : {kNoMode, kWholeWord}) {
    Form1->RadioGroup1->SetItemIndex(mode);
    Form1->Button10->Pressed();
  }
  EXPECT_FALSE(dialogShown);
  // A cancelled dialog runs no query, so the selection loaded by the letter, with "бал" rendered,
  // stays on screen.
  SearchMeanings("дом", mrNone);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), query);
  EXPECT_EQ(Rendered(), "бал");
  EXPECT_FALSE(Form1->Button14->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST_F(MeaningSearchTest, NoMatchIsReportedAndAQuoteIsSearchedForAsACharacter) {
  fixture.ClickLetter(1);
  // The injected-looking text is bound as a value and searched for as characters. No meaning
  // contains it, so the result is empty and the message is given once.
  for (const QString text : {"нет такого", "дом' OR '1'='1"}) {
    fixture.script.Messages.clear();
    SearchMeanings(text);
    ASSERT_EQ(fixture.script.Messages.size(), 1u);
    EXPECT_EQ(fixture.script.Messages[0].Text, kNoMeanings);
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 0);
    EXPECT_EQ(Rendered(), "");
  }
  // Reloading the letter brings back all five rows, so neither search changed the table.
  fixture.ClickLetter(1);
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 5);
}

}  // namespace
