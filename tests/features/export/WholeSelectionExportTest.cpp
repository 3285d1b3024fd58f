// "Сохранить всю выборку": the file of every entry, the window left as it was, and the ways the
// save can end.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "ExportFixture.h"
#include "platform/vcl/TScreen.h"
#include "support/RemovedWorkingFolder.h"

namespace {

QVariant T(const char* text) {
  return QString::fromUtf8(text);
}

// One row per case of the entry: every usage-mark code, "52", a null and a text meaning number,
// numbers that only look like codes, an embedded TAB and line break, a character outside the
// code page, addresses in and outside the title ranges, null and not a number, two equal rows.
std::vector<Entry> FictionRows() {
  return {
      {"аз", 2, "*Аз_ есть", T("50"), "буква", 3, 1},
      {"буки", 40, "Буки *ведают", T("51"), "значение", 4, 2},
      {"веди", 100, "*веди", T("53"), "знать", 5, 3},
      {"глагол", 1, "*глагол", T("54"), "речь", 6, 4},
      {"добро", 32692, "*добро", T("55"), "благо", 7, 5},
      {"есть", QVariant(), "*есть", T("56"), "быть", 8, 6},
      {"живете", T("12а"), "*живете", T("57"), "жить", 9, 7},
      {"зело", 32691, "*зело", T("58"), "очень\tсильно", 10, 8},
      {"иже", 3, "строка\nвторая *иже", T("52"), "который", 11, 9},
      {"како", 4, "*како ёлка", QVariant(), "как", 12, 10},
      {"люди", 5, "*люди", T("3а"), "народ", 13, 11},
      {"мыслете", 6, "Ω *мыслете", T("3"), "думать Ω", 14, 12},
      {"наш", 7, "*наш", T(" 51"), "свой", 15, 13},
      {"он", 8, "*он", T("051"), "оный", 16, 14},
      {"покой", 9, "*покой", T("1"), "мир", 1, 1},
      {"покой", 9, "*покой", T("1"), "мир", 1, 1},
  };
}

TEST_F(ExportTest, FictionFileHasEveryEntryWithTheTitleOfItsOwnAddress) {
  Open(FictionRows());
  AnswerDialog("выборка.txt");
  Form1->Button5->Pressed();
  EXPECT_EQ(LastMessage(fixture), "");
  EXPECT_EQ(FileBytes(Path("выборка.txt")), Golden("whole_fiction.txt"));
  EXPECT_EQ(dialogs, 1);
}

TEST_F(ExportTest, OtherGenresWriteTwoLinesPerEntry) {
  fixture.AddTable("pisbaz",
                   {{"брат", QVariant(), "*брат", T("2"), "родной", 3, 1},
                    {"сестра", 12, "*сестра\r\nвторая", T("57"), "родная", 4, 2}},
                   "TEXT");
  Open({{"аз", 2, "*аз", T("1")}});
  fixture.ClickGenre(2);
  AnswerDialog("письма.doc");
  Form1->Button5->Pressed();
  EXPECT_EQ(LastMessage(fixture), "");
  EXPECT_EQ(FileBytes(Path("письма.doc")), Golden("whole_letters.txt"));
}

TEST_F(ExportTest, OnlyTheFilteredRowsAreWritten) {
  Open(FictionRows());
  Form1->ADODataSet1->SetFilter("Number = '52'");
  Form1->ADODataSet1->SetFiltered(true);
  AnswerDialog("52.txt");
  Form1->Button5->Pressed();
  EXPECT_EQ(FileBytes(Path("52.txt")),
            ToCp1251("иже\t11\t52\t\tкоторый\t9\nстрока\nвторая *иже\n") +
                ToCp1251(*WorkTitleForAddress(3)) + "\n\r\n");
}

// The walk goes over the whole selection but the reader finds the window as it was: the same
// record, fields, status bar, rendered context, title and usage label.
TEST_F(ExportTest, TheWindowShowsTheSameEntryAfterTheWalk) {
  std::vector<Entry> rows = FictionRows();
  std::erase_if(rows, [](const Entry& e) { return e.number == T("3а"); });
  Open(rows);
  fixture.PressNavigator(nbNext);
  fixture.PressNavigator(nbNext);
  Form1->Edit1->SetText("прежний заголовок");
  auto snapshot = [] {
    return QStringList{QString::number(Form1->ADODataSet1->RecNo()),
                       Form1->DBEdit1->Text(),
                       Form1->DBEdit2->Text(),
                       Form1->StatusBar1->Panels()[0].Text(),
                       Form1->RichEdit1->Document()->toPlainText(),
                       Form1->Edit1->Text(),
                       Form1->Edit2->Text(),
                       Form1->DBMemo1->Lines()->Text()};
  };
  const QStringList before = snapshot();
  for (TButton* button : {Form1->Button5, Form1->Button26}) {
    for (const QString& answer : {QString("a.txt"), QString()}) {
      AnswerDialog(answer);
      button->Pressed();
      EXPECT_EQ(LastMessage(fixture), "");
      EXPECT_EQ(snapshot(), before)
          << button->Caption().toStdString() << " answer " << answer.toStdString();
      EXPECT_EQ(Screen->Cursor(), crDefault);
    }
  }
}

// The navigator offers the same buttons after the walk: at the first record the buttons towards
// the start stay off, at the last record those towards the end.
TEST_F(ExportTest, TheNavigatorKeepsItsEndsAfterTheWalk) {
  Open(FictionRows());
  const auto buttons = [] {
    QString states;
    for (TNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast})
      states += Form1->DBNavigator1->ButtonEnabled(b) ? '1' : '0';
    return states;
  };
  AnswerDialog("a.txt");
  for (const TNavigateBtn move : {nbLast, nbFirst}) {
    fixture.PressNavigator(move);
    const QString before = buttons();
    for (TButton* button : {Form1->Button5, Form1->Button26}) {
      button->Pressed();
      EXPECT_EQ(buttons(), before) << button->Caption().toStdString() << " after " << move;
    }
  }
  EXPECT_EQ(buttons(), "0011");
}

TEST_F(ExportTest, CancelWritesNothingAndLeavesAnExistingFile) {
  Open(FictionRows());
  WriteBytes(Path("старый.txt"), "старое содержимое");
  CancelDialog();
  Form1->Button5->Pressed();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(FileBytes(Path("старый.txt")), "старое содержимое");
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(LastMessage(fixture), "");
}

TEST_F(ExportTest, RowsWithoutTheEntryColumnsStopTheWalkAndRestoreTheCursor) {
  Open({{"аз", 2, "*аз", T("1")}, {"буки", 3, "*буки", T("2")}});
  TADODataSet& data = *Form1->ADODataSet1;
  data.Close();
  data.SetCommandText("SELECT Word, Address, Context FROM bl ORDER BY Word");
  data.Open();
  data.Last();
  AnswerDialog("мало.txt");
  Form1->Button5->Pressed();
  EXPECT_EQ(LastMessage(fixture), "List index out of bounds (3)");
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

// Both exports share the dialog: each offers the file the other saved last; a cancel keeps it.
TEST_F(ExportTest, TheDialogOffersTheFileSavedLastByEitherButton) {
  Open(FictionRows());
  AnswerDialog("первый.txt");
  Form1->Button5->Pressed();
  CancelDialog();
  Form1->Button21->Pressed();
  AnswerDialog("второй.txt");
  Form1->Button21->Pressed();
  Form1->Button5->Pressed();
  EXPECT_EQ(offered, (QStringList{"", Path("первый.txt"), Path("первый.txt"), Path("второй.txt")}));
  EXPECT_EQ(QDir::currentPath(), QDir(fixture.Dir()).absolutePath());
  EXPECT_TRUE(Form1->SaveDialog1->OverwritePrompt());
  EXPECT_EQ(Form1->SaveDialog1->DefaultExt(), "txt");
  EXPECT_EQ(QtFilterFromFilter(Form1->SaveDialog1->Filter()),
            "Документ Word (*.doc);;Обычный текст (*.txt)");
}

// A file that cannot be written is reported with the platform's file error and leaves what was
// there; the open database is never overwritten, under its own name or through a link. With the
// working folder removed, bezcont.txt is refused by name and written nowhere else, and so is a
// name from the dialog that was to be in that folder: a relative one (the dialog gives one from
// "Компьютер"), or one in the removed folder or below it. The dialog opens in a folder that is
// there every time.
TEST_F(ExportTest, FailedAndRefusedSavesLeaveEveryFileAsItWas) {
  std::vector<Entry> rows = FictionRows();
  // Without the number bezcont.txt cannot take, so that nothing but the file name can stop it.
  std::erase_if(rows, [](const Entry& e) { return e.number == T("3а"); });
  Open(rows);
  const QByteArray database = FileBytes(Path("slovar.mdb"));
  ASSERT_TRUE(QFile::link(Path("slovar.mdb"), Path("ссылка.txt")));
  WriteBytes(Path("папка-файл"), "не папка");
  using Button = TButton* TForm1::*;
  const std::vector<Button> throughDialog = {&TForm1::Button5, &TForm1::Button21};
  // Where the name is: in the test's folder; with the working folder removed, as it stands
  // (refused by its clean form) or in the removed folder (refused by its full path).
  enum class In { TestFolder, RemovedAsGiven, RemovedFolder };
  struct Case {
    QString name;  // the dialog's answer, or the file the button names itself
    std::vector<Button> buttons;
    QString message;  // its start; with the folder removed, the refusal of the name
    In in = In::TestFolder;
  };
  const Case cases[] = {
      {"нет папки/выборка.txt", throughDialog,
       "Cannot create file \"" + Path("нет папки/выборка.txt") + "\". "},
      {"папка-файл/выборка.txt", throughDialog,
       "Cannot create file \"" + Path("папка-файл/выборка.txt") + "\". "},
      {"slovar.mdb", throughDialog,
       "Файл \"" + Path("slovar.mdb") + "\" - это открытая база словаря."},
      {"ссылка.txt", throughDialog,
       "Файл \"" + Path("ссылка.txt") + "\" - это открытая база словаря."},
      {"bezcont.txt", {&TForm1::Button26}, "", In::RemovedAsGiven},
      {"./выборка.txt", throughDialog, "", In::RemovedAsGiven},
      {"выборка.txt", throughDialog, "", In::RemovedFolder},
      {"ТЕКСТЫ/выборка.txt", throughDialog, "", In::RemovedFolder},
  };
  for (const Case& c : cases) {
    for (const Button button : c.buttons) {
      SCOPED_TRACE(c.name.toStdString() + " by " + (Form1->*button)->Caption().toStdString());
      const QByteArray atRoot = RemovedWorkingFolder::AtRoot(c.name);
      std::optional<RemovedWorkingFolder> removed;
      if (c.in != In::TestFolder) removed.emplace();
      QString answer = Path(c.name);
      QString message = c.message;
      if (c.in == In::RemovedAsGiven) {
        answer = c.name;
        message = removed->Refusal(QDir::cleanPath(c.name));
      } else if (c.in == In::RemovedFolder) {
        answer = removed->Path() + "/" + c.name;
        message = removed->Refusal(answer);
      }
      fixture.script.Messages.clear();
      started.clear();
      AnswerDialogWith(answer);
      (Form1->*button)->Pressed();
      EXPECT_TRUE(LastMessage(fixture).startsWith(message)) << LastMessage(fixture).toStdString();
      EXPECT_EQ(Screen->Cursor(), crDefault);
      EXPECT_EQ(RemovedWorkingFolder::AtRoot(c.name), atRoot);
      for (const QString& folder : started) {
        EXPECT_TRUE(QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
            << folder.toStdString();
      }
    }
  }
  EXPECT_EQ(FileBytes(Path("slovar.mdb")), database);
  EXPECT_EQ(FileBytes(Path("папка-файл")), "не папка");
  EXPECT_EQ(QDir(fixture.Dir()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 3);
}

// With the working folder removed, the dialog first opens in the nearest folder above it, and a
// name in a folder that is there is saved as ever, in a folder made again where the removed one
// was too.
TEST_F(ExportTest, WithTheWorkingFolderRemovedTheDialogSavesInAFolderThatIsThere) {
  Open(FictionRows());
  RemovedWorkingFolder removed;
  AnswerDialog("выборка.txt");
  Form1->Button5->Pressed();
  EXPECT_EQ(LastMessage(fixture), "");
  EXPECT_EQ(FileBytes(Path("выборка.txt")), Golden("whole_fiction.txt"));
  EXPECT_EQ(started, QStringList{QFileInfo(removed.Path()).path()});

  ASSERT_TRUE(QDir().mkdir(removed.Path()));
  const QString again = removed.Path() + "/выборка.txt";
  AnswerDialogWith(again);
  Form1->Button5->Pressed();
  EXPECT_EQ(LastMessage(fixture), "");
  EXPECT_EQ(FileBytes(again), Golden("whole_fiction.txt"));
}

}  // namespace
