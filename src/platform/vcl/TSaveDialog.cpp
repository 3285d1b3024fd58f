#include "platform/vcl/TSaveDialog.h"

#include <QApplication>
#include <QFileDialog>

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
  if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = dialog.selectedFiles().first();
  filterIndex_ = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}
