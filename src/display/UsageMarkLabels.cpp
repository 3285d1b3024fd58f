// The usage-mark label: a record whose Number holds one of the eight codes shows the code's
// label in Edit2, in the place of the number.
#include <utility>
#include <vector>

#include "display/UsageMarks.h"
#include "main_window/MainWindow.h"

namespace {

// "52" has no label; a code matches only as the whole text, nothing trimmed.
const struct {
  const char* code;
  const char* label;
} kUsageMarks[] = {
    {"50", "фраз."}, {"51", "перен."},         {"53", "терм."},      {"54", "каламб."},
    {"55", "заг."},  {"56", "посл. и погов."}, {"57", "имя собст."}, {"58", "цит."},
};

}  // namespace

const QString* UsageMarkLabel(const QString& number) {
  static const auto labels = [] {
    std::vector<std::pair<QString, QString>> pairs;
    for (const auto& mark : kUsageMarks)
      pairs.emplace_back(QLatin1String(mark.code), QString::fromUtf8(mark.label));
    return pairs;
  }();
  for (const auto& [code, label] : labels) {
    if (number == code) return &label;
  }
  return nullptr;
}

// The label stands in Edit2, which takes the place of the number while it holds one (the
// window's ApplyGroups); a record without a code leaves Edit2 empty, and so does a number the
// reader is typing: it stands in its field as typed until the edit is saved.
void TForm1::UsageMarkLabels() {
  const TField* number = DBEdit3->Field();
  const bool typed = number && number->Value() != number->OldValue();
  if (const QString* label = typed ? nullptr : UsageMarkLabel(DBEdit3->Text()))
    Edit2->SetText(*label);
  else
    Edit2->Clear();
}
