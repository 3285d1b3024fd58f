/*
 * Loads a compiled help (CHM) file into memory and serves its objects by path. Open checks that
 * the file exists and can be read, then reads all its objects through ReadChmObjects. It keys each
 * object by its lower-cased path, so lookups ignore letter case, and lists the paths of ordinary
 * objects. The system header then supplies the contents file and the default topic. DecodePage
 * picks UTF-8 or code page 1251 for a page's text.
 */
#include "help_viewer/ChmArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "help_viewer/ChmProcess.h"
#include "platform/rtl/Cp1251.h"

namespace {

// Entries of the system header that the viewer uses.
constexpr quint16 kContentsFileCode = 0;
constexpr quint16 kDefaultTopicCode = 2;

QString WithLeadingSlash(const QString& path) {
  return path.startsWith(u'/') ? path : u'/' + path;
}

}  // namespace

std::unique_ptr<ChmArchive> ChmArchive::Open(const QString& fileName, QString* error) {
  const QFileInfo info(fileName);
  if (!info.exists()) {
    *error = QStringLiteral("Файл руководства «%1» не найден.").arg(fileName);
    return nullptr;
  }
  QFile probe(fileName);
  if (info.isDir() || !probe.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Файл руководства «%1» не удаётся прочитать.").arg(fileName);
    return nullptr;
  }
  // The probe only shows that the file can be opened; the objects are then read afresh from the
  // name.
  probe.close();
  std::vector<ChmObject> objects;
  if (ReadChmObjects(fileName, &objects) != ChmReading::Read) {
    *error = QStringLiteral("Файл «%1» не является файлом руководства (CHM) или повреждён.")
                 .arg(fileName);
    return nullptr;
  }
  std::unique_ptr<ChmArchive> archive(new ChmArchive);
  for (ChmObject& object : objects) {
    // Special objects (the system header, indexes) are read by name only.
    if (!object.path.startsWith(QStringLiteral("/#")) &&
        !object.path.startsWith(QStringLiteral("/$")))
      archive->paths_.append(object.path);
    archive->objects_.insert(object.path.toLower(), std::move(object.bytes));
  }
  archive->ReadSystemHeader();
  return archive;
}

std::optional<QByteArray> ChmArchive::Read(const QString& path) const {
  // The path gets a leading slash and is lower-cased to match the keys, so "index.htm" finds
  // "/Index.htm".
  const auto object = objects_.constFind(WithLeadingSlash(path).toLower());
  if (object == objects_.constEnd()) return std::nullopt;
  return *object;
}

QStringList ChmArchive::Paths() const {
  return paths_;
}

// The system header: a version word, then entries of a code word, a length word and the data.
void ChmArchive::ReadSystemHeader() {
  const std::optional<QByteArray> header = Read(QStringLiteral("/#SYSTEM"));
  if (!header) return;
  const auto word = [&](qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(header->at(at)) |
                                (static_cast<quint8>(header->at(at + 1)) << 8));
  };
  // Reading starts after the four bytes of version; each entry needs its four-byte code and
  // length, and an entry whose data would run past the end stops the reading.
  for (qsizetype at = 4; at + 4 <= header->size();) {
    const quint16 code = word(at), length = word(at + 2);
    at += 4;
    if (at + length > header->size()) break;
    QByteArray data = header->mid(at, length);
    const qsizetype nul = data.indexOf('\0');
    if (nul >= 0) data.truncate(nul);
    if (code == kContentsFileCode) contentsFile_ = WithLeadingSlash(FromCp1251(data));
    if (code == kDefaultTopicCode) defaultTopic_ = WithLeadingSlash(FromCp1251(data));
    at += length;
  }
}

QString DecodePage(const QByteArray& bytes) {
  static const QRegularExpression utf8(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?utf-8"),
                                       QRegularExpression::CaseInsensitiveOption);
  // Only the first 1024 bytes are searched for a UTF-8 charset declaration; without one, the page
  // is taken as code page 1251.
  const QString head = QString::fromLatin1(bytes.left(1024));
  if (utf8.match(head).hasMatch()) return QString::fromUtf8(bytes);
  return FromCp1251(bytes);
}
