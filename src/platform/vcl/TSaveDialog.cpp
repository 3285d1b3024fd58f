#include "platform/vcl/TSaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/rtl/FileIo.h"
#include "platform/vcl/ModalSeam.h"

QString QtFilterFromFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    entries.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
  }
  return entries.join(QStringLiteral(";;"));
}

// The file chosen last leads back to where the reader saved; the working folder is where the
// program's own outputs are; once it is removed, the nearest folder above it keeps the reader
// close to those files, rather than in Qt's fallback "Компьютер", which gives back relative names,
// or in a folder some earlier dialog left in Qt's settings. Whatever stands at the removed folder's
// path now (a folder made again, a link to another one) is not where the reader was: the dialog
// never opens there, nor below it.
QString SaveDialogStartFolder(const QString& lastFile, const QString& workingFolder,
                              const QString& removedWorkingFolder) {
  const QString removed = QDir::isAbsolutePath(removedWorkingFolder)
                              ? QDir::cleanPath(removedWorkingFolder)
                              : QString();
  const auto atOrBelowRemoved = [&removed](const QString& path) {
    if (removed.isEmpty()) return false;
    const QString clean = QDir::cleanPath(path);
    return clean == removed || clean.startsWith(removed + u'/');
  };
  const auto isFolder = [&](const QString& path) {
    return QDir::isAbsolutePath(path) && !atOrBelowRemoved(path) && QFileInfo(path).isDir();
  };
  if (const QString folder = QFileInfo(lastFile).path(); isFolder(folder)) return folder;
  if (isFolder(workingFolder)) return workingFolder;
  if (!removed.isEmpty()) {
    for (QString folder = QFileInfo(removed).path();;) {
      if (QFileInfo(folder).isDir()) return folder;
      const QString above = QFileInfo(folder).path();
      if (above == folder) break;
      folder = above;
    }
  }
  return isFolder(QDir::homePath()) ? QDir::homePath() : QDir::rootPath();
}

QString TSaveDialog::StartFolder() const {
  return SaveDialogStartFolder(fileName_, WorkingFolderPath(), RemovedWorkingFolderPath());
}

bool TSaveDialog::Execute() {
  if (TModalScript* script = TModalScript::Current()) {
    const auto answer = script->OnSaveDialog ? script->OnSaveDialog(*this) : std::nullopt;
    if (!answer) return false;
    fileName_ = *answer;
    return true;
  }
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !overwritePrompt_);
  dialog.setDefaultSuffix(defaultExt_);
  const QStringList filters = QtFilterFromFilter(filter_).split(QStringLiteral(";;"));
  dialog.setNameFilters(filters);
  if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) {
    dialog.selectNameFilter(filters[filterIndex_ - 1]);
  }
  // Set after the dialog has read Qt's settings, whose folder would win otherwise.
  const QString folder = StartFolder();
  dialog.setDirectory(folder);
  if (!fileName_.isEmpty())
    dialog.selectFile(QDir(folder).filePath(QFileInfo(fileName_).fileName()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = dialog.selectedFiles().first();
  filterIndex_ = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}
