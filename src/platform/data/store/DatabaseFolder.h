// The folder of an SQLite database file, held from the open of the file: when SQLite refuses a
// write because the file is no longer where it was or cannot be written, it tells what became of
// the folder and of the file since.
#pragma once

#include <QString>

// Why a write of the database file was refused, as far as the folder and the file tell.
struct WriteBlock {
  enum class Cause {
    Unknown,         // nothing found that explains the refusal
    FolderRemoved,   // the folder was removed, the file no longer in it
    FolderMoved,     // the folder was renamed or moved
    FileGone,        // the folder in place, no file at the file's path: moved or deleted
    FileReplaced,    // the folder in place, another file at the file's path
    FolderReadOnly,  // the folder refuses writes (the file's journal), the file takes them
    FileReadOnly,    // the file refuses writes, the folder takes them
    BothReadOnly,    // the file and the folder refuse writes
  };
  Cause cause = Cause::Unknown;
  // The folder is the program's working folder, or was when it was removed.
  bool workingFolder = false;
  // Where the folder was when the file was opened; for the removed working folder, where the
  // system remembers it (when it does).
  QString folder;
  // The file the path opened led to, when a link on the way made it another path; empty
  // otherwise. The folder is this file's: SQLite makes the journal beside it.
  QString realFile;
  // Where a renamed or moved folder is now; empty when the system cannot tell.
  QString folderNow;
};

// Whether a folder held open has been removed, from what the system says of it: `links`, its link
// count; `named`, where /proc/self/fd names it (empty when it cannot); `namedLeadsElsewhere`,
// whether that path now leads to nothing or to another folder.
bool HeldFolderRemoved(quint64 links, const QString& named, bool namedLeadsElsewhere);

class DatabaseFolder {
 public:
  // Holds the folder of the file `file` (an absolute path) leads to, through any link; holds
  // nothing when it cannot be opened.
  explicit DatabaseFolder(const QString& file);
  ~DatabaseFolder();
  DatabaseFolder(const DatabaseFolder&) = delete;
  DatabaseFolder& operator=(const DatabaseFolder&) = delete;

  // Why SQLite refused a write with the extended result code `code`: SQLITE_READONLY_DBMOVED (the
  // file is not at its path as it was) or SQLITE_READONLY_DIRECTORY (the file's journal could not
  // be made beside it). Unknown for any other code, and when the folder is not held.
  WriteBlock Explain(int code) const;

 private:
  QString file_;
  QString realFile_;
  QString folder_;
  int fd_ = -1;
};
