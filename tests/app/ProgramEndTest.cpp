// The program asked to end from outside its window while a typed meaning is pending: by a signal
// (the session's end, a hang-up, an interrupt), or by the desktop session, which first asks it to
// save and then orders it to end. The window's close saves the edit; one the database refuses is
// asked about, and the program ends without it only on "Да", when asked to end again while the
// question stands, or when nobody may be asked; "Нет" keeps the program running with the edit. An
// end that finds a question standing takes it away unanswered and writes nothing it was about.
// The session's request to save saves and leaves the window open. Signals that come after the
// window has closed change nothing: the process ends with its own status. The database file is
// read afterwards on a connection of its own. Each run is a process of its own, as the program's
// end is the process's.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "DictionaryFixture.h"
#include "app/StartUp.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"

namespace {

const QString kStored = QStringLiteral("сторона");
const QString kTyped = QStringLiteral("бок лодки");
// The reader's correction of a refused text, which the database takes.
const QString kCorrected = QStringLiteral("борт лодки");
// What another program writes into the entry while the reader's text is pending.
const QString kElsewhere = QStringLiteral("сторона судна");

// What the file holds for the entry's meaning once the program has ended.
enum class Kept { Stored, Typed, Elsewhere, Corrected };

QString KeptText(Kept kept) {
  switch (kept) {
    case Kept::Stored:
      return kStored;
    case Kept::Typed:
      return kTyped;
    case Kept::Elsewhere:
      return kElsewhere;
    case Kept::Corrected:
      return kCorrected;
  }
  return {};
}

// What the case checks as it goes, and what the run found afterwards.
struct Ending {
  DictionaryFixture* dictionary = nullptr;
  QStringList faults;
  int questions = 0;

  void Expect(bool holds, const QString& fault) {
    if (!holds) faults << fault;
  }
  // The program still runs on the first entry, the typed meaning in its field, unsaved.
  void ExpectStillEditing(const QString& when) {
    Expect(Form1 && Form1->Visible() && !Application->Terminated() &&
               Form1->DBEdit4->Text() == kTyped && Form1->ADODataSet1->State() == dsEdit,
           QStringLiteral("%1: the program does not run on with the edit").arg(when));
  }
  // The program still runs on the first entry, nothing pending, the field showing `kept`; the file
  // holds it too.
  void ExpectRunningOn(Kept kept, const QString& when) {
    Expect(Form1 && Form1->Visible() && !Application->Terminated() &&
               Form1->ADODataSet1->State() != dsEdit && Form1->ADODataSet1->RecNo() == 1 &&
               Form1->DBNavigator1->Visible() && Form1->DBEdit4->Text() == KeptText(kept),
           QStringLiteral("%1: the program does not run on the entry as stored").arg(when));
    Expect(StoredMeaning() == KeptText(kept),
           QStringLiteral("%1: the file holds %2").arg(when, StoredMeaning()));
  }
  // What the file holds for the entry's meaning now.
  QString StoredMeaning() const { return dictionary->Stored("bl", "БОК", "Meaning"); }
  // Another program corrects the entry while the reader's text is pending.
  void ChangeElsewhere() const { dictionary->ChangeElsewhere("bl", "БОК", "Meaning", kElsewhere); }
};

struct EndCase {
  std::string name;
  bool refused;  // the database refuses the typed meaning; a correction of it saves
  // Asks the program to end, once its first entry is on screen with the meaning typed over.
  std::function<void(Ending&)> end;
  // Answers the n-th question (1-based) with its text.
  std::function<int(Ending&, int n, const QString& text)> answer;
  Kept kept;
  int questions;  // how many questions were asked
};

void SendToSelf(int signal) {
  ::kill(::getpid(), signal);
}

// Lets a signal sent to the process come in, as the event loop of a standing question would.
void ProcessSignal(int signal) {
  ::raise(signal);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The session manager's order to end, as the toolkit delivers it.
void SessionOrdersEnd() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

int Unexpected(Ending& run, int, const QString& text) {
  run.faults << QStringLiteral("a question was asked: ") + text;
  return mrNo;
}

int Yes(Ending&, int, const QString&) {
  return mrYes;
}

const QString kStepQuestion = QStringLiteral("Продолжить без этого изменения?");
const QString kCloseQuestion = QStringLiteral("Закрыть программу без этого изменения?");
const QString kSessionQuestion = QStringLiteral("Сеанс работы просит программу сохранить данные");

// Checks what the run found once the program has ended: the file, the questions, and that no
// message but a question was shown.
void CheckEnded(Ending& run, const EndCase& c) {
  const QString meaning = run.StoredMeaning();
  run.Expect(meaning == KeptText(c.kept), QStringLiteral("stored: ") + meaning);
  run.Expect(run.questions == c.questions, QStringLiteral("%1 questions").arg(run.questions));
  for (const TMessageRecord& message : run.dictionary->script.Messages)
    run.Expect(message.Kind == TMessageKind::Question,
               QStringLiteral("a message: ") + message.Text);
  for (const QString& fault : run.faults) std::fprintf(stderr, "%s\n", qPrintable(fault));
  std::fflush(stderr);
}

// The run and its case while the process may exit under the program (ExitUnderTheProgram).
Ending* g_run = nullptr;
const EndCase* g_case = nullptr;
bool g_exitedUnderTheProgram = false;

// Registered before the program's exit hook, so it runs after it: checks what the hook wrote.
void CheckAfterTheExitHook() {
  if (!g_exitedUnderTheProgram) return;
  CheckEnded(*g_run, *g_case);
  std::_Exit(g_run->faults.isEmpty() ? 0 : 1);
}

// The process exits while the program runs, as the toolkit makes it when the display's connection
// breaks: only the program's exit hook saves, and nothing asks.
void ExitUnderTheProgram(Ending&) {
  g_exitedUnderTheProgram = true;
  std::exit(0);
}

// Runs the program on two entries, types over the first one's meaning and lets the case end it;
// signals then come after the window's close. Ends the process with 0 when everything the case
// expects held, else with 1 and what did not on standard error.
[[noreturn]] void TypeAndEnd(const EndCase& c) {
  // As a program started in the foreground has them: one started ignoring a signal keeps it so.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) ::signal(signal, SIG_DFL);
  DictionaryFixture dictionary;
  dictionary.AddTable(QStringLiteral("bl"), {{"БОК", 41, "*бок", 1, kStored},
                                             {"БОР", 42, "*бор", 1, QStringLiteral("лес")}});
  if (c.refused)
    dictionary.RefuseUpdates(QStringLiteral("bl"), QStringLiteral("нельзя"),
                             QStringLiteral("NEW.Meaning = '%1'").arg(kTyped));
  Ending run;
  run.dictionary = &dictionary;
  g_run = &run;
  g_case = &c;
  std::atexit(CheckAfterTheExitHook);
  dictionary.script.OnQuestion = [&](const QString& text) {
    return c.answer(run, ++run.questions, text);
  };
  QTimer firstEntry;
  QObject::connect(&firstEntry, &QTimer::timeout, [&] {
    if (!Form1 || !Form4 || !Form1->ADODataSet1->Active() || Form1->ADODataSet1->RecNo() != 1)
      return;
    firstEntry.stop();
    dictionary.ClickFreeArea();
    TypeInto(Form1->DBEdit4, kTyped);
    c.end(run);
  });
  firstEntry.start(5);
  QTimer::singleShot(30000, [] {
    std::fputs("the program did not end\n", stderr);
    std::_Exit(2);
  });
  const int exitCode = RunTavrine();
  // Late requests to end, and a broken pipe, reach a program that is ending: they change nothing.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) SendToSelf(signal);

  run.Expect(exitCode == 0, QStringLiteral("exit code %1").arg(exitCode));
  CheckEnded(run, c);
  std::exit(run.faults.isEmpty() ? 0 : 1);
}

void ExpectEachEnds(const std::vector<EndCase>& cases) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(TypeAndEnd(c), ::testing::ExitedWithCode(0), "");
  }
}

TEST(ProgramEnd, ASignalClosesTheWindowWhichSavesTheEditOrAsks) {
  std::vector<EndCase> cases;
  for (const auto& [signal, name] :
       {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}, std::pair{SIGINT, "SIGINT"}}) {
    const int sent = signal;
    const auto send = [sent](Ending&) { SendToSelf(sent); };
    cases.push_back({name, false, send, Unexpected, Kept::Typed, 0});
    cases.push_back({std::string(name) + ", refused", true, send, Yes, Kept::Stored, 1});
  }
  // A refused edit is tried again at the close, and asked about with the reason it meets then.
  cases.push_back({"SIGTERM while a step asks about a refused edit", true,
                   [](Ending& run) { run.dictionary->PressNavigator(nbNext); },
                   [](Ending& run, int n, const QString& text) {
                     run.Expect(text.contains(QStringLiteral("нельзя")) &&
                                    text.contains(n == 1 ? kStepQuestion : kCloseQuestion),
                                QStringLiteral("not the refusal: ") + text);
                     if (n == 1) ProcessSignal(SIGTERM);
                     return n == 1 ? mrNo : mrYes;
                   },
                   Kept::Stored, 2});
  // "Нет" keeps the program running with the edit. Asked to end again, it asks again; asked once
  // more while that question stands, it ends without the edit whatever the reader would answer.
  cases.push_back({"SIGTERM, kept, then repeated while asked", true,
                   [](Ending&) { SendToSelf(SIGTERM); },
                   [](Ending& run, int n, const QString&) {
                     if (n == 1) {
                       QTimer::singleShot(50, [&run] {
                         run.ExpectStillEditing("after \"Нет\"");
                         SendToSelf(SIGTERM);
                       });
                     } else {
                       ProcessSignal(SIGTERM);
                     }
                     return mrNo;
                   },
                   Kept::Stored, 2});
  // A write to a connection that broke fails; it does not end the program unsaved.
  cases.push_back({"SIGPIPE, then SIGTERM", false,
                   [](Ending& run) {
                     SendToSelf(SIGPIPE);
                     QTimer::singleShot(50, [&run] {
                       run.ExpectStillEditing("after SIGPIPE");
                       SendToSelf(SIGTERM);
                     });
                   },
                   Unexpected, Kept::Typed, 0});
  // Requests without end, from the first one until the process has exited.
  cases.push_back({"a storm of signals", false,
                   [](Ending&) {
                     std::thread([] {
                       for (int i = 0;; ++i) {
                         SendToSelf(i % 3 == 0 ? SIGTERM : i % 3 == 1 ? SIGHUP : SIGINT);
                         ::usleep(200);
                       }
                     }).detach();
                   },
                   Unexpected, Kept::Typed, 0});
  ExpectEachEnds(cases);
}

// The session manager's leave to interact with the reader, as SaveForSession asks for it.
struct Leave {
  bool granted;
  std::function<bool()> Ask(Ending& run) const {
    return [this, &run] {
      run.Expect(!asked_, QStringLiteral("the leave asked for twice"));
      asked_ = true;
      return granted;
    };
  }
  mutable bool asked_ = false;
};

// The session's request to save, with what it must return (false: the logout is cancelled) and
// whether it asks for the leave.
void SessionSaves(Ending& run, const Leave& leave, bool goesOn, bool asksLeave) {
  leave.asked_ = false;
  run.Expect(Application->SaveForSession(leave.Ask(run)) == goesOn,
             goesOn ? QStringLiteral("the session's end cancelled")
                    : QStringLiteral("the session's end not cancelled"));
  run.Expect(leave.asked_ == asksLeave, leave.asked_ ? QStringLiteral("leave asked for")
                                                     : QStringLiteral("no leave asked for"));
}

const Leave kGranted{true};
const Leave kDenied{false};

// The session asks the program to save: at a checkpoint and before a logout alike, the window stays
// open on the reader's entry. The session then orders the end, which finds nothing pending, or the
// case ends the program otherwise.
TEST(ProgramEnd, TheSessionsRequestSavesAndTheWindowStays) {
  // Without the leave, then the reader's correction, then `ending`.
  const auto correctedThen = [](std::function<void(Ending&)> ending) {
    return [ending](Ending& run) {
      SessionSaves(run, kDenied, true, true);
      run.ExpectStillEditing("after the session's request");
      TypeInto(Form1->DBEdit4, kCorrected);
      ending(run);
    };
  };
  // Saves, then lets the session end the program once the window has been seen to stay.
  const auto saveThenEnd = [](const Leave& leave, bool asksLeave, Kept kept) {
    return [&leave, asksLeave, kept](Ending& run) {
      SessionSaves(run, leave, true, asksLeave);
      run.ExpectRunningOn(kept, "after the session's request");
      QTimer::singleShot(50, [&run, kept] {
        run.ExpectRunningOn(kept, "a while after the session's request");
        SessionOrdersEnd();
      });
    };
  };
  ExpectEachEnds({
      // Nothing to ask: the manager is not kept waiting for the reader.
      {"saved", false, saveThenEnd(kGranted, false, Kept::Typed), Unexpected, Kept::Typed, 0},
      // Without the leave the edit stays in its field unwritten, the logout goes on, and the
      // reader's next step asks about it with its reason; "Да" gives it up.
      {"refused, no leave", true,
       [](Ending& run) {
         SessionSaves(run, kDenied, true, true);
         run.ExpectStillEditing("after the session's request");
         run.Expect(run.StoredMeaning() == kStored, QStringLiteral("written without leave"));
         QTimer::singleShot(50, [&run] {
           run.ExpectStillEditing("a while after the session's request");
           run.dictionary->PressNavigator(nbNext);
           SessionOrdersEnd();
         });
       },
       [](Ending& run, int, const QString& text) {
         run.Expect(text.contains(QStringLiteral("нельзя")) && text.contains(kStepQuestion),
                    QStringLiteral("not the step's question about the refusal: ") + text);
         return mrYes;
       },
       Kept::Stored, 1},
      {"refused, given up", true, saveThenEnd(kGranted, true, Kept::Stored),
       [](Ending& run, int, const QString& text) {
         run.Expect(text.contains(kSessionQuestion), QStringLiteral("not the session's question"));
         return mrYes;
       },
       Kept::Stored, 1},
      // "Нет" cancels the session's end; the window's own close then ends the program on "Да".
      {"refused, kept", true,
       [](Ending& run) {
         SessionSaves(run, kGranted, false, true);
         run.ExpectStillEditing("after the session's end was cancelled");
         Form1->Close();
       },
       [](Ending&, int n, const QString&) { return n == 1 ? mrNo : mrYes; }, Kept::Stored, 2},
      // An order to end with an edit that saves: saved, nothing asked.
      {"ordered to end", false, [](Ending&) { SessionOrdersEnd(); }, Unexpected, Kept::Typed, 0},
      // Without the leave the refusal is not kept: the reader corrects the text, and whatever
      // saves next writes the correction, asking nothing.
      {"refused, no leave, corrected, then a step", true,
       correctedThen([](Ending& run) {
         run.dictionary->PressNavigator(nbNext);
         run.Expect(run.StoredMeaning() == kCorrected, QStringLiteral("the step wrote nothing"));
         SessionOrdersEnd();
       }),
       Unexpected, Kept::Corrected, 0},
      {"refused, no leave, corrected, then the reader's close", true,
       correctedThen([](Ending&) { Form1->Close(); }), Unexpected, Kept::Corrected, 0},
      {"refused, no leave, corrected, then the session's save", true,
       correctedThen([](Ending& run) {
         SessionSaves(run, kDenied, true, false);
         run.ExpectRunningOn(Kept::Corrected, "after the session's second request");
         SessionOrdersEnd();
       }),
       Unexpected, Kept::Corrected, 0},
      {"refused, no leave, corrected, then the session's end", true,
       correctedThen([](Ending&) { SessionOrdersEnd(); }), Unexpected, Kept::Corrected, 0},
      {"refused, no leave, corrected, then an exit under the program", true,
       correctedThen(ExitUnderTheProgram), Unexpected, Kept::Corrected, 0},
      // A field typed after the session's request is asked about with the refused one, and "Да"
      // drops both.
      {"refused, no leave, a second field typed, then a step", true,
       [](Ending& run) {
         SessionSaves(run, kDenied, true, true);
         TypeInto(Form1->DBEdit1, QStringLiteral("БОКА"));
         run.dictionary->PressNavigator(nbNext);
         SessionOrdersEnd();
       },
       [](Ending& run, int, const QString& text) {
         run.Expect(text.contains(kStepQuestion) &&
                        text.contains(QStringLiteral(
                            "«Да» — будут отброшены все значения, введённые в эту запись: "
                            "заголовок «БОКА», значение «бок лодки»; в базе данных ничего не "
                            "изменится.\n«Нет» — остаться на этой записи, изменения останутся в "
                            "полях.")),
                    QStringLiteral("not both values named: ") + text);
         return mrYes;
       },
       Kept::Stored, 1},
  });
}

// Another program corrects the entry while the reader's text is pending. The reader is asked
// before anything is written over the newer value; only after the reader's own "Нет" does the next
// save write the text, however it comes, as the question says. A question taken away by an ending
// is asked again by the close.
using Act = std::function<void(Ending&)>;
enum class Question { Step, Close, Session };

// One question of a run: which it must be, what comes while it stands, the reader's answer, and
// what comes a little after the answer.
struct Asked {
  Question which;
  Act whileItStands;
  int answer;
  Act after = nullptr;
  // Texts the question holds besides the question itself; {file} stands for the database's path.
  std::vector<QString> says = {};
};

struct ElsewhereCase {
  std::string name;
  Act start;  // after the change made elsewhere
  std::vector<Asked> asked;
  Kept kept;
};

Act Signal(int signal) {
  return [signal](Ending&) { ProcessSignal(signal); };
}
Act Send(int signal) {
  return [signal](Ending&) { SendToSelf(signal); };
}
// After the reader's "Нет": the program runs on with the text in its field, then is asked to end.
Act KeptThenSend(int signal) {
  return [signal](Ending& run) {
    run.ExpectStillEditing("after \"Нет\"");
    SendToSelf(signal);
  };
}
const Act kNothing = [](Ending&) {};
const Act kStep = [](Ending& run) { run.dictionary->PressNavigator(nbNext); };
const Act kSessionSavesWithLeave = [](Ending& run) { SessionSaves(run, kGranted, true, true); };
// The reader's "Нет" to the session's question cancels the logout.
const Act kSessionSavesKept = [](Ending& run) { SessionSaves(run, kGranted, false, true); };
// The session's request while a question stands leaves it to the reader: nothing is written and
// no leave is asked for.
const Act kSessionSavesWhileAsked = [](Ending& run) {
  SessionSaves(run, kGranted, true, false);
  run.Expect(run.StoredMeaning() == kElsewhere, QStringLiteral("written while the question stood"));
};
// Without leave nothing is asked nor written; the edit stays, and the reader's next step asks.
const Act kSessionSavesWithoutLeaveThenStep = [](Ending& run) {
  SessionSaves(run, kDenied, true, true);
  run.ExpectStillEditing("after the session's request without leave");
  kStep(run);
};
const Act kSessionOrdersEnd = [](Ending&) {
  SessionOrdersEnd();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
};
// Without leave, and then another field typed: still nothing written.
const Act kSessionSavesWithoutLeaveThenTypes = [](Ending& run) {
  SessionSaves(run, kDenied, true, true);
  run.Expect(run.StoredMeaning() == kElsewhere, QStringLiteral("written without leave"));
  TypeInto(Form1->DBEdit1, QStringLiteral("БОКА"));
};
Act Then(Act first, Act second) {
  return [first, second](Ending& run) {
    first(run);
    second(run);
  };
}
// The question about the change names every value typed, beside the value stored now, and "Да"
// drops both.
const std::vector<QString> kBothValuesNamed = {
    QStringLiteral("её изменили в базе данных {file}.\nЗаголовок: в базе теперь «БОК», в поле — "
                   "ваше «БОКА».\nЗначение: в базе теперь «сторона судна», в поле — ваше «бок "
                   "лодки»."),
    QStringLiteral("«Да» — будут отброшены все значения, введённые в эту запись: заголовок «БОКА», "
                   "значение «бок лодки»;"),
    QStringLiteral("изменения останутся в полях и при следующем сохранении будут записаны поверх "
                   "новых значений"),
};
const Act kReaderCloses = [](Ending& run) {
  run.ExpectStillEditing("after \"Нет\" at the close");
  Form1->Close();
};

EndCase FromRow(const ElsewhereCase& row) {
  return {row.name,
          false,
          [start = row.start](Ending& run) {
            run.ChangeElsewhere();
            start(run);
          },
          [asked = row.asked](Ending& run, int n, const QString& text) {
            if (n > static_cast<int>(asked.size())) {
              run.faults << QStringLiteral("asked again: ") + text;
              return mrYes;
            }
            const Asked& question = asked[n - 1];
            static const QString kAsks[] = {kStepQuestion, kCloseQuestion, kSessionQuestion};
            run.Expect(
                text.contains(QStringLiteral("её изменили в базе данных")) &&
                    text.contains(kAsks[static_cast<int>(question.which)]),
                QStringLiteral("question %1 is not the one about the change: ").arg(n) + text);
            // "Нет" promises the write over the newer value, once.
            run.Expect(text.count(QStringLiteral("«Нет» — ")) == 1 &&
                           text.contains(QStringLiteral("при следующем сохранении буд")) &&
                           text.contains(QStringLiteral("поверх нов")),
                       QStringLiteral("\"Нет\" does not say the text will be written: ") + text);
            for (QString says : question.says)
              run.Expect(text.contains(says.replace(
                             QStringLiteral("{file}"),
                             run.dictionary->Dir() + QStringLiteral("/slovar.mdb"))),
                         QStringLiteral("question %1 does not say %2: %3").arg(n).arg(says, text));
            question.whileItStands(run);
            if (question.after)
              QTimer::singleShot(50, [&run, after = question.after] { after(run); });
            return question.answer;
          },
          row.kept,
          static_cast<int>(row.asked.size())};
}

TEST(ProgramEnd, AChangeMadeElsewhereIsWrittenOverOnlyAfterTheReadersNo) {
  using enum Question;
  // The whole question, so that a reason that contradicts its answers fails.
  const QString kWholeStepQuestion = QStringLiteral(
      "Запись не сохранена: после того как она была прочитана, её изменили в базе данных {file}.\n"
      "Значение: в базе теперь «сторона судна», в поле — ваше «бок лодки».\n\n"
      "Продолжить без этого изменения?\n"
      "«Да» — изменение будет отброшено, в базе данных ничего не изменится.\n"
      "«Нет» — остаться на этой записи, изменение останется в поле и при следующем сохранении "
      "будет записано поверх нового значения.");
  // clang-format off
  const ElsewhereCase rows[] = {
      // An ending takes the step's question away; the close asks again.
      {"SIGTERM while the step asks", kStep, {{Step, Signal(SIGTERM), mrNo, nullptr, {kWholeStepQuestion}}, {Close, kNothing, mrYes}}, Kept::Elsewhere},
      {"SIGHUP while the step asks", kStep, {{Step, Signal(SIGHUP), mrNo}, {Close, kNothing, mrYes}}, Kept::Elsewhere},
      {"SIGINT while the step asks", kStep, {{Step, Signal(SIGINT), mrNo}, {Close, kNothing, mrYes}}, Kept::Elsewhere},
      {"SIGTERM while the step asks, then again", kStep, {{Step, Signal(SIGTERM), mrNo}, {Close, Signal(SIGTERM), mrNo}}, Kept::Elsewhere},
      {"SIGTERM while the step asks, kept at the close", kStep, {{Step, Signal(SIGTERM), mrNo}, {Close, kNothing, mrNo, kReaderCloses}}, Kept::Typed},
      // After the reader's "Нет" an ending's close writes the text, asking nothing.
      {"\"Нет\" to the step, then SIGTERM", kStep, {{Step, kNothing, mrNo, KeptThenSend(SIGTERM)}}, Kept::Typed},
      {"\"Нет\" to the step, then SIGHUP", kStep, {{Step, kNothing, mrNo, KeptThenSend(SIGHUP)}}, Kept::Typed},
      {"\"Нет\" to the step, then SIGINT", kStep, {{Step, kNothing, mrNo, KeptThenSend(SIGINT)}}, Kept::Typed},
      {"\"Нет\" to the step, then the session's order to end", kStep, {{Step, kNothing, mrNo, kSessionOrdersEnd}}, Kept::Typed},
      // The session while the step asks leaves the question to the reader, or takes it away.
      {"the session's save while the step asks", kStep, {{Step, kSessionSavesWhileAsked, mrYes, Send(SIGTERM)}}, Kept::Elsewhere},
      {"the session's order to end while the step asks", kStep, {{Step, kSessionOrdersEnd, mrNo}}, Kept::Elsewhere},
      // The session's own question; without leave the reader's next step asks.
      {"the session's save, given up", kSessionSavesWithLeave, {{Session, kNothing, mrYes, Send(SIGTERM)}}, Kept::Elsewhere},
      // An ending takes the session's question away: the logout is cancelled, the close asks.
      {"SIGTERM while the session asks", kSessionSavesKept, {{Session, Signal(SIGTERM), mrYes}, {Close, kNothing, mrYes}}, Kept::Elsewhere},
      {"the session's save, kept, then the reader's close", kSessionSavesKept, {{Session, kNothing, mrNo, kReaderCloses}}, Kept::Typed},
      {"the session's save without leave, then \"Нет\" to the step", kSessionSavesWithoutLeaveThenStep, {{Step, kNothing, mrNo, KeptThenSend(SIGTERM)}}, Kept::Typed},
      // Without leave, then more typed: nothing is written unasked, whatever comes, and the
      // question names every value.
      {"without leave, more typed, then a step", Then(kSessionSavesWithoutLeaveThenTypes, kStep), {{Step, kNothing, mrYes, Send(SIGTERM), kBothValuesNamed}}, Kept::Elsewhere},
      {"without leave, more typed, then SIGTERM", Then(kSessionSavesWithoutLeaveThenTypes, Send(SIGTERM)), {{Close, kNothing, mrYes, nullptr, kBothValuesNamed}}, Kept::Elsewhere},
      {"without leave, more typed, then the session's end", Then(kSessionSavesWithoutLeaveThenTypes, kSessionOrdersEnd), {}, Kept::Elsewhere},
      {"without leave, more typed, then an exit under the program", Then(kSessionSavesWithoutLeaveThenTypes, ExitUnderTheProgram), {}, Kept::Elsewhere},
  };
  // clang-format on
  std::vector<EndCase> cases;
  for (const ElsewhereCase& row : rows) cases.push_back(FromRow(row));
  ExpectEachEnds(cases);
}

}  // namespace
