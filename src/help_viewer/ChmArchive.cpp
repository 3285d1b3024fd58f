#include "help_viewer/ChmArchive.h"

#include <chm_lib.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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
  probe.close();
  chmFile* file = chm_open(QFile::encodeName(fileName).constData());
  if (!file) {
    *error = QStringLiteral("Файл «%1» не является файлом руководства (CHM) или повреждён.")
                 .arg(fileName);
    return nullptr;
  }
  std::unique_ptr<ChmArchive> archive(new ChmArchive(file));
  archive->ReadSystemHeader();
  return archive;
}

ChmArchive::~ChmArchive() {
  chm_close(file_);
}

std::optional<QByteArray> ChmArchive::Read(const QString& path) const {
  chmUnitInfo unit;
  const QByteArray name = WithLeadingSlash(path).toUtf8();
  if (chm_resolve_object(file_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
    return std::nullopt;
  QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
  if (unit.length == 0) return bytes;
  const LONGINT64 got = chm_retrieve_object(
      file_, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, unit.length);
  if (got != static_cast<LONGINT64>(unit.length)) return std::nullopt;
  return bytes;
}

QStringList ChmArchive::Paths() const {
  QStringList paths;
  chm_enumerate(
      file_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
      [](chmFile*, chmUnitInfo* unit, void* context) {
        static_cast<QStringList*>(context)->append(QString::fromUtf8(unit->path));
        return CHM_ENUMERATOR_CONTINUE;
      },
      &paths);
  return paths;
}

// The system header: a version word, then entries of a code word, a length word and the data.
void ChmArchive::ReadSystemHeader() {
  const std::optional<QByteArray> header = Read(QStringLiteral("/#SYSTEM"));
  if (!header) return;
  const auto word = [&](qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(header->at(at)) |
                                (static_cast<quint8>(header->at(at + 1)) << 8));
  };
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
  const QString head = QString::fromLatin1(bytes.left(1024));
  if (utf8.match(head).hasMatch()) return QString::fromUtf8(bytes);
  return FromCp1251(bytes);
}
