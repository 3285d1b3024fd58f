#include "platform/rtl/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WholeFileWrite.h"

namespace {

// The entry of dir whose name equals name without regard to letter case, or name itself.
QString MatchEntry(const QDir& dir, const QString& name) {
  if (dir.exists(name)) return name;
  const auto entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return name;
}

}  // namespace

QString ResolveFileName(const QString& fileName) {
  QString path = fileName;
  path.replace(u'\\', u'/');
  path = QDir::cleanPath(QDir::current().absoluteFilePath(path));
  if (QFileInfo::exists(path)) return path;

  const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
  QString resolved = QStringLiteral("/");
  for (const QString& part : parts) {
    const QDir dir(resolved);
    resolved = dir.filePath(dir.exists() ? MatchEntry(dir, part) : part);
  }
  return resolved;
}

QByteArray ReadFileBytes(const QString& fileName) {
  const QString path = ResolveFileName(fileName);
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    const QString reason =
        QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : file.errorString();
    throw EFOpenError(QDir::toNativeSeparators(path), reason);
  }
  return file.readAll();
}

void WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
  WriteWholeFile(ResolveFileName(fileName), bytes);
}
