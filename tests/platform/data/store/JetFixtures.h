// The real Access files of the shared fixtures folder (TAVRINE_SHARED_FIXTURES/jet).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>

inline QString JetFixture(const QString& name) {
  const QString root = qEnvironmentVariable("TAVRINE_SHARED_FIXTURES");
  if (root.isEmpty()) return {};
  const QString path = QDir(root).filePath(QStringLiteral("jet/") + name);
  return QFileInfo::exists(path) ? path : QString();
}

// Under continuous integration (CI=true) the Access tests must run: a missing fixture fails
// the test there, and only skips it on a developer's machine.
inline bool UnderContinuousIntegration() {
  return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

#define REQUIRE_JET_FIXTURE(var, name)                                                  \
  const QString var = JetFixture(name);                                                 \
  if (var.isEmpty()) {                                                                  \
    if (UnderContinuousIntegration())                                                   \
      FAIL() << "Access fixture " name " not found under CI: TAVRINE_SHARED_FIXTURES (" \
             << qEnvironmentVariable("TAVRINE_SHARED_FIXTURES").toStdString()           \
             << ") must hold jet/" name;                                                \
    GTEST_SKIP() << "Access fixture " name                                              \
                    " not found: set TAVRINE_SHARED_FIXTURES to the "                   \
                    "shared fixtures folder (it holds jet/" name ")";                   \
  }
