// The built program under a virtual display of its own (Xvfb), its meaning field typed into with
// xdotool as a reader types, then ended from outside its window: by SIGTERM while a modal window
// stands, by SIGTERM twice while the database refuses the edit (the first brings the question box,
// the second ends the program without the edit), and by the loss of its display, which the
// toolkit answers by ending the process itself. Another program may correct the entry first and
// the reader step on, so that the step's question about the change stands when the end comes:
// nothing the question asked about is written, and a SIGTERM takes the step's question away for
// the close's own. Or the reader answers the step's question "Нет" with the Return key (the box's
// default button): the typed text stays in its field, and the save at the end writes it over the
// other program's. The test waits for what the display shows (a window of the program appearing,
// going away or taking the input focus) and for the process to end, each within a deadline; the
// database file is read afterwards.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDeadlineTimer>
#include <QLayout>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <string>

#include "DictionaryFixture.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/Menus.h"

namespace {

const QString kStored = QStringLiteral("сторона");
// Typed after the stored meaning; Latin letters, which xdotool types on any keyboard layout.
const QString kTyped = QStringLiteral(" typed");
// What another program writes into the entry while the reader's text is pending.
const QString kElsewhere = QStringLiteral("сторона судна");

// How long the program may take for anything the test waits for, and how often the test looks.
constexpr int kDeadlineMs = 15000;
constexpr int kPollMs = 20;

// An X server of its own. With -displayfd it takes the first display free at its start itself and
// writes no lock file, so a server killed before it (here or beside) cannot keep it from starting.
// Ended with SIGTERM, so that it removes its socket as it goes; killed only when it has not ended
// by the deadline.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(10000))
      number += server_.readAllStandardOutput();
    name_ = u':' + QString::fromLatin1(number.trimmed());
  }
  ~PrivateDisplay() { End(); }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  bool Started() const { return name_.size() > 1; }
  const QString& Name() const { return name_; }
  // The server goes away as a crashed or ended X session's does.
  void Lose() { End(); }

 private:
  void End() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (server_.waitForFinished(kDeadlineMs)) return;
    server_.kill();
    server_.waitForFinished();
  }

  QProcess server_;
  QString name_;
};

// xdotool on the display; its standard output, trimmed.
QString Xdo(const PrivateDisplay& display, const QStringList& arguments) {
  QProcess xdo;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display.Name());
  xdo.setProcessEnvironment(environment);
  xdo.start(QStringLiteral("xdotool"), arguments);
  xdo.waitForFinished(30000);
  return QString::fromUtf8(xdo.readAllStandardOutput()).trimmed();
}

// The program as the test drives it.
struct Running {
  QProcess& program;
  PrivateDisplay& display;
  QString window;  // the main window's X id
  // The X id of the step's question box while it stands, else empty.
  QString stepBox;

  // The program's visible windows whose name matches the regular expression `name`, by X id.
  QStringList Windows(const QString& name = QStringLiteral(".*")) const {
    return Xdo(display, {"search", "--all", "--onlyvisible", "--pid",
                         QString::number(program.processId()), "--name", name})
        .split(u'\n', Qt::SkipEmptyParts);
  }

  // Looks until `holds` is true; false once the deadline passes or the program has ended, which
  // is told with its exit.
  bool Eventually(const std::function<bool()>& holds) {
    const QDeadlineTimer deadline(kDeadlineMs);
    while (!holds()) {
      if (program.state() == QProcess::NotRunning) {
        ADD_FAILURE() << "the program ended while the test waited: "
                      << (program.exitStatus() == QProcess::CrashExit
                              ? std::string("it crashed")
                              : "exit code " + std::to_string(program.exitCode()));
        return false;
      }
      if (deadline.hasExpired()) return false;
      program.waitForFinished(kPollMs);
    }
    return true;
  }

  // A visible window of the program named after `name` and not among `before`; empty when none
  // comes. A new box has a new X id, whatever its title.
  QString AwaitNewWindow(const QStringList& before, const QString& name = QStringLiteral(".*")) {
    QString found;
    Eventually([&] {
      for (const QString& id : Windows(name))
        if (!before.contains(id)) found = id;
      return !found.isEmpty();
    });
    return found;
  }

  bool AwaitGone(const QString& id) {
    return Eventually([&] { return !Windows().contains(id); });
  }

  // The X server gives keys to the window with the input focus: without a window manager the
  // program (its toolkit) asks for it for each window it shows, once the window is mapped.
  bool AwaitFocus(const QString& id) {
    return Eventually([&] { return Xdo(display, {"getwindowfocus"}) == id; });
  }

  bool Ended() {
    return program.state() == QProcess::NotRunning || program.waitForFinished(kDeadlineMs);
  }
};

// The meaning field's context menu, opened with a right click and closed with Escape. The X server
// hands the program its input in order, and the program handles it in order, so once the menu has
// come the program has taken every key and click sent before; a step still running (or waiting on
// a box of its own) would not open it.
void AwaitInputTaken(Running& run) {
  const QStringList before = run.Windows();
  Xdo(run.display, {"mousemove", "--window", run.window, "300", "98", "click", "3"});
  const QString menu = run.AwaitNewWindow(before);
  ASSERT_FALSE(menu.isEmpty()) << "no context menu: the program does not take input";
  Xdo(run.display, {"key", "Escape"});
  ASSERT_TRUE(run.AwaitGone(menu)) << "the context menu stayed after Escape";
}

// Where the main window's menu bar shows "Справочные материалы", in window coordinates: the
// program's main window made in this process, and its menu bar laid out as the program lays it out
// (the width of "Помощь" before it follows the window's font). The font is set in pixels and the
// style is the toolkit's default on either platform, so the place is the one the program's window
// has under Xvfb.
QPoint ReferenceListsItem() {
  DictionaryFixture dictionary;
  TForm1* form = dictionary.CreateWindows();
  form->Widget()->layout()->activate();
  QMenuBar* bar = form->MainMenu1->MenuBar();
  return bar->mapTo(form->Widget(), bar->actionGeometry(form->N1->Action()).center());
}

// What stands before the end.
enum class Step {
  None,
  // Another program has corrected the entry and the reader has pressed the navigator's "next":
  // the step's question about the change made elsewhere stands.
  Asking,
  // ... and the reader has answered it "Нет", keeping the typed text; the program runs on.
  AnsweredNo,
};

struct EndCase {
  const char* name;
  bool refused;  // the database refuses every change of the entry
  Step step;
  // Ends the program, which runs with the meaning typed into.
  std::function<void(Running&)> end;
  bool displayLost;
  QString stored;  // the entry's meaning in the file afterwards
};

TEST(ProgramEndUnderXvfb, WhatWasTypedIsSavedOrTheFileStaysAsItWas) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup installs them)";
  const auto terminate = [](Running& run) { ::kill(run.program.processId(), SIGTERM); };
  const auto terminateTwice = [&](Running& run) {
    const QStringList before = run.Windows();
    terminate(run);
    // The close's question is a box of its own, which comes after the step's is taken away.
    const QString closeBox = run.AwaitNewWindow(before, QStringLiteral("^Tavrine$"));
    ASSERT_FALSE(closeBox.isEmpty()) << "no question box at the close";
    if (!run.stepBox.isEmpty()) {
      EXPECT_FALSE(run.Windows().contains(run.stepBox)) << "the step's question stays";
    }
    terminate(run);
  };
  const auto lose = [](Running& run) { run.display.Lose(); };
  const QPoint referenceItem = ReferenceListsItem();
  const EndCase cases[] = {
      {"SIGTERM over the reference window", false, Step::None,
       [&](Running& run) {
         const QStringList before = run.Windows();
         // The menu item "Справочные материалы" opens the reference window, modal and untitled.
         Xdo(run.display, {"mousemove", "--window", run.window, QString::number(referenceItem.x()),
                           QString::number(referenceItem.y()), "click", "1"});
         ASSERT_FALSE(run.AwaitNewWindow(before, QStringLiteral("^ $")).isEmpty())
             << "no reference window";
         terminate(run);
       },
       false, kStored + kTyped},
      // The first SIGTERM brings the close's question; the second ends the program without the
      // edit.
      {"SIGTERM twice, the edit refused", true, Step::None, terminateTwice, false, kStored},
      // The first SIGTERM takes the step's question away; the close asks again.
      {"SIGTERM twice while the step asks", false, Step::Asking, terminateTwice, false, kElsewhere},
      // The step has taken the other program's entry as read: the close saves the text without
      // asking.
      {"SIGTERM after the step's «Нет»", false, Step::AnsweredNo, terminate, false,
       kStored + kTyped},
      {"display lost", false, Step::None, lose, true, kStored + kTyped},
      {"display lost, the edit refused", true, Step::None, lose, true, kStored},
      {"display lost while the step asks", false, Step::Asking, lose, true, kElsewhere},
      // "Нет" said the text stays and the next save writes it: the save at the end is that one.
      {"display lost after the step's «Нет»", false, Step::AnsweredNo, lose, true,
       kStored + kTyped},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    DictionaryFixture dictionary;
    dictionary.AddTable(QStringLiteral("bl"), {{"БОК", 41, "*бок", 1, kStored},
                                               {"БОР", 42, "*бор", 1, QStringLiteral("лес")}});
    if (c.refused) dictionary.RefuseUpdates(QStringLiteral("bl"));
    PrivateDisplay display;
    ASSERT_TRUE(display.Started());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.Name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dictionary.Dir());
    // What the program or its toolkit says goes to the test's output, for a failure's reader.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TAVRINE_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    Running run{program, display, {}, {}};
    run.window = run.AwaitNewWindow({}, QStringLiteral("^Словарь языка"));
    ASSERT_FALSE(run.window.isEmpty()) << "the main window did not appear";
    ASSERT_TRUE(run.AwaitFocus(run.window)) << "the main window did not take the input focus";
    // Window coordinates, below the menu bar: the free area, which shows the entry fields, then
    // the end of the meaning field.
    Xdo(display, {"mousemove", "--window", run.window, "700", "480", "click", "1", "mousemove",
                  "--window", run.window, "300", "98", "click", "1", "key", "End", "type", kTyped});
    // The end must come after the keys.
    ASSERT_NO_FATAL_FAILURE(AwaitInputTaken(run));
    if (c.step != Step::None) {
      dictionary.ChangeElsewhere(QStringLiteral("bl"), QStringLiteral("БОК"),
                                 QStringLiteral("Meaning"), kElsewhere);
      const QStringList before = run.Windows();
      // The navigator's "next", below the context view.
      Xdo(display, {"mousemove", "--window", run.window, "252", "329", "click", "1"});
      run.stepBox = run.AwaitNewWindow(before, QStringLiteral("^Tavrine$"));
      ASSERT_FALSE(run.stepBox.isEmpty()) << "the step asked nothing";
      if (c.step == Step::AnsweredNo) {
        ASSERT_TRUE(run.AwaitFocus(run.stepBox)) << "the question box did not take the focus";
        Xdo(display, {"key", "Return"});
        ASSERT_TRUE(run.AwaitGone(run.stepBox)) << "Return did not answer the question";
        run.stepBox.clear();
        // The step has ended on the entry; the program runs on.
        ASSERT_NO_FATAL_FAILURE(AwaitInputTaken(run));
      }
    }

    ASSERT_NO_FATAL_FAILURE(c.end(run));
    ASSERT_TRUE(run.Ended()) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // The toolkit's own exit code on a lost display; the program's on a close.
    EXPECT_EQ(program.exitCode(), c.displayLost ? 1 : 0);
    EXPECT_EQ(
        dictionary.Stored(QStringLiteral("bl"), QStringLiteral("БОК"), QStringLiteral("Meaning")),
        c.stored);
  }
}

}  // namespace
