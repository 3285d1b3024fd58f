// A single-line edit showing one field of the current record (also while hidden; empty without
// a record). Typing changes the field when the edit is not read-only and the data set can be
// edited (see FieldLink); otherwise the edit refuses it.
#pragma once

#include "platform/data/controls/FieldLink.h"
#include "platform/vcl/TEdit.h"

class TDBEdit : public TEdit {
 public:
  explicit TDBEdit(TComponent* owner);

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  const QString& DataField() const { return link_.DataField(); }
  void SetDataField(const QString& name) { link_.SetDataField(name); }
  TField* Field() const { return link_.Field(); }

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) override;

 protected:
  void UserChangedText() override;

 private:
  void Refresh();

  bool readOnly_ = false;
  bool writing_ = false;
  FieldLink link_;
};
