// The working folder removed while the program runs: a folder is made current and then removed,
// for as long as the object lives; the folder current before is current again at its end.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

class RemovedWorkingFolder {
 public:
  // A new folder.
  RemovedWorkingFolder() : RemovedWorkingFolder(QString()) {}
  // `folder`, an empty folder that is there.
  explicit RemovedWorkingFolder(const QString& folder)
      : previous_(QDir::currentPath()),
        path_(folder.isEmpty() ? parent_.filePath(QStringLiteral("рабочая")) : folder) {
    if ((folder.isEmpty() && !QDir().mkdir(path_)) || !QDir::setCurrent(path_) ||
        !QDir().rmdir(path_)) {
      QDir::setCurrent(previous_);
      throw std::runtime_error("cannot remove the working folder");
    }
  }
  ~RemovedWorkingFolder() { QDir::setCurrent(previous_); }
  RemovedWorkingFolder(const RemovedWorkingFolder&) = delete;
  RemovedWorkingFolder& operator=(const RemovedWorkingFolder&) = delete;

  // Where the folder was.
  const QString& Path() const { return path_; }

  // The refusal of a file named relative to the removed folder.
  QString Refusal(const QString& fileName) const {
    return QStringLiteral(
               "Файл \"%1\" не открыт: рабочую папку программы \"%2\", в которой он должен быть, "
               "удалили. Ничего не прочитано и не записано.")
        .arg(fileName, path_);
  }

  // The bytes of the file of that name in the root folder, where a name taken from the removed
  // folder would lead; "<no file>" when there is none.
  static QByteArray AtRoot(const QString& fileName) {
    QFile file(QStringLiteral("/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
  }

 private:
  QTemporaryDir parent_;
  QString previous_;
  QString path_;
};
