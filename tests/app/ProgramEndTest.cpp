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
#include "platform/data/store/DataStore.h"

namespace {

const QString kStored = QStringLiteral("сторона");
const QString kTyped = QStringLiteral("бок лодки");
// What another program writes into the entry while the reader's text is pending.
const QString kElsewhere = QStringLiteral("сторона судна");

// What the file holds for the entry's meaning once the program has ended.
enum class Kept { Stored, Typed, Elsewhere };

QString KeptText(Kept kept) {
  switch (kept) {
    case Kept::Stored:
      return kStored;
    case Kept::Typed:
      return kTyped;
    case Kept::Elsewhere:
      return kElsewhere;
  }
  return {};
}

QString StoredMeaning(const QString& dir) {
  return DataStore::Open(dir + QStringLiteral("/slovar.mdb"), QString())
      ->Select(QStringLiteral("SELECT * FROM bl"))
      .rows.at(0)[4]
      .toString();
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
    Expect(StoredMeaning(dictionary->Dir()) == KeptText(kept),
           QStringLiteral("%1: the file holds %2").arg(when, StoredMeaning(dictionary->Dir())));
  }
  // Another program corrects the entry, then the reader steps to the next: the step's question
  // about the change made elsewhere stands.
  void ChangeElsewhereAndStep() const {
    dictionary->Exec(QStringLiteral("UPDATE bl SET Meaning = '%1' WHERE Word = 'БОК'").arg(kElsewhere));
    dictionary->PressNavigator(nbNext);
  }
};

struct EndCase {
  std::string name;
  bool refused;  // the database refuses every change of the entry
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

// The question names the change made elsewhere and asks about `what`.
void ExpectAskedAboutTheChange(Ending& run, const QString& text, const QString& what) {
  run.Expect(text.contains(QStringLiteral("её изменили в базе данных")) && text.contains(what),
             QStringLiteral("not the question about the change made elsewhere: ") + text);
}
const QString kStepQuestion = QStringLiteral("Продолжить без этого изменения?");
const QString kCloseQuestion = QStringLiteral("Закрыть программу без этого изменения?");
const QString kSessionQuestion = QStringLiteral("Сеанс работы просит программу сохранить данные");

// Runs the program on two entries, types over the first one's meaning and lets the case end it;
// signals then come after the window's close. Ends the process with 0 when everything the case
// expects held, else with 1 and what did not on standard error.
[[noreturn]] void TypeAndEnd(const EndCase& c) {
  // As a program started in the foreground has them: one started ignoring a signal keeps it so.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) ::signal(signal, SIG_DFL);
  DictionaryFixture dictionary;
  dictionary.AddTable(QStringLiteral("bl"), {{"БОК", 41, "*бок", 1, kStored},
                                             {"БОР", 42, "*бор", 1, QStringLiteral("лес")}});
  if (c.refused) dictionary.RefuseUpdates(QStringLiteral("bl"));
  Ending run;
  run.dictionary = &dictionary;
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
  const QString meaning = StoredMeaning(dictionary.Dir());
  run.Expect(meaning == KeptText(c.kept), QStringLiteral("stored: ") + meaning);
  run.Expect(run.questions == c.questions, QStringLiteral("%1 questions").arg(run.questions));
  for (const TMessageRecord& message : dictionary.script.Messages)
    run.Expect(message.Kind == TMessageKind::Question,
               QStringLiteral("a message: ") + message.Text);
  for (const QString& fault : run.faults) std::fprintf(stderr, "%s\n", qPrintable(fault));
  std::fflush(stderr);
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
    // The step's question is taken away unanswered, whatever the reader would have answered; the
    // close asks again, naming the change made elsewhere, and "Да" keeps the other program's text.
    cases.push_back({std::string(name) + " while a step asks about a change made elsewhere", false,
                     [](Ending& run) { run.ChangeElsewhereAndStep(); },
                     [sent](Ending& run, int n, const QString& text) {
                       ExpectAskedAboutTheChange(run, text, n == 1 ? kStepQuestion : kCloseQuestion);
                       if (n == 1) ProcessSignal(sent);
                       return n == 1 ? mrNo : mrYes;
                     },
                     Kept::Elsewhere, 2});
  }
  // A second request while the close asks ends the program without the edit.
  cases.push_back({"SIGTERM while a step asks about a change made elsewhere, then again", false,
                   [](Ending& run) { run.ChangeElsewhereAndStep(); },
                   [](Ending& run, int n, const QString& text) {
                     ExpectAskedAboutTheChange(run, text, n == 1 ? kStepQuestion : kCloseQuestion);
                     ProcessSignal(SIGTERM);
                     return mrNo;
                   },
                   Kept::Elsewhere, 2});
  // The reader's own "Нет" at the close keeps the text; the reader's own close then writes it over
  // the newer one, as the question said.
  cases.push_back({"SIGTERM while a step asks about a change made elsewhere, kept", false,
                   [](Ending& run) { run.ChangeElsewhereAndStep(); },
                   [](Ending& run, int n, const QString& text) {
                     if (n == 1) ProcessSignal(SIGTERM);
                     if (n == 2)
                       QTimer::singleShot(50, [&run] {
                         run.ExpectStillEditing("after \"Нет\" at the close");
                         Form1->Close();
                       });
                     if (n == 3) run.faults << QStringLiteral("asked again: ") + text;
                     return mrNo;
                   },
                   Kept::Typed, 2});
  // A refused edit is asked about again at the close, with the same reason.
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

// The session asks the program to save: at a checkpoint and before a logout alike, the window stays
// open on the reader's entry. The session then orders the end, which finds nothing pending, or the
// case ends the program otherwise.
TEST(ProgramEnd, TheSessionsRequestSavesAndTheWindowStays) {
  static const Leave granted{true};
  static const Leave denied{false};
  // The session's request to save, with what it must return and whether it asks for the leave.
  const auto save = [](Ending& run, const Leave& leave, bool goesOn, bool asksLeave) {
    run.Expect(Application->SaveForSession(leave.Ask(run)) == goesOn,
               goesOn ? QStringLiteral("the session's end cancelled")
                      : QStringLiteral("the session's end not cancelled"));
    run.Expect(leave.asked_ == asksLeave, leave.asked_ ? QStringLiteral("leave asked for")
                                                       : QStringLiteral("no leave asked for"));
  };
  // Saves, then lets the session end the program once the window has been seen to stay.
  const auto saveThenEnd = [save](const Leave& leave, bool asksLeave, Kept kept) {
    return [save, &leave, asksLeave, kept](Ending& run) {
      save(run, leave, true, asksLeave);
      run.ExpectRunningOn(kept, "after the session's request");
      QTimer::singleShot(50, [&run, kept] {
        run.ExpectRunningOn(kept, "a while after the session's request");
        SessionOrdersEnd();
      });
    };
  };
  ExpectEachEnds({
      // Nothing to ask: the manager is not kept waiting for the reader.
      {"saved", false, saveThenEnd(granted, false, Kept::Typed), Unexpected, Kept::Typed, 0},
      {"refused, no leave", true, saveThenEnd(denied, true, Kept::Stored), Unexpected,
       Kept::Stored, 0},
      {"refused, given up", true, saveThenEnd(granted, true, Kept::Stored),
       [](Ending& run, int, const QString& text) {
         run.Expect(text.contains(kSessionQuestion), QStringLiteral("not the session's question"));
         return mrYes;
       },
       Kept::Stored, 1},
      // "Нет" cancels the session's end; the window's own close then ends the program on "Да".
      {"refused, kept", true,
       [save](Ending& run) {
         save(run, granted, false, true);
         run.ExpectStillEditing("after the session's end was cancelled");
         Form1->Close();
       },
       [](Ending&, int n, const QString&) { return n == 1 ? mrNo : mrYes; }, Kept::Stored, 2},
      {"changed elsewhere, given up", false,
       [save](Ending& run) {
         run.dictionary->Exec(
             QStringLiteral("UPDATE bl SET Meaning = '%1' WHERE Word = 'БОК'").arg(kElsewhere));
         save(run, granted, true, true);
         run.ExpectRunningOn(Kept::Elsewhere, "after the session's request");
         SendToSelf(SIGTERM);
       },
       [](Ending& run, int, const QString& text) {
         ExpectAskedAboutTheChange(run, text, kSessionQuestion);
         return mrYes;
       },
       Kept::Elsewhere, 1},
      // A request that finds a step's question standing leaves it to the reader; the reader's
      // "Да" then gives the edit up.
      {"while a step asks", false, [](Ending& run) { run.ChangeElsewhereAndStep(); },
       [save](Ending& run, int n, const QString&) {
         if (n == 1) {
           save(run, granted, true, false);
           run.Expect(StoredMeaning(run.dictionary->Dir()) == kElsewhere,
                      QStringLiteral("written while the step asked"));
           QTimer::singleShot(50, [] { SendToSelf(SIGTERM); });
         }
         return mrYes;
       },
       Kept::Elsewhere, 1},
      // The session's order to end while a step asks: the question goes unanswered, and with no
      // leave to ask the close leaves the edit unwritten.
      {"ordered to end while a step asks", false,
       [](Ending& run) { run.ChangeElsewhereAndStep(); },
       [](Ending&, int, const QString&) {
         SessionOrdersEnd();
         for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
         return mrNo;
       },
       Kept::Elsewhere, 1},
      // An order to end with an edit that saves: saved, nothing asked.
      {"ordered to end", false, [](Ending&) { SessionOrdersEnd(); }, Unexpected, Kept::Typed, 0},
  });
}

}  // namespace
