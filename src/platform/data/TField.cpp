/*
 * Reads and writes a field through its data set at the field's column index. It also turns the
 * value into display text or a 64-bit integer.
 */
#include "platform/data/TField.h"

#include "platform/data/TDataSet.h"
#include "platform/rtl/SysUtils.h"

QVariant TField::Value() const {
  return dataSet_->CurrentValue(index_);
}

QVariant TField::OldValue() const {
  return dataSet_->OldValue(index_);
}

namespace {

QString DisplayText(const QVariant& value) {
  if (value.isNull()) return {};
  // Reals print with up to 15 significant digits and no trailing zeros, so 3.0 reads "3" and 2.5
  // reads "2.5".
  if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 15);
  return value.toString();
}

}  // namespace

QString TField::DisplayLabel() const {
  return dataSet_->DisplayLabel(name_);
}

QString TField::OldAsString() const {
  return DisplayText(OldValue());
}

QString TField::AsString() const {
  return DisplayText(Value());
}

qint64 TField::AsInteger() const {
  const QVariant value = Value();
  if (value.isNull()) return 0;
  // Any other value goes through its display text, so a real 3.0 converts as "3", while 2.5
  // reaches StrToInt64 as "2.5".
  if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
    return value.toLongLong();
  return StrToInt64(AsString());
}

void TField::SetAsString(const QString& text) {
  dataSet_->SetCurrentValue(index_, text);
}
