#include "SampleDataSet.h"

#include <gtest/gtest.h>

#include "SampleGenerator.h"

SampleDatabaseReader::SampleDatabaseReader(const QString& path) {
  if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    ADD_FAILURE() << "cannot open " << path.toStdString();
}

SampleDatabaseReader::~SampleDatabaseReader() {
  sqlite3_close(db_);
}

bool SampleDatabaseReader::Prepares(const QString& sql) const {
  sqlite3_stmt* stmt = nullptr;
  const bool ok =
      sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK;
  sqlite3_finalize(stmt);
  return ok;
}

QueryRows SampleDatabaseReader::Query(const QString& sql) const {
  QueryRows rows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_);
    return rows;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    QVariantList row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_NULL:
          row.append(QVariant());
          break;
        case SQLITE_INTEGER:
          row.append(QVariant(sqlite3_column_int64(stmt, c)));
          break;
        default:
          row.append(
              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
      }
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  return rows;
}

const QString& SampleFolder() {
  static QTemporaryDir dir;
  static const QString folder = [] {
    MakeSample({dir.path(), 1});
    return dir.path();
  }();
  return folder;
}
