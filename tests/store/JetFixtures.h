// The real Access files of the shared fixtures folder (TAVRINE_SHARED_FIXTURES/jet).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>

// Gives an empty string both when TAVRINE_SHARED_FIXTURES is unset and when jet/name is missing
// under it, so a caller cannot tell the two apart.
inline QString JetFixture(const QString& name) {
  const QString root = qEnvironmentVariable("TAVRINE_SHARED_FIXTURES");
  if (root.isEmpty()) return {};
  const QString path = QDir(root).filePath(QStringLiteral("jet/") + name);
  return QFileInfo::exists(path) ? path : QString();
}

// The name must be a string literal, because it is joined into the skip message by literal
// concatenation.
#define REQUIRE_JET_FIXTURE(var, name)                                \
  const QString var = JetFixture(name);                               \
  if (var.isEmpty())                                                  \
    GTEST_SKIP() << "Access fixture " name                            \
                    " not found: set TAVRINE_SHARED_FIXTURES to the " \
                    "shared fixtures folder (it holds jet/" name ")";
