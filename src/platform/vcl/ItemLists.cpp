#include "platform/vcl/ItemLists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

int TListWidgetItems::Count() const {
  return list_->count();
}

QString TListWidgetItems::Strings(int index) const {
  CheckIndex(index);
  return list_->item(index)->text();
}

void TListWidgetItems::SetStrings(int index, const QString& text) {
  CheckIndex(index);
  list_->item(index)->setText(text);
}

void TListWidgetItems::Insert(int index, const QString& text) {
  CheckInsertIndex(index);
  const QSignalBlocker blocker(list_);
  list_->insertItem(index, text);
}

void TListWidgetItems::AddStrings(const QStringList& lines) {
  const QSignalBlocker blocker(list_);
  list_->addItems(lines);
}

void TListWidgetItems::Delete(int index) {
  CheckIndex(index);
  const QSignalBlocker blocker(list_);
  delete list_->takeItem(index);
}

void TListWidgetItems::Clear() {
  const QSignalBlocker blocker(list_);
  list_->clear();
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
