// A typed edit is never dropped without a word, and never holds the reader on its entry: before a
// step replaces, refilters or leaves the selection, the edit is saved; when the database refuses
// it the reader is told why in one question box and chooses to go on without the edit ("Да") or
// to stay with it in its field ("Нет").
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>

#include "DictionaryFixture.h"
#include "ScreenChecks.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "support/UnprivilegedUser.h"

namespace {

struct Handler {
  const char* name;
  std::function<void(DictionaryFixture&)> run;
  // What the window needs before the edit for the handler to act.
  std::function<void()> before = {};
};

void Option(int option) {
  Form1->RadioGroup2->SetItemIndex(option);
  Form1->Button23->Pressed();
}

const std::vector<Handler>& Handlers() {
  static const std::vector<Handler> handlers = {
      {"letter", [](DictionaryFixture& f) { f.ClickLetter(2); }},
      {"genre", [](DictionaryFixture& f) { f.ClickGenre(2); }},
      {"search",
       [](DictionaryFixture& f) {
         Form1->RadioGroup1->SetItemIndex(0);
         f.script.OnShowModal = [](TForm&) {
           Form2->Edit1->SetText("о");
           return mrOk;
         };
         Form1->Button2->Pressed();
       }},
      {"address order", [](DictionaryFixture&) { Form1->Button24->Pressed(); }},
      {"reset", [](DictionaryFixture&) { Form1->Button3->Pressed(); }},
      {"corpus", [](DictionaryFixture&) { Form1->Button25->Pressed(); }},
      {"phraseology", [](DictionaryFixture&) { Option(0); }},
      {"nest view", [](DictionaryFixture&) { Option(2); }},
      {"nest",
       [](DictionaryFixture&) {
         Form1->ListBox2->SetItemIndex(0);
         Form1->ListBox2->UserSelected();
       }},
      {"nest reset", [](DictionaryFixture&) { Form1->Button22->Pressed(); },
       [] { Form1->NarrowSelection(TForm1::FilterSign::WordNest, "Word = 'БОК'"); }},
      {"meaning number",
       [](DictionaryFixture&) {
         Form1->Edit7->SetText("1");
         static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
       }},
      {"meaning number reset", [](DictionaryFixture&) { Form1->Button13->Pressed(); }},
      {"corpus in address order", [](DictionaryFixture&) { Form1->Button6->Pressed(); }},
      {"corpus back in headword order", [](DictionaryFixture&) { Form1->Button27->Pressed(); }},
      // The outputs write the selection as the database holds it (the save dialog is cancelled).
      {"export all", [](DictionaryFixture&) { Form1->Button5->Pressed(); }},
      {"export one", [](DictionaryFixture&) { Form1->Button21->Pressed(); }},
      {"export without contexts", [](DictionaryFixture&) { Form1->Button26->Pressed(); }},
      {"save headwords", [](DictionaryFixture&) { Form1->Button17->Pressed(); }},
  };
  return handlers;
}

// The letter Б of fiction on screen at its first entry БОК (1 of 2, the last row of its table, its
// number `number`: a usage mark unless told otherwise), with entries under the letter В and in the
// letters genre to step to.
class EditedLetter {
 public:
  explicit EditedLetter(int number = 50) {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("pisbaz", {{"ПИСЬМО", 5, "*письмо", 1}});
    for (int letter = 0; letter < kLetterCount; ++letter)
      fixture.AddTable(*LetterTable(Genre::Fiction, letter), {});
    fixture.Exec("INSERT INTO blb VALUES ('БОР', 40, '*бор', 1, 'лес', 1, 1)");
    fixture.Exec(QStringLiteral("INSERT INTO blb VALUES ('БОК', 41, '*бок', %1, 'сторона', 1, 1)")
                     .arg(number));
    fixture.Exec("INSERT INTO blv VALUES ('ВОЗ', 60, '*воз', 1, 'телега', 1, 1)");
    fixture.AddTable("belzarv", {});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    fixture.ClickLetter(1);
  }

  // Every row of the letter table as the file on disk holds it now, read on a connection of its
  // own (the window's may still hold a file that was replaced), at `onDisk` when the file was
  // moved away.
  QStringList RowsOnDisk() const {
    QStringList rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(
        QFile::encodeName(onDisk.isEmpty() ? fixture.Dir() + "/slovar.mdb" : onDisk).constData(),
        &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM blb ORDER BY rowid", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      QStringList cells;
      for (int c = 0; c < sqlite3_column_count(s); ++c)
        cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
      rows << cells.join('|');
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
  }

  DictionaryFixture fixture;
  QString onDisk;
};

class PendingEditTest : public ::testing::TestWithParam<std::tuple<size_t, bool>> {
 protected:
  void SetUp() override {
    // Every control a handler above needs is on screen, as some state of the window has it.
    Form1->EnterState(StateRow("every group", {{Group::Reset, Change::Show},
                                               {Group::MeaningNumberPrompt, Change::Show},
                                               {Group::CategoryOrderButtons, Change::Show},
                                               {Group::WordNestControls, Change::Show}}));
  }

  QString StoredMeaning() {
    TADODataSet check;
    check.SetConnection(Form1->ADOConnection1.get());
    check.SetCommandText("SELECT * FROM blb WHERE Word = 'БОК'");
    check.Open();
    return check.FieldByName("Meaning")->AsString();
  }

  EditedLetter letter;
  DictionaryFixture& fixture = letter.fixture;
};

TEST_P(PendingEditTest, IsSavedOrStopsTheHandler) {
  const auto [index, refused] = GetParam();
  const Handler& handler = Handlers()[index];
  if (handler.before) handler.before();
  if (refused)
    fixture.Exec(
        "CREATE TRIGGER refuse BEFORE UPDATE OF Meaning ON blb "
        "BEGIN SELECT RAISE(ABORT, 'запись защищена'); END");
  ASSERT_EQ(Form1->DBEdit1->Text(), "БОК");
  TypeInto(Form1->DBEdit4, "бок лодки");
  ASSERT_EQ(Form1->ADODataSet1->State(), dsEdit);
  const QString query = Form1->ADODataSet1->CommandText();
  const GroupState groups = Form1->Groups;

  handler.run(fixture);
  if (!refused) {
    EXPECT_EQ(StoredMeaning(), "бок лодки") << handler.name;
    EXPECT_NE(Form1->ADODataSet1->State(), dsEdit) << handler.name;
    return;
  }
  // Asked once, and answered "Нет" (the script's answer to every question it is not told of).
  ASSERT_FALSE(fixture.script.Messages.empty()) << handler.name;
  EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Question) << handler.name;
  EXPECT_TRUE(fixture.script.Messages[0].Text.contains("запись защищена")) << handler.name;
  EXPECT_EQ(fixture.script.Messages.size(), 1u) << handler.name;
  // The edit waits in its field, the selection and the reader's choices as they were.
  EXPECT_EQ(Form1->ADODataSet1->State(), dsEdit) << handler.name;
  EXPECT_EQ(Form1->DBEdit4->Text(), "бок лодки") << handler.name;
  EXPECT_EQ(Form1->DBEdit1->Text(), "БОК") << handler.name;
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), query) << handler.name;
  EXPECT_EQ(Form1->ADODataSet1->Filtered(), handler.before != nullptr) << handler.name;
  EXPECT_EQ(Form1->Groups, groups) << handler.name;
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), 1) << handler.name;
  EXPECT_TRUE(Form1->RadioButton1->Checked()) << handler.name;
  EXPECT_EQ(StoredMeaning(), "сторона") << handler.name;
}

INSTANTIATE_TEST_SUITE_P(Handlers, PendingEditTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Handlers().size()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           std::string name = Handlers()[std::get<0>(info.param)].name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name + (std::get<1>(info.param) ? "_Refused" : "_Saved");
                         });

// A save that can never go through, before each kind of step, answered either way.
enum class Refusal {
  Deleted,
  KeyGivenAgain,
  LastKeyTakenAgain,
  ContextChanged,
  Trigger,
  ReplacedFile,
  FolderRemoved,
  FolderRenamed,
  FolderReadOnly,
  FileAndFolderReadOnly,
  NotANumber,
  ChangedMeanwhile,
};
enum class Step { Navigator, Letter, Genre, Close };

const char kDeletedReason[] = "после того как она была прочитана, её удалили из базы данных";
const char kAnotherRecordReason[] =
    "у неё изменили адрес или контекст или её место заняла другая запись";

struct RefusalCase {
  Refusal refusal;
  const char* name;
  // What the question says of it; {file} stands for the database file's path, {folder} for its
  // folder's, {moved} for where the folder was moved.
  const char* reason;
  // The texts typed, by field, and what the question lists of them when "Да" drops several.
  std::vector<std::pair<TDBEdit * TForm1::*, const char*>> typed;
  const char* dropped = nullptr;
  int number = 50;  // БОК's number as read
};

const RefusalCase kRefusals[] = {
    {Refusal::Deleted, "Deleted", kDeletedReason, {{&TForm1::DBEdit4, "бок лодки"}}},
    // Another entry that takes the deleted one's key, given in the insert or by SQLite as the next
    // one, is never written into, nor shown in its place.
    {Refusal::KeyGivenAgain, "KeyGivenAgain", kAnotherRecordReason, {{&TForm1::DBEdit1, "БОКА"}}},
    {Refusal::LastKeyTakenAgain,
     "LastKeyTakenAgain",
     kAnotherRecordReason,
     {{&TForm1::DBEdit4, "бок лодки"}}},
    {Refusal::ContextChanged,
     "ContextChanged",
     kAnotherRecordReason,
     {{&TForm1::DBEdit4, "бок лодки"}}},
    {Refusal::Trigger,
     "Trigger",
     "отклонила изменение: «правка запрещена»",
     {{&TForm1::DBEdit4, "бок лодки"}}},
    {Refusal::ReplacedFile,
     "ReplacedFile",
     "файл базы данных \"{file}\" заменили другим после того, как программа его открыла",
     {{&TForm1::DBEdit4, "бок лодки"}}},
    // The program's working folder, which holds the file, removed, renamed, or closed for writing.
    {Refusal::FolderRemoved,
     "FolderRemoved",
     "рабочую папку программы \"{folder}\", в которой был файл базы данных \"{file}\", удалили, "
     "и этого файла там больше нет",
     {{&TForm1::DBEdit4, "бок лодки"}}},
    {Refusal::FolderRenamed,
     "FolderRenamed",
     "рабочую папку программы \"{folder}\", в которой был файл базы данных \"{file}\", "
     "переименовали или переместили: теперь это папка \"{moved}\"",
     {{&TForm1::DBEdit4, "бок лодки"}}},
    {Refusal::FolderReadOnly,
     "FolderReadOnly",
     "рабочая папка программы \"{folder}\" закрыта для записи, а программа записывает в файл "
     "базы данных \"{file}\" через журнал, который создаёт в этой папке; сам файл доступен для "
     "записи",
     {{&TForm1::DBEdit4, "бок лодки"}}},
    // A file made read-only once open is still written through the program's descriptor: it
    // refuses only with its folder.
    {Refusal::FileAndFolderReadOnly,
     "FileAndFolderReadOnly",
     "файл базы данных \"{file}\" доступен только для чтения, и рабочая папка программы "
     "\"{folder}\", в которой он лежит, закрыта для записи",
     {{&TForm1::DBEdit4, "бок лодки"}}},
    {Refusal::NotANumber, "NotANumber", "«12а» — не целое число", {{&TForm1::DBEdit5, "12а"}}},
    // With several values typed, the reason names its field.
    {Refusal::NotANumber,
     "NotANumberBesideAMeaning",
     "«12а» — не целое число от -2147483648 до 2147483647, а в поле «первая частота» могут быть "
     "только такие числа.",
     {{&TForm1::DBEdit4, "бок лодки"}, {&TForm1::DBEdit5, "12а"}},
     "«Да» — будут отброшены все значения, введённые в эту запись: значение «бок лодки», первая "
     "частота «12а»; в базе данных ничего не изменится."},
    // The value stored now stands beside the reader's.
    {Refusal::ChangedMeanwhile,
     "ChangedMeanwhile",
     "после того как она была прочитана, её изменили в базе данных {file}.\nЗначение: в базе "
     "теперь «другое», в поле — ваше «бок лодки».",
     {{&TForm1::DBEdit4, "бок лодки"}}},
    // A typed number that is a usage mark's code stays in its field as typed while the entry is
    // shown again as it is stored now.
    {Refusal::ChangedMeanwhile,
     "ChangedMeanwhileTypedNumber",
     "после того как она была прочитана, её изменили в базе данных {file}.\nНомер значения: в "
     "базе теперь «54», в поле — ваше «50».",
     {{&TForm1::DBEdit3, "50"}},
     nullptr,
     3},
};

struct StepCase {
  Step step;
  const char* name;
  // Where the window is after "Да": the headword shown, the letter chosen, the genre checked.
  const char* word;
  int letter;
  TRadioButton* TForm1::*genre;
};

const StepCase kSteps[] = {
    {Step::Navigator, "Navigator", "БОР", 1, &TForm1::RadioButton1},
    {Step::Letter, "Letter", "ВОЗ", 2, &TForm1::RadioButton1},
    {Step::Genre, "Genre", "ПИСЬМО", -1, &TForm1::RadioButton2},
    {Step::Close, "Close", "", 1, &TForm1::RadioButton1},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedSaveTest : public ::testing::TestWithParam<std::tuple<RefusalCase, StepCase, bool>> {};

TEST_P(RefusedSaveTest, AsksOnceAndGoesOnWithoutTheEditOnlyOnYes) {
  const auto& [refusal, step, yes] = GetParam();
  if (refusal.refusal == Refusal::FolderReadOnly ||
      refusal.refusal == Refusal::FileAndFolderReadOnly)
    if (const std::string why = UnprivilegedUser::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  EditedLetter letter(refusal.number);
  DictionaryFixture& f = letter.fixture;
  const QString folder = f.Dir();
  const QString file = folder + "/slovar.mdb";
  // Where the folder is moved to, or the file moved out before its folder is removed.
  QTemporaryDir elsewhere;
  const QString moved = elsewhere.path() + "/перенесённая";
  // The modes a case sets, put back so that the folder can be removed; the save is made as a user
  // the modes bind.
  struct Modes {
    const QString& folder;
    const QString& file;
    bool set = false;
    bool Set(mode_t fileMode) {
      set = true;
      return ::chmod(QFile::encodeName(file).constData(), fileMode) == 0 &&
             ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
    }
    ~Modes() {
      if (!set) return;
      ::chmod(QFile::encodeName(folder).constData(), 0700);
      ::chmod(QFile::encodeName(file).constData(), 0644);
    }
  } modes{folder, file};
  switch (refusal.refusal) {
    case Refusal::Deleted:
      f.Exec("DELETE FROM blb WHERE Word = 'БОК'");
      break;
    case Refusal::KeyGivenAgain:
      f.Exec("DELETE FROM blb WHERE Word = 'БОК'");
      f.Exec(
          "INSERT INTO blb (rowid, Word, Address, Context, Number, Meaning, Frequency, Freq) "
          "VALUES (2, 'БУК', 77, '*бук', 51, 'дерево', 5, 5)");
      break;
    case Refusal::LastKeyTakenAgain:
      f.Exec("DELETE FROM blb WHERE Word = 'БОК'");
      f.Exec("INSERT INTO blb VALUES ('БОК', 77, '*бок лодки', 51, 'борт', 5, 5)");
      break;
    case Refusal::ContextChanged:
      f.Exec("UPDATE blb SET Context = '*бок о бок' WHERE Word = 'БОК'");
      break;
    case Refusal::Trigger:
      f.RefuseUpdates(QStringLiteral("blb"), QStringLiteral("правка запрещена"));
      break;
    case Refusal::ReplacedFile: {
      // Another program puts a new copy in the database's place while this one runs.
      const QString file = f.Dir() + "/slovar.mdb";
      ASSERT_TRUE(QFile::copy(file, file + ".new"));
      ASSERT_EQ(std::rename(QFile::encodeName(file + ".new").constData(),
                            QFile::encodeName(file).constData()),
                0);
      break;
    }
    case Refusal::FolderRemoved:
      // The file is moved out, to see it unwritten, and then the folder is removed.
      letter.onDisk = elsewhere.filePath("slovar.mdb");
      ASSERT_EQ(std::rename(QFile::encodeName(file).constData(),
                            QFile::encodeName(letter.onDisk).constData()),
                0);
      ASSERT_TRUE(QDir(folder).removeRecursively());
      break;
    case Refusal::FolderRenamed:
      ASSERT_EQ(
          std::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()),
          0);
      letter.onDisk = moved + "/slovar.mdb";
      break;
    case Refusal::FolderReadOnly:
      ASSERT_TRUE(modes.Set(0666));
      break;
    case Refusal::FileAndFolderReadOnly:
      ASSERT_TRUE(modes.Set(0444));
      break;
    case Refusal::NotANumber:
      break;
    case Refusal::ChangedMeanwhile:
      // The number changes from or to a usage mark's code, which shows in the mark's place.
      f.Exec(
          "UPDATE blb SET Meaning = 'другое', Number = 57 - Number, Freq = 9 WHERE Word = 'БОК'");
      break;
  }
  for (const auto& [field, text] : refusal.typed) TypeInto(Form1->*field, QString::fromUtf8(text));
  ASSERT_EQ(Form1->ADODataSet1->State(), dsEdit);
  const QStringList onDisk = letter.RowsOnDisk();
  // Behind the question the window shows the entry asked about, whole, with the reader's text in
  // its fields, and its own genre and letter.
  QStringList behind;
  f.script.OnQuestion = [&](const QString&) {
    behind << EntryFaults();
    for (const auto& [field, text] : refusal.typed)
      if (!(Form1->*field)->Visible() || (Form1->*field)->Text() != QString::fromUtf8(text))
        behind << "the typed " + QString::fromUtf8(text) + " is not in sight";
    if (!Form1->RadioButton1->Checked()) behind << "another genre checked";
    if (Form1->ListBox1->ItemIndex() != 1) behind << "another letter chosen";
    return yes ? mrYes : mrNo;
  };

  TCloseAction action = caHide;
  const auto takeStep = [&] {
    std::optional<UnprivilegedUser> unprivileged;
    if (modes.set) unprivileged.emplace();
    switch (step.step) {
      case Step::Navigator:
        f.PressNavigator(nbNext);
        break;
      case Step::Letter:
        f.ClickLetter(2);
        break;
      case Step::Genre:
        f.ClickGenre(2);
        break;
      case Step::Close:
        Form1->OnClose(Form1, action);
        break;
    }
  };
  takeStep();

  // Told once, in Russian, and asked.
  ASSERT_EQ(f.script.Messages.size(), 1u);
  const QString question = f.script.Messages[0].Text;
  EXPECT_EQ(f.script.Messages[0].Kind, TMessageKind::Question);
  EXPECT_TRUE(question.startsWith("Запись не сохранена: ")) << question.toStdString();
  const QString reason = QString::fromUtf8(refusal.reason)
                             .replace("{file}", file)
                             .replace("{folder}", folder)
                             .replace("{moved}", moved);
  EXPECT_TRUE(question.contains(reason)) << question.toStdString();
  if (refusal.dropped)
    EXPECT_TRUE(question.contains(QString::fromUtf8(refusal.dropped))) << question.toStdString();
  else
    EXPECT_FALSE(question.contains("все значения")) << question.toStdString();
  EXPECT_TRUE(question.contains(step.step == Step::Close ? "Закрыть программу без этого изменения?"
                                                         : "Продолжить без этого изменения?"));
  // Once what "Да" does and once what "Нет" does; only "Нет" to a record changed meanwhile leaves
  // the text to be written over the newer value, and only then does the question say so.
  EXPECT_EQ(question.count("«Да»"), 1) << question.toStdString();
  EXPECT_EQ(question.count("«Нет»"), 1) << question.toStdString();
  EXPECT_EQ(question.contains("будет записано поверх нового значения"),
            refusal.refusal == Refusal::ChangedMeanwhile)
      << question.toStdString();
  EXPECT_FALSE(QString(question).remove(file).remove(moved).remove(folder).contains(
      QRegularExpression("[A-Za-z]")))
      << question.toStdString();
  EXPECT_EQ(letter.RowsOnDisk(), onDisk) << "nothing is written";
  EXPECT_EQ(behind, QStringList());
  // A window that closes is not drawn again.
  const auto entryFaults = [&] {
    return action == caHide && step.step == Step::Close ? QStringList() : EntryFaults();
  };
  EXPECT_EQ(entryFaults(), QStringList());

  const auto expectStepTaken = [&] {
    EXPECT_NE(Form1->ADODataSet1->State(), dsEdit);
    EXPECT_EQ(Form1->DBEdit1->Text(), QString::fromUtf8(step.word));
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), step.letter);
    EXPECT_TRUE((Form1->*step.genre)->Checked());
    EXPECT_EQ(action, caHide);
    if (step.step == Step::Navigator) {
      EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
    }
  };
  if (yes) {
    expectStepTaken();
    if (step.step != Step::Close) {
      for (const auto& [field, text] : refusal.typed)
        EXPECT_NE((Form1->*field)->Text(), QString::fromUtf8(text));
    }
    return;
  }
  // "Нет": the edit in its field, the entry read and the reader's choices as they were.
  const auto expectStayed = [&] {
    EXPECT_EQ(Form1->ADODataSet1->State(), dsEdit);
    for (const auto& [field, text] : refusal.typed)
      EXPECT_EQ((Form1->*field)->Text(), QString::fromUtf8(text));
    EXPECT_EQ(Form1->DBEdit2->Text(), "41");
    EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1);
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), 1);
    EXPECT_TRUE(Form1->RadioButton1->Checked());
    EXPECT_EQ(action, step.step == Step::Close ? caNone : caHide);
  };
  expectStayed();

  // The step again: a record changed meanwhile now takes the reader's text over the newer one;
  // any other refusal stands, and is asked about again, with nothing written.
  action = caHide;
  takeStep();
  EXPECT_EQ(behind, QStringList());
  EXPECT_EQ(entryFaults(), QStringList());
  if (refusal.refusal == Refusal::ChangedMeanwhile) {
    EXPECT_EQ(f.script.Messages.size(), 1u);
    expectStepTaken();
    const QStringList now = letter.RowsOnDisk();
    EXPECT_TRUE(now.last().contains(QString::fromUtf8(refusal.typed[0].second)))
        << now.last().toStdString();
    return;
  }
  ASSERT_EQ(f.script.Messages.size(), 2u);
  EXPECT_EQ(f.script.Messages[1].Text, question);
  EXPECT_EQ(letter.RowsOnDisk(), onDisk) << "nothing is written";
  expectStayed();
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedSaveTest,
                         ::testing::Combine(::testing::ValuesIn(kRefusals),
                                            ::testing::ValuesIn(kSteps), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name +
                                  (std::get<2>(info.param) ? "_Yes" : "_No");
                         });

}  // namespace
