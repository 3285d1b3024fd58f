// A compiled HTML help file (.chm): its pages, pictures and contents, read whole when it is
// opened (by chmlib, in a child process) and held in memory.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class ChmArchive {
 public:
  // Opens the file; on failure returns null and sets `error` to a Russian sentence for the reader.
  static std::unique_ptr<ChmArchive> Open(const QString& fileName, QString* error);

  // The bytes of an object by its path inside the file ("/index.html"), without regard to letter
  // case as the file's own directory finds it; none when absent.
  std::optional<QByteArray> Read(const QString& path) const;
  // Every object path that names a page, picture or other file of the help.
  QStringList Paths() const;

  // From the file's system header; empty when it names none.
  QString ContentsFile() const { return contentsFile_; }
  QString DefaultTopic() const { return defaultTopic_; }

 private:
  ChmArchive() = default;
  void ReadSystemHeader();

  QHash<QString, QByteArray> objects_;  // by path in lower case
  QStringList paths_;
  QString contentsFile_;
  QString defaultTopic_;
};

// A page's bytes as text: the charset its meta tag names when that is UTF-8, otherwise code
// page 1251, the encoding of the guide.
QString DecodePage(const QByteArray& bytes);
