// "Сохранить заголовки" writes the headwords of the selection and their token counts to files;
// "Показать список лексем" shows the counts.
#include "features/word_nests/HeadwordCounts.h"

#include <cstdint>
#include <map>
#include <string>

#include "main_window/MainWindow.h"
#include "platform/rtl/Cp1251.h"
#include "platform/rtl/FileIo.h"
#include "platform/rtl/TStringList.h"

namespace {

const QString kHeadwordFile = QStringLiteral("schet.txt");
const QString kCountFile = QStringLiteral("result.txt");

// The classic single-byte whitespace: HT, LF, VT, FF, CR and blank.
bool IsSeparator(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Keeps the data-aware controls of a data set still for a scope.
class ControlsStill {
 public:
  explicit ControlsStill(TDataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
  ~ControlsStill() { dataSet_.EnableControls(); }
  ControlsStill(const ControlsStill&) = delete;
  ControlsStill& operator=(const ControlsStill&) = delete;

 private:
  TDataSet& dataSet_;
};

}  // namespace

QByteArray TokenCounts(const QByteArray& text) {
  // std::string orders its bytes as unsigned values, a prefix before the longer token.
  std::map<std::string, std::int32_t> counts;
  const char* p = text.constData();
  const char* const end = p + text.size();
  while (p != end) {
    while (p != end && IsSeparator(*p)) ++p;
    const char* start = p;
    while (p != end && !IsSeparator(*p)) ++p;
    if (p != start) ++counts[std::string(start, p)];
  }
  QByteArray out;
  for (const auto& [token, count] : counts) {
    out.append(token.data(), static_cast<qsizetype>(token.size()));
    out.append(": ");
    out.append(QByteArray::number(count));
    out.append("\r\n");
  }
  return out;
}

void CountTokens() {
  // Read whole before the count file is touched: a failed read leaves the old counts in place.
  const QByteArray headwords = ReadFileBytes(kHeadwordFile);
  WriteFileBytes(kCountFile, TokenCounts(headwords));
}

QStringList CountListItems(const QStringList& lines, const QString& recordCount) {
  QStringList items = lines;
  const QString prefix = recordCount + QStringLiteral(": ");
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (!items[i].startsWith(prefix)) continue;
    bool ok = false;
    const qlonglong count = items[i].mid(prefix.size()).toLongLong(&ok);
    if (!ok) continue;
    if (count > 1)
      items[i] = prefix + QString::number(count - 1);
    else
      items.removeAt(i);
    break;
  }
  return items;
}

// "Сохранить заголовки": the headword of every record of the selection and then the record count
// to "schet.txt", and the token counts of that file to "result.txt".
void TForm1::Button17Click(TObject* Sender) {
  HeadwordListCount.reset();
  const int current = ADODataSet1->Active() ? ADODataSet1->RecNo() : -1;
  const bool atFirst = ADODataSet1->Bof();
  const bool atLast = ADODataSet1->Eof();
  TStringList headwords;
  // The walk moves the record, not the display: the data-aware controls are told once, after it.
  ControlsStill still(*ADODataSet1);
  ADODataSet1->First();
  while (!ADODataSet1->Eof()) {
    headwords.Add(ADODataSet1->Fields(0)->AsString());
    ADODataSet1->Next();
  }
  const QString recordCount = QString::number(ADODataSet1->RecordCount());
  headwords.Add(recordCount);
  // The reader stays on the entry the display shows, at the end of the selection it stood at, so
  // that the navigator offers the same buttons.
  if (current == 1 && atFirst)
    ADODataSet1->First();
  else if (current > 0 && atLast && current == ADODataSet1->RecordCount())
    ADODataSet1->Last();
  else if (current > 0)
    ADODataSet1->SetRecNo(current);
  WriteFileBytes(kHeadwordFile, ToCp1251(headwords.Text()));
  CountTokens();
  HeadwordListCount = recordCount;
}

// "Показать список лексем": the counts that the last "Сохранить заголовки" of this session made,
// without the line of its record count.
void TForm1::Button18Click(TObject* Sender) {
  ListBox3->Items()->Clear();
  if (HeadwordListCount) {
    TStringList lines;
    lines.LoadFromFile(kCountFile);
    for (const QString& item : CountListItems(lines.ToStringList(), *HeadwordListCount))
      ListBox3->Items()->Add(item);
  }
  EnterState(Rows::Button18Click);
}
