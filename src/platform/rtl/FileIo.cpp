#include "platform/rtl/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WholeFileWrite.h"

namespace {

// The largest file read whole: far past any text the program reads, and short of what a line list
// or a memo can take in memory.
constexpr qint64 kMaxReadBytes = qint64(64) << 20;

QString SystemText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// Only a regular file is read: a FIFO would wait for a writer and a device could give bytes
// without end. Raises EFOpenError naming the file otherwise.
void CheckReadable(const struct stat& info, const QString& shown) {
  if (S_ISDIR(info.st_mode)) throw EFOpenError(shown, SystemText(EISDIR));
  if (!S_ISREG(info.st_mode)) throw EFOpenError(shown, QStringLiteral("Not a regular file"));
  if (info.st_size > kMaxReadBytes) throw EFOpenError(shown, SystemText(EFBIG));
}

// Closes the descriptor on every way out.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// The entry of dir whose name equals name without regard to letter case, or name itself.
QString MatchEntry(const QDir& dir, const QString& name) {
  if (dir.exists(name)) return name;
  const auto entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return name;
}

// Refuses the file `fileName` because the working folder it should be in is gone (`error` is
// ENOENT) or its path cannot be found (another `error`), before anything is read or written.
[[noreturn]] void RefuseWithoutWorkingFolder(const QString& fileName, int error) {
  QString why;
  if (error == ENOENT) {
    const QString was = RemovedWorkingFolderPath();
    const QString folderName =
        was.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(QDir::toNativeSeparators(was));
    why = QStringLiteral("рабочую папку программы%1, в которой он должен быть, удалили")
              .arg(folderName);
  } else {
    why = QStringLiteral(
              "путь к рабочей папке программы, в которой он должен быть, "
              "не удаётся определить (%1)")
              .arg(SystemText(error));
  }
  throw EFNoWorkingFolder(
      QStringLiteral("Файл \"%1\" не открыт: %2. Ничего не прочитано и не записано.")
          .arg(fileName, why));
}

// The working folder's path. Once the folder is gone a relative name leads nowhere (the system
// would take it from the root), so the file of `fileName` is refused.
QString WorkingFolder(const QString& fileName) {
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  if (!folder) RefuseWithoutWorkingFolder(fileName, errno);
  return QFile::decodeName(folder.get());
}

}  // namespace

QString ResolveFileName(const QString& fileName) {
  QString path = fileName;
  path.replace(u'\\', u'/');
  if (QDir::isRelativePath(path)) path = WorkingFolder(fileName) + u'/' + path;
  path = QDir::cleanPath(path);
  if (QFileInfo::exists(path)) return path;

  const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
  QString resolved = QStringLiteral("/");
  for (const QString& part : parts) {
    const QDir dir(resolved);
    resolved = dir.filePath(dir.exists() ? MatchEntry(dir, part) : part);
  }
  return resolved;
}

// The file is looked at before it is opened, so that no device is opened at all, and again once
// open, in case another file has taken its place; it is opened without waiting, so that a FIFO
// put there meanwhile does not hold the program up.
QByteArray ReadFileBytes(const QString& fileName) {
  const QString path = ResolveFileName(fileName);
  const QString shown = QDir::toNativeSeparators(path);
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (::stat(name.constData(), &info) == 0) CheckReadable(info, shown);
  const OpenFile file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) throw EFOpenError(shown, SystemText(errno));
  if (::fstat(file.fd, &info) != 0) throw EFOpenError(shown, SystemText(errno));
  CheckReadable(info, shown);
  // The file may grow while it is read; what is past the limit is never taken.
  QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
  qsizetype done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (bytes.size() > kMaxReadBytes) throw EFOpenError(shown, SystemText(EFBIG));
      bytes.resize(std::min<qsizetype>(bytes.size() + (1 << 16), kMaxReadBytes + 1));
    }
    const ssize_t got =
        ::read(file.fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EFOpenError(shown, SystemText(errno));
    if (got == 0) break;
    done += got;
  }
  bytes.truncate(done);
  return bytes;
}

void WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
  WriteWholeFile(ResolveFileName(fileName), bytes);
}

QString ResolveChosenFileName(const QString& fileName) {
  const QString name = QDir::cleanPath(fileName);
  if (QDir::isRelativePath(name)) return QDir::cleanPath(WorkingFolder(name) + u'/' + name);
  // A folder of that name made again where the removed one was is a folder like any other.
  const QString removed = RemovedWorkingFolderPath();
  if (!removed.isEmpty() && name.startsWith(removed + u'/') &&
      !QFileInfo(QFileInfo(name).path()).isDir()) {
    RefuseWithoutWorkingFolder(QDir::toNativeSeparators(name), ENOENT);
  }
  return name;
}

QString WorkingFolderPath() {
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  return folder ? QFile::decodeName(folder.get()) : QString();
}

QString RemovedWorkingFolderPath() {
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  if (folder) return {};
  const int error = errno;
  char target[4096];
  const ssize_t size = ::readlink("/proc/self/cwd", target, sizeof target);
  const bool whole = size > 0 && size < static_cast<ssize_t>(sizeof target);
  return RemovedWorkingFolderPath(error,
                                  whole ? QFile::decodeName(QByteArray(target, size)) : QString());
}

// The system says the working folder is removed when getcwd fails with ENOENT: the kernel refuses
// to give the path of a folder that has been unlinked, whatever file system it is on. Its link
// count does not say so everywhere: on overlayfs a removed folder of the lower layer (a container
// image, a live system) keeps its count. /proc/self/cwd then gives the path the folder had, with
// " (deleted)" after it; a folder that is there may have a name ending so, and getcwd gives its
// path. (getcwd also fails with ENOENT for a folder outside the process's root, and then no
// " (deleted)" follows its path.)
QString RemovedWorkingFolderPath(int cwdError, const QString& cwdLink) {
  const QLatin1String removed(" (deleted)");
  if (cwdError != ENOENT || !cwdLink.endsWith(removed)) return {};
  return cwdLink.chopped(removed.size());
}

bool FileExists(const QString& fileName) {
  return QFileInfo(ResolveFileName(fileName)).isFile();
}

bool DeleteFile(const QString& fileName) {
  return QFile::remove(ResolveFileName(fileName));
}
