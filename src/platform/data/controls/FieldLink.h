// The link of a data-aware control to one field of its data source's data set: it reads the
// field's display text in the current record and decides whether typing may change it.
#pragma once

#include <QString>
#include <functional>

#include "platform/data/TDataSource.h"

class FieldLink : public TDataLink {
 public:
  // `changed` runs whenever the data set opens, closes, moves or changes a value.
  explicit FieldLink(std::function<void()> changed);
  ~FieldLink() override;
  FieldLink(const FieldLink&) = delete;
  FieldLink& operator=(const FieldLink&) = delete;

  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* source);
  const QString& DataField() const { return fieldName_; }
  void SetDataField(const QString& name);

  TDataSet* DataSet() const { return source_ ? source_->DataSet() : nullptr; }
  // The bound field of the open data set, or nullptr.
  TField* Field() const;
  // The field's text in the current record; empty without one.
  QString DisplayText() const;
  // Whether typing can change the field now: the record is being edited, or the source edits
  // automatically and the data set has a current record it can write back.
  bool CanEdit() const;
  // Puts the data set into edit state if needed; false when that is not possible.
  bool BeginEdit();

 private:
  void DataChanged() override;
  void DataSourceDestroyed() override;

  std::function<void()> changed_;
  TDataSource* source_ = nullptr;
  QString fieldName_;
};
