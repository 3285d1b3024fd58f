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

// Never shows DBEdit3 or hides Edit2: each caller puts the pair back into number form first.
void TForm1::UsageMarkLabels() {
  for (const auto& mark : kUsageMarks) {
    if (DBEdit3->Text() == QLatin1String(mark.code)) {
      DBEdit3->SetVisible(false);
      Edit2->SetVisible(true);
      Edit2->SetText(QString::fromUtf8(mark.label));
    }
  }
}
