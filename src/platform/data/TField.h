// One column of a data set, read in the data set's current record (its edit buffer while an edit
// is under way). Without a current record every field reads as null.
#pragma once

#include <QString>
#include <QVariant>

class TDataSet;

class TField {
 public:
  TField(TDataSet* dataSet, int index, const QString& name)
      : dataSet_(dataSet), index_(index), name_(name) {}

  const QString& FieldName() const { return name_; }
  // The reader's name of the field (TDataSet::SetDisplayLabel), else its column's name.
  QString DisplayLabel() const;
  TDataSet* DataSet() const { return dataSet_; }

  QVariant Value() const;
  // The value as stored, before the edit under way; a field whose Value differs was typed.
  QVariant OldValue() const;
  // OldValue's display text, as AsString gives Value's.
  QString OldAsString() const;
  bool IsNull() const { return Value().isNull(); }
  // The display text: "" for null, integers without a decimal part, text as stored.
  QString AsString() const;
  QString Text() const { return AsString(); }
  // The whole value, never cut to fewer bits: a step that needs a narrower number checks the
  // range itself. 0 for null; raises EConvertError "'%s' is not a valid integer value" for text
  // (or a real) that is not a whole number within 64 bits.
  qint64 AsInteger() const;

  // Writes into the edit buffer; the data set must be in edit state.
  void SetAsString(const QString& text);
  void SetText(const QString& text) { SetAsString(text); }

 private:
  TDataSet* dataSet_;
  int index_;
  QString name_;
};
