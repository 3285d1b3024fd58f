// The built program under a virtual display of its own (Xvfb), its meaning field typed into with
// xdotool as a reader types, then ended from outside its window: by SIGTERM while a modal window
// stands, by SIGTERM twice while the database refuses the edit (the first brings the question box,
// the second ends the program without the edit), and by the loss of its display, which the
// toolkit answers by ending the process itself. Another program may correct the entry first and
// the reader step on, so that the step's question about the change stands when the end comes:
// nothing the question asked about is written. The database file is read afterwards.
#include <gtest/gtest.h>

#include <signal.h>

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <functional>
#include <memory>

#include "DictionaryFixture.h"
#include "platform/data/store/DataStore.h"

namespace {

const QString kStored = QStringLiteral("сторона");
// Typed after the stored meaning; Latin letters, which xdotool types on any keyboard layout.
const QString kTyped = QStringLiteral(" typed");
// What another program writes into the entry while the reader's text is pending.
const QString kElsewhere = QStringLiteral("сторона судна");

// An X server of its own, on the first free display; killed on destruction if it still runs.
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
  ~PrivateDisplay() {
    server_.kill();
    server_.waitForFinished();
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  bool Started() const { return name_.size() > 1; }
  const QString& Name() const { return name_; }
  // The server goes away as a crashed or ended X session's does.
  void Lose() {
    server_.terminate();
    server_.waitForFinished();
  }

 private:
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

bool WindowShown(const PrivateDisplay& display, const QString& title) {
  return !Xdo(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), title})
              .isEmpty();
}

struct EndCase {
  const char* name;
  bool refused;  // the database refuses every change of the entry
  // Another program corrects the entry, then the reader presses the navigator's "next": the
  // step's question about the change made elsewhere stands before the end.
  bool changedElsewhere;
  // Ends the program, which runs with the meaning typed into.
  std::function<void(QProcess& program, PrivateDisplay& display, const QString& window)> end;
  bool displayLost;
};

void Pause(int ms) {
  QThread::msleep(ms);
}

bool QuestionShown(const PrivateDisplay& display) {
  return WindowShown(display, QStringLiteral("^Tavrine$"));
}

TEST(ProgramEndUnderXvfb, WhatWasTypedIsSavedOrTheFileStaysAsItWas) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup installs them)";
  const auto terminate = [](QProcess& program) { ::kill(program.processId(), SIGTERM); };
  const auto terminateTwice = [&](QProcess& program, PrivateDisplay& display, const QString&) {
    terminate(program);
    Pause(1500);
    EXPECT_EQ(program.state(), QProcess::Running) << "ended without asking";
    EXPECT_TRUE(QuestionShown(display)) << "no question box at the close";
    terminate(program);
  };
  const EndCase cases[] = {
      {"SIGTERM over the reference window", false, false,
       [&](QProcess& program, PrivateDisplay& display, const QString& window) {
         // The menu item "Справочные материалы" opens the reference window, modal and untitled.
         Xdo(display, {"mousemove", "--window", window, "120", "10", "click", "1"});
         Pause(1000);
         EXPECT_TRUE(WindowShown(display, QStringLiteral("^ $"))) << "no reference window";
         terminate(program);
       },
       false},
      // The first SIGTERM brings the close's question; the second ends the program without the
      // edit.
      {"SIGTERM twice, the edit refused", true, false, terminateTwice, false},
      // The first SIGTERM takes the step's question away; the close asks again.
      {"SIGTERM twice while the step asks", false, true, terminateTwice, false},
      {"display lost", false, false,
       [](QProcess&, PrivateDisplay& display, const QString&) { display.Lose(); }, true},
      {"display lost, the edit refused", true, false,
       [](QProcess&, PrivateDisplay& display, const QString&) { display.Lose(); }, true},
      {"display lost while the step asks", false, true,
       [](QProcess&, PrivateDisplay& display, const QString&) { display.Lose(); }, true},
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
    program.start(QStringLiteral(TAVRINE_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString window =
        Xdo(display, {"search", "--sync", "--onlyvisible", "--name", "Словарь языка"})
            .section(u'\n', 0, 0);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
    Pause(1000);
    // Window coordinates, below the menu bar: the free area, which shows the entry fields, then
    // the end of the meaning field.
    Xdo(display, {"mousemove", "--window", window, "700", "480", "click", "1"});
    Pause(500);
    Xdo(display, {"mousemove", "--window", window, "300", "98", "click", "1"});
    Xdo(display, {"key", "End", "type", kTyped});
    // The keys reach the program through the X server; the end must come after them.
    Pause(1000);
    if (c.changedElsewhere) {
      dictionary.Exec(QStringLiteral("UPDATE bl SET Meaning = '%1' WHERE Word = 'БОК'").arg(kElsewhere));
      // The navigator's "next", below the context view.
      Xdo(display, {"mousemove", "--window", window, "252", "329", "click", "1"});
      Pause(1000);
      ASSERT_TRUE(QuestionShown(display)) << "the step asked nothing";
    }

    c.end(program, display, window);
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // The toolkit's own exit code on a lost display; the program's on a close.
    EXPECT_EQ(program.exitCode(), c.displayLost ? 1 : 0);
    const QString meaning =
        DataStore::Open(dictionary.Dir() + QStringLiteral("/slovar.mdb"), QString())
            ->Select(QStringLiteral("SELECT * FROM bl"))
            .rows.at(0)[4]
            .toString();
    EXPECT_EQ(meaning, c.changedElsewhere ? kElsewhere : c.refused ? kStored : kStored + kTyped);
  }
}

}  // namespace
