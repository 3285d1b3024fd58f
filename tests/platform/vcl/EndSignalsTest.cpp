// The signals that ask the program to end are taken at every run of the message loop in one
// process, also when something between two runs set one back to its default, which would end the
// program unsaved; a signal the process was started ignoring stays ignored. Each case runs in a
// process of its own, as the signals' handling is the process's.
#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/vcl/EndSignals.h"

namespace {

bool Ignored(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// Whether `signal`, raised while an instance lives, comes to it as a request; a signal left to its
// default action ends the process here instead.
bool ComesAsARequest(int signal) {
  int requests = 0;
  const EndSignals run([&requests] { ++requests; });
  ::raise(signal);
  QElapsedTimer waited;
  waited.start();
  while (requests == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents();
  return requests == 1;
}

[[noreturn]] void Exit(bool held, const char* fault) {
  if (!held) std::fputs(fault, stderr);
  std::exit(held ? 0 : 1);
}

TEST(EndSignals, AreTakenAtEveryRunAndAnIgnoredOneStaysIgnored) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    int setBack;  // set back to the default between the two runs
  };
  for (const Case& c : {Case{"SIGTERM", SIGTERM}, Case{"SIGHUP", SIGHUP}, Case{"SIGINT", SIGINT}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
          if (!ComesAsARequest(c.setBack)) Exit(false, "the first run did not take it\n");
          ::signal(c.setBack, SIG_DFL);
          Exit(ComesAsARequest(c.setBack), "the second run did not take it\n");
        },
        ::testing::ExitedWithCode(0), "");
  }
  // Started ignoring a hang-up, as under nohup: neither run takes it, the others are taken.
  EXPECT_EXIT(
      {
        for (const int signal : {SIGTERM, SIGINT}) ::signal(signal, SIG_DFL);
        ::signal(SIGHUP, SIG_IGN);
        if (!ComesAsARequest(SIGTERM) || !Ignored(SIGHUP)) Exit(false, "the first run\n");
        ::signal(SIGINT, SIG_DFL);
        Exit(ComesAsARequest(SIGINT) && Ignored(SIGHUP), "the second run\n");
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
