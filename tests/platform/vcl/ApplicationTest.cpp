/*
 * Checks the application layer: the error box title and text, form creation through Application,
 * forms put off until the main form is shown, exceptions from event handlers, the cursor guard,
 * and Russian toolkit dialogs. TModalScript records message boxes instead of showing them, so the
 * tests read kind, title and text from script.Messages. The form tests delete what they make, so
 * MainForm is null again afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <stdexcept>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Vcl.h"

namespace {

// The title is the file name up to its first period. The first character keeps its case and the
// rest are lowered, Cyrillic alike, so tavrine stays lower case.
TEST(ExceptionBox, TitleIsTheProgramNameUpToItsFirstPeriod) {
  const struct {
    const char* file;
    const char* title;
  } cases[] = {
      {"Tavrine", "Tavrine"},    {"TAVRINE.EXE", "Tavrine"}, {"tavrine.exe", "tavrine"},
      {"MyApp.v2.exe", "Myapp"}, {"ТАВРИН.exe", "Таврин"},   {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TitleFromFileName(QString::fromUtf8(c.file)), QString::fromUtf8(c.title)) << c.file;
  }
}

// A period is added only when the last character's code is above that of the period. So letters,
// digits and / get one, while a blank, !, ), - or a final period get none.
TEST(ExceptionBox, PeriodIsAppendedAfterCharactersAboveThePeriod) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Файл не найден", "Файл не найден."},
      {"value 12", "value 12."},
      {"ends with period.", "ends with period."},
      {"shout!", "shout!"},
      {"(paren)", "(paren)"},
      {"trailing blank ", "trailing blank "},
      {"dash-", "dash-"},
      {"slash/", "slash/."},
      {"'%s' is not a valid integer value", "'%s' is not a valid integer value."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExceptionBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
        << c.message;
  }
}

TEST(ExceptionBox, ShowsAStopBoxUnderTheApplicationTitle) {
  TModalScript script;
  // ShowException applies the period rule. ShowMessage shows its text unchanged, even though plain
  // ends in a letter.
  Application->ShowException(EConvertError("'' is not a valid integer value"));
  ShowMessage("plain");
  ASSERT_EQ(script.Messages.size(), 2u);
  EXPECT_EQ(script.Messages[0].Kind, TMessageKind::Error);
  EXPECT_EQ(script.Messages[0].Title, Application->Title());
  EXPECT_EQ(script.Messages[0].Text, QStringLiteral("'' is not a valid integer value."));
  EXPECT_EQ(script.Messages[1].Kind, TMessageKind::Message);
  EXPECT_EQ(script.Messages[1].Text, QStringLiteral("plain"));
  EXPECT_EQ(Application->Title(), QStringLiteral("test_vcl"));
}

// A form whose constructor sees its own instance reference, and may fail.
class ProbeForm : public TForm {
 public:
  static ProbeForm* Instance;
  static bool Fail;
  static bool SawItself;
  // This holds only if CreateForm set the reference before the constructor body ran.
  explicit ProbeForm(TComponent* owner) : TForm(owner) {
    SawItself = Instance == this;
    if (Fail) throw EInvalidOperation("construction failed");
  }
};
ProbeForm* ProbeForm::Instance = nullptr;
bool ProbeForm::Fail = false;
bool ProbeForm::SawItself = false;

TEST(Application, CreateFormSetsTheReferenceFirstAndClearsItOnFailure) {
  ProbeForm::Fail = true;
  EXPECT_THROW(Application->CreateForm(ProbeForm::Instance), EInvalidOperation);
  EXPECT_TRUE(ProbeForm::SawItself);
  // After a failed construction the reference is reset to null, and no main form is set.
  EXPECT_EQ(ProbeForm::Instance, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);

  ProbeForm::Fail = false;
  Application->CreateForm(ProbeForm::Instance);
  ProbeForm* first = ProbeForm::Instance;
  EXPECT_TRUE(ProbeForm::SawItself);
  EXPECT_EQ(Application->MainForm(), first);
  // A second CreateForm points Instance at a new form, so first keeps the earlier pointer and both
  // forms can be deleted.
  Application->CreateForm(ProbeForm::Instance);
  EXPECT_EQ(Application->MainForm(), first) << "the first form stays the main form";
  delete ProbeForm::Instance;
  delete first;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// A form left for later: records what the start-up had done when it was made, and ends the run.
class LaterForm : public TForm {
 public:
  static LaterForm* Instance;
  static bool MainFormActivated;
  static int MainFormPaints;
  static int Paints;
  // Runs inside Application->Run. It records how far start-up had gone, and Terminate then lets
  // Run return.
  explicit LaterForm(TComponent* owner) : TForm(owner) {
    MainFormActivated = Application->MainForm()->Activated();
    MainFormPaints = Paints;
    Application->Terminate();
  }
};
LaterForm* LaterForm::Instance = nullptr;
bool LaterForm::MainFormActivated = false;
int LaterForm::MainFormPaints = 0;
int LaterForm::Paints = 0;

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Counts paints of the main window only until LaterForm exists. A positive count thus shows
    // the main form was drawn first.
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_ && LaterForm::Instance == nullptr)
      ++LaterForm::Paints;
    return false;
  }

 private:
  QWidget* window_;
};

TEST(Application, FormsLeftForLaterAreMadeOnceTheActivatedMainFormIsDrawn) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  bool laterFormDuringActivation = true;
  main->OnActivate = [&](TObject*) { laterFormDuringActivation = LaterForm::Instance != nullptr; };
  // Nothing is built yet. The form is made inside Run, after activation and a paint.
  Application->CreateFormLater(LaterForm::Instance);
  EXPECT_EQ(LaterForm::Instance, nullptr);
  PaintCounter paints(main->Widget());
  qApp->installEventFilter(&paints);
  Application->Run();
  qApp->removeEventFilter(&paints);
  ASSERT_NE(LaterForm::Instance, nullptr);
  EXPECT_FALSE(laterFormDuringActivation);
  EXPECT_TRUE(LaterForm::MainFormActivated);
  EXPECT_GT(LaterForm::MainFormPaints, 0);
  delete LaterForm::Instance;
  delete main;
}

// Clicks are user events. The guard catches what a handler throws, shows it as an error box, and
// lets the next click through. The fifth click throws nothing, so there are four boxes.
TEST(EventGuard, AThrowingHandlerShowsABoxAndTheNextEventStillRuns) {
  TModalScript script;
  TForm form(nullptr);
  auto* button = new TButton(&form);
  int clicks = 0;
  button->OnClick = [&](TObject*) {
    ++clicks;
    if (clicks == 1) throw EFOpenError("/x/ТЕКСТЫ/a.txt", "No such file or directory");
    if (clicks == 2) throw std::runtime_error("not a platform exception");
    if (clicks == 3) throw Exception(QString());
    if (clicks == 4) throw 42;
  };
  form.Show();
  for (int i = 0; i < 5; ++i) QTest::mouseClick(button->Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 5);
  ASSERT_EQ(script.Messages.size(), 4u);
  EXPECT_EQ(script.Messages[0].Kind, TMessageKind::Error);
  EXPECT_EQ(script.Messages[0].Text,
            QString::fromUtf8("Cannot open file \"/x/ТЕКСТЫ/a.txt\". No such file or directory."));
  EXPECT_EQ(script.Messages[1].Text, "not a platform exception.");
  // No box is ever empty, whatever was thrown.
  EXPECT_EQ(script.Messages[2].Text, "An error without a description occurred.");
  EXPECT_EQ(script.Messages[3].Text, "An error without a description occurred.");
}

TEST(EventGuard, CodeRaisedEventsPassTheirExceptionToTheCaller) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->OnChange = [](TObject*) { throw EConvertError("bad"); };
  // A change raised by code is not guarded, so the exception reaches the caller.
  EXPECT_THROW(edit->SetText("x"), EConvertError);
}

TEST(Screen, CursorGuardRestoresTheDefaultOnEveryPath) {
  {
    TCursorGuard guard(crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  try {
    // A guard made without a cursor still restores the default when the exception unwinds it.
    TCursorGuard guard;
    Screen->SetCursor(crHourGlass);
    Screen->SetCursor(crHourGlass);  // a single value, not a stack
    throw Exception("failed");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_GT(Screen->Width(), 0);
  EXPECT_GT(Screen->Height(), 0);
}

}  // namespace

namespace {

// The toolkit's own dialogs, the save dialog with its overwrite question among them, speak
// Russian once the application is initialised.
TEST(ApplicationStart, TheToolkitsDialogsSpeakRussian) {
  // Skips rather than fails, since the check depends on the translation file.
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
    GTEST_SKIP() << "the toolkit's translations are not installed (scripts/setup installs them)";
  Application->Initialize();
  const QString question =
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
  EXPECT_TRUE(question.arg("a.txt").startsWith(QString::fromUtf8("a.txt уже существует.\n")))
      << question.toStdString();
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Save"), "&Save");
}

}  // namespace
