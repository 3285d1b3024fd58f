/*
 * Binds a control to a named field through a data source and registers itself as one of its links.
 * The control's callback runs on any change of source, field name or data. The field is looked up
 * afresh on each read.
 */
#include "platform/data/controls/FieldLink.h"

FieldLink::FieldLink(std::function<void()> changed) : changed_(std::move(changed)) {}

FieldLink::~FieldLink() {
  if (source_) source_->RemoveLink(this);
}

void FieldLink::SetDataSource(TDataSource* source) {
  if (source == source_) return;
  if (source_) source_->RemoveLink(this);
  source_ = source;
  if (source_) source_->AddLink(this);
  changed_();
}

void FieldLink::SetDataField(const QString& name) {
  if (name == fieldName_) return;
  fieldName_ = name;
  changed_();
}

TField* FieldLink::Field() const {
  TDataSet* dataSet = DataSet();
  // An unknown name gives nullptr from FindField, so a wrong DataField shows empty text instead of
  // raising.
  if (!dataSet || !dataSet->Active() || fieldName_.isEmpty()) return nullptr;
  return dataSet->FindField(fieldName_);
}

QString FieldLink::DisplayText() const {
  const TField* field = Field();
  return field ? field->Text() : QString();
}

bool FieldLink::CanEdit() const {
  TDataSet* dataSet = DataSet();
  if (!Field()) return false;
  if (dataSet->State() == dsEdit) return true;
  // Field() succeeded, so the source and set exist; RecNo -1 means an empty view with no record to
  // edit.
  return source_->AutoEdit() && dataSet->CanModify() && dataSet->RecNo() != -1;
}

bool FieldLink::BeginEdit() {
  if (!CanEdit()) return false;
  if (DataSet()->State() != dsEdit) DataSet()->Edit();
  return true;
}

void FieldLink::DataChanged() {
  changed_();
}

void FieldLink::DataSourceDestroyed() {
  // Clearing the pointer keeps the destructor from unregistering from a source that is already
  // gone.
  source_ = nullptr;
  changed_();
}
