// "Сохранить одну запись": the current entry's two lines, never a title, and nothing moved.
#include "ExportFixture.h"
#include "platform/vcl/TScreen.h"

namespace {

// Wraps UTF-8 text in a QVariant so a Number cell holds text, matching the default TEXT number
// type of Open.
QVariant T(const char* text) {
  return QString::fromUtf8(text);
}

TEST_F(ExportTest, OneEntryIsItsFieldsAndContextWithoutTheTitle) {
  Open({
      {"аз", 2, "*Аз_ есть", T("56"), "буква", 3, 1},
      {"буки", 40, "Буки\n*ведают\r\n", T("52"), "зна\tчение", 4, 2},
      {"веди", 100, "*веди", T("7"), "знать", 5, 3},
      {"глагол", 3, "*глагол", QVariant(), "речь", 6, 4},
      {"добро", 2, "*добро", T("056"), "благо Ω", 7, 5},
  });
  // Each line is the word, the row's sixth value, the number or its usage label (56 becomes "посл.
  // и погов."), an empty field, the meaning, the seventh value, then the context and "\n\r\n"; the
  // address and its title never appear. A TAB or line break inside a field passes through
  // unchanged, Ω leaves the code page as "?", and "056" stays text rather than a label.
  const QByteArray expected[] = {
      ToCp1251("аз\t3\tпосл. и погов.\t\tбуква\t1\n*Аз_ есть\n\r\n"),
      ToCp1251("буки\t4\t52\t\tзна\tчение\t2\nБуки\n*ведают\r\n\n\r\n"),
      ToCp1251("веди\t5\t7\t\tзнать\t3\n*веди\n\r\n"),
      ToCp1251("глагол\t6\t\t\tречь\t4\n*глагол\n\r\n"),
      ToCp1251("добро\t7\t056\t\tблаго ?\t5\n*добро\n\r\n"),
  };
  AnswerDialog("запись.doc");
  for (int recNo = 1; recNo <= 5; ++recNo) {
    if (recNo > 1) fixture.PressNavigator(nbNext);
    // A title in the box before each save would show up in the file if the export wrote it.
    Form1->Edit1->SetText(*WorkTitleForAddress(2));
    // The status is kept so the check after the press can prove the record position did not
    // change.
    const QString status = Form1->StatusBar1->Panels()[0].Text();
    Form1->Button21->Pressed();
    EXPECT_EQ(FileBytes(Path("запись.doc")), expected[recNo - 1]) << recNo;
    EXPECT_EQ(Form1->ADODataSet1->RecNo(), recNo);
    EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), status);
  }
  EXPECT_EQ(LastMessage(fixture), "");
}

TEST_F(ExportTest, ASecondSaveReplacesTheFirstAndACancelKeepsIt) {
  Open({{"аз", 2, "*аз", T("1")}, {"буки", 3, "*буки", T("2")}});
  AnswerDialog("запись.txt");
  Form1->Button21->Pressed();
  fixture.PressNavigator(nbNext);
  Form1->Button21->Pressed();
  const QByteArray second = ToCp1251("буки\t3\t2\t\tзначение\t1\n*буки\n\r\n");
  EXPECT_EQ(FileBytes(Path("запись.txt")), second);
  // The cancel answers no name, so moving to the first record and pressing again must leave the
  // second save's bytes.
  CancelDialog();
  fixture.PressNavigator(nbFirst);
  Form1->Button21->Pressed();
  EXPECT_EQ(FileBytes(Path("запись.txt")), second);
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

}  // namespace
