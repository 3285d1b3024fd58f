// A compiled HTML help file (.chm) read through chmlib: its pages, pictures and contents.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct chmFile;

class ChmArchive {
 public:
  // Opens the file; on failure returns null and sets `error` to a Russian sentence for the reader.
  static std::unique_ptr<ChmArchive> Open(const QString& fileName, QString* error);
  ~ChmArchive();
  ChmArchive(const ChmArchive&) = delete;
  ChmArchive& operator=(const ChmArchive&) = delete;

  // The bytes of an object by its path inside the file ("/index.html"); none when absent.
  std::optional<QByteArray> Read(const QString& path) const;
  // Every object path that names a page, picture or other file of the help.
  QStringList Paths() const;

  // From the file's system header; empty when it names none.
  QString ContentsFile() const { return contentsFile_; }
  QString DefaultTopic() const { return defaultTopic_; }

 private:
  explicit ChmArchive(chmFile* file) : file_(file) {}
  void ReadSystemHeader();

  chmFile* file_;
  QString contentsFile_;
  QString defaultTopic_;
};

// A page's bytes as text: the charset its meta tag names when that is UTF-8, otherwise code
// page 1251, the encoding of the guide.
QString DecodePage(const QByteArray& bytes);
