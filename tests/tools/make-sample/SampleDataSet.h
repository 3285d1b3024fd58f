// A sample data set made once per test program, and a small reader of its SQLite file.
#pragma once

#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <vector>

// Rows of a query as lists of values (text, integer or null), in column order.
using QueryRows = std::vector<QVariantList>;

class SampleDatabaseReader {
 public:
  explicit SampleDatabaseReader(const QString& path);
  ~SampleDatabaseReader();
  SampleDatabaseReader(const SampleDatabaseReader&) = delete;
  SampleDatabaseReader& operator=(const SampleDatabaseReader&) = delete;

  // Runs the statement; an SQL error fails the current test and gives no rows.
  QueryRows Query(const QString& sql) const;
  bool Prepares(const QString& sql) const;

 private:
  sqlite3* db_ = nullptr;
};

// The folder of the scale-1 sample data set, made on first use.
const QString& SampleFolder();
