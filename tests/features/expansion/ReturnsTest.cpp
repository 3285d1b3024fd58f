// The returns from the expanded contexts: to the entry in its letter table, and to the search
// result re-run from the find dialog's last text.
#include <QTest>

#include "ExpansionFixture.h"
#include "data/WorkTitles.h"

namespace {

const QString kNoRecords =
    QStringLiteral("В БД нет записей, удовлетворяющих критерию запроса. Нажмите 'Сбросить'");

const QString kWordOrder = QStringLiteral(" ORDER BY Word, Number, Meaning, Address");

TEST_F(ExpansionTest, ReturnToTheEntryReopensTheLetterTableAtTheSavedRecord) {
  Browse(3);  // БОР at 103
  Form1->Button4->Pressed();
  Form1->Edit7->SetVisible(true);
  Form1->Edit7->SetText("2");
  Form1->Button1->Pressed();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM blb" + kWordOrder);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 3);
  EXPECT_EQ(Panel(0), " Запись: 3");
  EXPECT_EQ(Form1->RichEdit1->Top(), 115);
  EXPECT_EQ(Form1->RichEdit1->Height(), 175);
  EXPECT_EQ(ColourRuns(Form1->RichEdit1),
            (std::vector<ColourRun>{{"за ", kBlack}, {"бором", kRed}}));
  EXPECT_FALSE(Form1->Memo1->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  EXPECT_TRUE(Form1->Button1->Visible());
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(103));
  EXPECT_EQ(Form1->Edit2->Text(), "");
  EXPECT_FALSE(Form1->Edit7->Visible());
  EXPECT_EQ(Form1->Edit7->Text(), "");

  // Repeating the return gives the same entry, rendered once.
  Form1->Button1->Pressed();
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 3);
  EXPECT_EQ(Form1->RichEdit1->Text(), "за бором");
}

TEST_F(ExpansionTest, ReturnToTheEntryInTheLettersGenreHidesTheTitleAndTheNestView) {
  fixture.ClickGenre(2);
  Browse(1);
  Form1->Button4->Pressed();
  Form1->ListBox2->SetVisible(true);
  Form1->Button1->Pressed();
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM pib" + kWordOrder);
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_FALSE(Form1->ListBox2->Visible());
  EXPECT_EQ(Form1->RichEdit1->Text(), "брат мой");
}

TEST_F(ExpansionTest, PrefixReturnReRunsTheSearchTextAsABoundPrefix) {
  Search(1, "бор");
  fixture.PressNavigator(nbNext);
  Form1->Button14->Pressed();
  Form1->Button16->Pressed();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM blb WHERE Word Like ?" + kWordOrder);
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"бор%"});
  // The prefix result also holds БОРОДА; record 2 is still the expanded entry.
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 3);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Form1->DBEdit2->Text(), "103");
  EXPECT_EQ(ColourRuns(Form1->RichEdit1),
            (std::vector<ColourRun>{{"за ", kBlack}, {"бором", kRed}}));
  EXPECT_EQ(Form1->RichEdit1->Top(), 115);
  EXPECT_EQ(Form1->RichEdit1->Height(), 175);
  EXPECT_FALSE(Form1->Button15->Visible());
  EXPECT_TRUE(Form1->Button16->Visible());
  EXPECT_TRUE(Form1->Button14->Visible());
  EXPECT_FALSE(Form1->Memo1->Visible());
  EXPECT_FALSE(Form1->Button1->Visible());
  EXPECT_TRUE(Form1->Button3->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_TRUE(Form1->Edit7->Visible());  // the meaning-number prompt is left as it was
}

TEST_F(ExpansionTest, WholeWordReturnReRunsTheSearchTextExactly) {
  Search(1, "бор");
  fixture.PressNavigator(nbNext);
  Form1->Button14->Pressed();
  Form1->Button15->Pressed();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"бор"});
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 2);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Form1->RichEdit1->Text(), "за бором");
  EXPECT_FALSE(Form1->Button16->Visible());
  EXPECT_TRUE(Form1->Button15->Visible());
  // Fiction keeps the address the expansion left in the title link.
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "102");
}

TEST_F(ExpansionTest, WholeWordReturnInTheLettersGenreHidesTheTitleAndClearsTheLabel) {
  fixture.ClickGenre(2);
  fixture.ClickLetter(kLetterB);
  Form1->RadioGroup1->SetItemIndex(1);
  fixture.script.OnShowModal = [](TForm&) {
    Form2->Edit1->SetText("брат");
    return mrOk;
  };
  Form1->Button2->Pressed();
  Form1->Button14->Pressed();
  Form1->Button15->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM pib WHERE Word Like ?" + kWordOrder);
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), "");
  EXPECT_EQ(Form1->RichEdit1->Text(), "брат мой");
}

// The quote that used to end the SQL string early is searched for like any other character.
TEST_F(ExpansionTest, SearchTextWithAQuoteIsBoundNotInsertedIntoTheQuery) {
  Search(0, "ор");
  Form2->Edit1->SetText("бор' OR 1=1 --");
  Form1->Button16->Pressed();
  EXPECT_EQ(Messages(), std::vector<QString>{kNoRecords});
  EXPECT_TRUE(Form1->ADODataSet1->Active());
  EXPECT_TRUE(Form1->ADODataSet1->IsEmpty());
  EXPECT_EQ(Form1->RichEdit1->Text(), "");
}

// A saved number the re-opened selection does not hold: the first record is shown instead of
// failing with the selection open and nothing rendered.
TEST_F(ExpansionTest, SavedNumberOutsideTheReopenedSelectionShowsTheFirstEntry) {
  // No expansion since start-up: the saved number is still 0.
  Search(1, "бор");
  fixture.PressNavigator(nbNext);
  Form1->Button16->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1);
  EXPECT_EQ(Form1->RichEdit1->Text(), "бор шумел");

  // Saved at record 4 of Б; В, clicked before the return, has one record.
  Browse(4);
  Form1->Button4->Pressed();
  fixture.ClickLetter(2);
  Form1->Button1->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1);
  EXPECT_EQ(Form1->DBEdit1->Text(), "ВАЛ");
  EXPECT_EQ(Form1->RichEdit1->Text(), "вал");
  EXPECT_EQ(Panel(0), " Запись: 1");
}

TEST_F(ExpansionTest, ReturnToAnEmptyReSearchSaysSoAsTheSearchDoes) {
  for (TButton* back : {Form1->Button15, Form1->Button16}) {
    fixture.script.Messages.clear();
    Search(0, "ор");  // any part: БОР, БОР, БОРОДА
    fixture.PressNavigator(nbLast);
    Form1->Button14->Pressed();
    back->Pressed();  // no headword is "ор" as a whole, nor begins with it
    EXPECT_EQ(Messages(), std::vector<QString>{kNoRecords});
    EXPECT_TRUE(Form1->ADODataSet1->IsEmpty());
    EXPECT_EQ(Form1->RichEdit1->Text(), "");
    EXPECT_EQ(Panel(0), " Новая запись");
    EXPECT_TRUE(Form1->Button3->Visible());
  }
}

// The widget Qt's Tab moves to: the next one of the chain that takes tab focus and is shown and
// enabled.
QWidget* NextTabStop(TControl* from) {
  const QWidget* window = from->Widget()->window();
  for (QWidget* w = from->Widget()->nextInFocusChain(); w != from->Widget();
       w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) return w;
  return nullptr;
}

TEST_F(ExpansionTest, TabReachesTheWholeWordReturnUnderThePrefixReturn) {
  Search(1, "бор");
  EXPECT_EQ(NextTabStop(Form1->Button14), Form1->Button15->Widget());
  EXPECT_EQ(NextTabStop(Form1->Button15), Form1->Button16->Widget());

  // Space presses the covered button, which hides the one in front.
  Form1->Button14->Pressed();
  QTest::keyClick(Form1->Button15->Widget(), Qt::Key_Space);
  EXPECT_FALSE(Form1->Button16->Visible());
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"бор"});

  // After the prefix return the covered button is hidden and Tab passes it by.
  Search(1, "бор");
  Form1->Button16->Pressed();
  EXPECT_EQ(NextTabStop(Form1->Button14), Form1->Button16->Widget());
}

}  // namespace
