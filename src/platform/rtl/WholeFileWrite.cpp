#include "platform/rtl/WholeFileWrite.h"

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>
#include <optional>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileIo.h"

namespace {

struct Protected {
  QString path;
  QString refusal;
};

// The protected files by the number of the object that keeps each; 0 is no object.
std::map<std::uint64_t, Protected>& Registry() {
  static std::map<std::uint64_t, Protected> registry;
  return registry;
}

// The device and file number of what a path leads to, links followed: two names of one file
// give the same pair. None when nothing is there.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return std::pair{info.st_dev, info.st_ino};
}

bool Reaches(const Protected& file, const std::pair<dev_t, ino_t>& target) {
  const QString path = ResolveFileName(file.path);
  if (FileIdentity(path) == target) return true;
  if (!QFileInfo(path).isDir()) return false;
  QDirIterator entries(path, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    if (FileIdentity(entries.next()) == target) return true;
  }
  return false;
}

// Refuses a target that is a protected file; a target that does not exist yet replaces nothing.
void RefuseReadFile(const QString& path) {
  const auto target = FileIdentity(path);
  if (!target) return;
  for (const auto& [id, file] : Registry()) {
    if (Reaches(file, *target))
      throw EFReadFileProtected(file.refusal.arg(QDir::toNativeSeparators(path)));
  }
}

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw EFCreateError(QDir::toNativeSeparators(path), reason);
}

}  // namespace

void WriteWholeFile(
    const QString& path,
    const std::function<void(const std::function<void(const QByteArray&)>& write)>& fill) {
  if (QFileInfo(path).isDir()) Fail(path, QStringLiteral("Is a directory"));
  RefuseReadFile(path);
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
  fill([&](const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size()) {
      const QString reason = file.errorString();
      file.cancelWriting();
      Fail(path, reason);
    }
  });
  if (!file.commit()) Fail(path, file.errorString());
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
  WriteWholeFile(path, [&](const auto& write) { write(bytes); });
}

ReadFileProtection::ReadFileProtection(const QString& path, const QString& refusal) {
  static std::uint64_t lastId = 0;
  id_ = ++lastId;
  Registry().emplace(id_, Protected{path, refusal});
}

ReadFileProtection::~ReadFileProtection() {
  if (id_ != 0) Registry().erase(id_);
}

ReadFileProtection::ReadFileProtection(ReadFileProtection&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

ReadFileProtection& ReadFileProtection::operator=(ReadFileProtection&& other) noexcept {
  if (this != &other) {
    if (id_ != 0) Registry().erase(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}
