/*
 * Keeps list view items in a flat model of strings and combo box items in the box itself, both
 * behind the TStrings interface. Each model change sits between the matching begin and end calls,
 * so attached views update only the rows affected; combo box changes are made with the box's
 * signals blocked.
 */
#include "platform/vcl/ItemLists.h"

#include <QComboBox>
#include <QSignalBlocker>

int TextListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has children.
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  // Rows out of range and roles other than display and edit give an empty value.
  if (!index.isValid() || index.row() >= lines_.size()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return lines_.at(index.row());
}

void TextListModel::Set(int row, const QString& text) {
  lines_[row] = text;
  // Only the changed row is redrawn.
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed);
}

void TextListModel::Insert(int row, const QString& text) {
  beginInsertRows(QModelIndex(), row, row);
  lines_.insert(row, text);
  endInsertRows();
}

void TextListModel::Append(const QStringList& lines) {
  if (lines.isEmpty()) return;
  const int first = static_cast<int>(lines_.size());
  // Example: with three lines held and two appended, rows 3 to 4 are announced.
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(lines.size()) - 1);
  if (lines_.isEmpty())
    lines_ = lines;
  else
    lines_.append(lines);
  endInsertRows();
}

void TextListModel::Remove(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  lines_.removeAt(row);
  endRemoveRows();
}

void TextListModel::Clear() {
  // A reset rather than a removal of rows, so views drop every index and selection at once.
  beginResetModel();
  lines_.clear();
  endResetModel();
}

TListViewItems::TListViewItems(QListView* view) : model_(new TextListModel(view)) {
  view->setModel(model_);
}

int TListViewItems::Count() const {
  return model_->rowCount();
}

QString TListViewItems::Strings(int index) const {
  CheckIndex(index);
  return model_->Lines().at(index);
}

void TListViewItems::SetStrings(int index, const QString& text) {
  CheckIndex(index);
  model_->Set(index, text);
}

void TListViewItems::Insert(int index, const QString& text) {
  CheckInsertIndex(index);
  model_->Insert(index, text);
}

void TListViewItems::AddStrings(const QStringList& lines) {
  model_->Append(lines);
}

void TListViewItems::Delete(int index) {
  CheckIndex(index);
  model_->Remove(index);
}

void TListViewItems::Clear() {
  model_->Clear();
}

int TComboBoxItems::Count() const {
  return box_->count();
}

QString TComboBoxItems::Strings(int index) const {
  CheckIndex(index);
  return box_->itemText(index);
}

void TComboBoxItems::SetStrings(int index, const QString& text) {
  CheckIndex(index);
  box_->setItemText(index, text);
}

void TComboBoxItems::Insert(int index, const QString& text) {
  CheckInsertIndex(index);
  // The box emits no signals, a change of its current item among them, while its items change.
  const QSignalBlocker blocker(box_);
  box_->insertItem(index, text);
}

void TComboBoxItems::Delete(int index) {
  CheckIndex(index);
  const QSignalBlocker blocker(box_);
  box_->removeItem(index);
}

void TComboBoxItems::Clear() {
  const QSignalBlocker blocker(box_);
  box_->clear();
}
