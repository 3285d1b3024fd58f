// Reads the tables of an Access (Jet 3 / Jet 4) file through libmdb and copies one table at a
// time into an SQLite database, keeping each column's kind (integers stay integers). libmdb runs
// in a child process (MdbProcess), so a damaged file cannot hang, crash or clutter the program.
#pragma once

#include <QString>
#include <memory>

struct sqlite3;
class MdbProcess;

class AccessReader {
 public:
  // Throws EDatabaseError when libmdb cannot read the file's catalog.
  explicit AccessReader(const QString& path);
  ~AccessReader();
  AccessReader(const AccessReader&) = delete;
  AccessReader& operator=(const AccessReader&) = delete;

  // The stored name of a user table, matched without regard to letter case; empty if none.
  QString FindTable(const QString& name) const;
  // Creates the table under its stored name in `db` and copies every row into it.
  void CopyTable(const QString& storedName, sqlite3* db);

 private:
  std::unique_ptr<MdbProcess> mdb_;
};
