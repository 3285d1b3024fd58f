#include "platform/rtl/WholeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/rtl/Exceptions.h"

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw EFCreateError(QDir::toNativeSeparators(path), reason);
}

}  // namespace

void WriteWholeFile(
    const QString& path,
    const std::function<void(const std::function<void(const QByteArray&)>& write)>& fill) {
  if (QFileInfo(path).isDir()) Fail(path, QStringLiteral("Is a directory"));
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
