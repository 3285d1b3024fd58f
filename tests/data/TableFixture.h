// Helpers for the embedded-table tests: the shipped texts and small edits of them, so that a
// broken table differs from a good one in exactly the line under test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>

#include "data/EmbeddedTable.h"

inline QString ShippedText(const char* name) {
  return ReadEmbeddedTable(QStringLiteral(":/tables/") + QLatin1String(name), QLatin1String(name));
}

// The text with its line `lineNumber` (1-based, comments counted) replaced.
inline QString WithLine(const QString& text, int lineNumber, const QString& line) {
  QStringList lines = text.split(QLatin1Char('\n'));
  lines[lineNumber - 1] = line;
  return lines.join(QLatin1Char('\n'));
}

inline QString LineOf(const QString& text, int lineNumber) {
  return text.split(QLatin1Char('\n'))[lineNumber - 1];
}

// Runs the parse and checks that it refuses the text at the line with a rule containing
// `ruleFragment`.
inline void ExpectRefused(const std::function<void()>& parse, int line,
                          const QString& ruleFragment) {
  try {
    parse();
    ADD_FAILURE() << "accepted; expected line " << line << ": " << ruleFragment.toStdString();
  } catch (const EmbeddedTableError& e) {
    EXPECT_EQ(e.Line(), line) << e.what();
    EXPECT_TRUE(e.Rule().contains(ruleFragment)) << e.what();
    EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(e.Source())) << e.what();
  }
}
