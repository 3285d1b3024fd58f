#include "platform/data/store/DatabaseFolder.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/rtl/FileIo.h"

namespace {

bool SameNode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the process, as the user it acts for now, may write the file or make files in the folder
// of that path.
bool MayWrite(const QString& path) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// Where the folder held by `fd` is now, as the system names it; empty when it cannot tell.
QString PathOf(int fd) {
  char target[4096];
  const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
  const ssize_t size = ::readlink(link.constData(), target, sizeof target);
  if (size <= 0 || size == static_cast<ssize_t>(sizeof target)) return {};
  return QFile::decodeName(QByteArray(target, size));
}

// Whether `path` is known to lead to nothing or to another node than `held`; a path that cannot be
// looked into (no right to search a folder on the way) is not.
bool LeadsElsewhere(const QString& path, const struct stat& held) {
  struct stat there {};
  if (::stat(QFile::encodeName(path).constData(), &there) != 0)
    return errno == ENOENT || errno == ENOTDIR;
  return !SameNode(there, held);
}

// What the system puts after the path it remembers for a removed folder.
constexpr QLatin1String kRemovedMark(" (deleted)");

}  // namespace

// A folder whose link count has dropped to 0 is removed. The count is not enough: on overlayfs a
// removed folder of the lower layer keeps its count. The kernel marks every removed folder the
// same way, on every file system: it names it by the path it had with " (deleted)" after it (and
// getcwd refuses its path, should it be the working folder). A folder that is there may have a
// name ending so; then that name, mark and all, leads to the folder itself, while a removed
// folder is reached by no path.
bool HeldFolderRemoved(quint64 links, const QString& named, bool namedLeadsElsewhere) {
  return links == 0 || (named.endsWith(kRemovedMark) && namedLeadsElsewhere);
}

// SQLite writes the file the path leads to, through links, and makes its journal beside it: that
// file's folder is held, and its path looked at.
DatabaseFolder::DatabaseFolder(const QString& file)
    : file_(file), realFile_(QFileInfo(file).canonicalFilePath()) {
  if (realFile_.isEmpty()) realFile_ = file_;
  folder_ = QFileInfo(realFile_).absolutePath();
  // O_PATH opens the folder without reading it: nothing but reaching it is needed.
  fd_ = ::open(QFile::encodeName(folder_).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

DatabaseFolder::~DatabaseFolder() {
  if (fd_ >= 0) ::close(fd_);
}

// SQLite says the file moved when its path leads to no file or to another one than it opened;
// whether the folder, held here, is gone or elsewhere or in place tells which happened. Once the
// folder is gone, nothing tells whether the file went with it or was moved out first and is
// still elsewhere. It says the folder refused the journal when the journal could not be created
// there; what the file and the folder let this user do tells which of them refuses.
WriteBlock DatabaseFolder::Explain(int code) const {
  using Cause = WriteBlock::Cause;
  WriteBlock block;
  block.folder = folder_;
  if (realFile_ != file_) block.realFile = realFile_;
  struct stat held {};
  if (fd_ < 0 || ::fstat(fd_, &held) != 0) return block;
  // The working folder stays the same folder when it is renamed, moved or removed.
  struct stat working {};
  block.workingFolder = ::stat(".", &working) == 0 && SameNode(working, held);

  if (code == SQLITE_READONLY_DBMOVED) {
    const QString named = PathOf(fd_);
    if (HeldFolderRemoved(held.st_nlink, named, LeadsElsewhere(named, held))) {
      block.cause = Cause::FolderRemoved;
      const QString was = block.workingFolder ? RemovedWorkingFolderPath() : QString();
      if (!was.isEmpty()) block.folder = was;
      return block;
    }
    struct stat there {};
    if (::stat(QFile::encodeName(folder_).constData(), &there) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) {
        block.cause = Cause::FolderMoved;
        block.folderNow = named;
      }
      return block;
    }
    if (!SameNode(there, held)) {
      block.cause = Cause::FolderMoved;
      block.folderNow = named;
      return block;
    }
    if (::stat(QFile::encodeName(realFile_).constData(), &there) == 0)
      block.cause = Cause::FileReplaced;
    else if (errno == ENOENT)
      block.cause = Cause::FileGone;
    return block;
  }
  if (code == SQLITE_READONLY_DIRECTORY) {
    const bool file = MayWrite(realFile_);
    const bool folder = MayWrite(folder_);
    if (file && !folder) block.cause = Cause::FolderReadOnly;
    if (!file) block.cause = folder ? Cause::FileReadOnly : Cause::BothReadOnly;
  }
  return block;
}
