// The program asked to end from outside its window while a typed meaning is pending: by a signal
// (the session's end, a hang-up, an interrupt) or by the desktop session's end. The window's close
// saves the edit; one the database refuses is asked about, and the program ends without it only on
// "Да", when asked to end again while the question stands, or when nobody may be asked; "Нет" keeps
// the program running with the edit. The database file is read afterwards on a connection of its
// own. Each run is a process of its own, as the program's end is the process's.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "DictionaryFixture.h"
#include "app/StartUp.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"
#include "platform/data/store/DataStore.h"

namespace {

const QString kStored = QStringLiteral("сторона");
const QString kTyped = QStringLiteral("бок лодки");

// What the case checks as it goes, and what the run found afterwards.
struct Ending {
  QStringList faults;
  int questions = 0;

  void Expect(bool holds, const QString& fault) {
    if (!holds) faults << fault;
  }
  // The program still runs, the typed meaning in its field, unsaved.
  void ExpectStillEditing(const QString& when) {
    Expect(Form1 && Form1->Visible() && !Application->Terminated() &&
               Form1->DBEdit4->Text() == kTyped && Form1->ADODataSet1->State() == dsEdit,
           QStringLiteral("%1: the program does not run on with the edit").arg(when));
  }
};

struct EndCase {
  const char* name;
  bool refused;  // the database refuses every change of the entry
  // Asks the program to end, once its first entry is on screen with the meaning typed over.
  std::function<void(Ending&)> end;
  // Answers the n-th question (1-based).
  std::function<int(Ending&, int n)> answer;
  bool saved;     // the file holds the typed meaning afterwards, else the stored one
  int questions;  // how many questions were asked
};

void SendToSelf(int signal) {
  ::kill(::getpid(), signal);
}

int Unexpected(Ending& run, int) {
  run.faults << QStringLiteral("a question was asked");
  return mrNo;
}

int Yes(Ending&, int) {
  return mrYes;
}

QString StoredMeaning(const DictionaryFixture& dictionary) {
  return DataStore::Open(dictionary.Dir() + QStringLiteral("/slovar.mdb"), QString())
      ->Select(QStringLiteral("SELECT * FROM bl"))
      .rows.at(0)[4]
      .toString();
}

// Runs the program on one entry, types over its meaning and lets the case end it; ends the process
// with 0 when everything the case expects held, else with 1 and what did not on standard error.
[[noreturn]] void TypeAndEnd(const EndCase& c) {
  // As a program started in the foreground has them: one started ignoring a signal keeps it so.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
  DictionaryFixture dictionary;
  dictionary.AddTable(QStringLiteral("bl"), {{"БОК", 41, "*бок", 1, kStored}});
  if (c.refused) dictionary.RefuseUpdates(QStringLiteral("bl"));
  Ending run;
  dictionary.script.OnQuestion = [&](const QString&) { return c.answer(run, ++run.questions); };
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

  run.Expect(exitCode == 0, QStringLiteral("exit code %1").arg(exitCode));
  const QString meaning = StoredMeaning(dictionary);
  run.Expect(meaning == (c.saved ? kTyped : kStored), QStringLiteral("stored: ") + meaning);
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
    const auto send = [signal](Ending&) { SendToSelf(signal); };
    cases.push_back({name, false, send, Unexpected, true, 0});
    cases.push_back({name, true, send, Yes, false, 1});
  }
  // "Нет" keeps the program running with the edit. Asked to end again, it asks again; asked once
  // more while that question stands, it ends without the edit whatever the reader would answer.
  cases.push_back({"SIGTERM, kept, then repeated while asked", true,
                   [](Ending&) { SendToSelf(SIGTERM); },
                   [](Ending& run, int n) {
                     if (n == 1) {
                       QTimer::singleShot(50, [&run] {
                         run.ExpectStillEditing("after \"Нет\"");
                         SendToSelf(SIGTERM);
                       });
                     } else {
                       ::raise(SIGTERM);
                       for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
                     }
                     return mrNo;
                   },
                   false, 2});
  // A write to a connection that broke fails; it does not end the program unsaved.
  cases.push_back({"SIGPIPE, then SIGTERM", false,
                   [](Ending& run) {
                     SendToSelf(SIGPIPE);
                     QTimer::singleShot(50, [&run] {
                       run.ExpectStillEditing("after SIGPIPE");
                       SendToSelf(SIGTERM);
                     });
                   },
                   Unexpected, true, 0});
  ExpectEachEnds(cases);
}

// The session manager's leave to interact with the reader, as EndSession asks for it.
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

TEST(ProgramEnd, TheSessionsEndClosesTheWindowAskingOnlyWithTheManagersLeave) {
  static const Leave granted{true};
  static const Leave denied{false};
  const auto endSession = [](const Leave& leave, bool ends, bool asksLeave) {
    return [&leave, ends, asksLeave](Ending& run) {
      run.Expect(Application->EndSession(leave.Ask(run)) == ends,
                 ends ? QStringLiteral("the session's end cancelled")
                      : QStringLiteral("the session's end not cancelled"));
      run.Expect(leave.asked_ == asksLeave, leave.asked_ ? QStringLiteral("leave asked for")
                                                         : QStringLiteral("no leave asked for"));
      if (ends) return;
      run.ExpectStillEditing("after the session's end was cancelled");
      Form1->Close();
    };
  };
  ExpectEachEnds({
      // Nothing to ask: the manager is not kept waiting for the reader.
      {"saved", false, endSession(granted, true, false), Unexpected, true, 0},
      {"refused, no leave", true, endSession(denied, true, true), Unexpected, false, 0},
      // "Нет" cancels the session's end; the window's own close then ends the program on "Да".
      {"refused, kept", true, endSession(granted, false, true),
       [](Ending&, int n) { return n == 1 ? mrNo : mrYes; }, false, 2},
  });
}

}  // namespace
