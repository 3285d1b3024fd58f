// "Сохранить заголовки" writes the headwords of the selection and their token counts to files;
// "Показать список лексем" shows the counts.
#include "features/word_nests/HeadwordCounts.h"

#include <cstdint>
#include <map>
#include <string>

#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "main_window/ReadFiles.h"
#include "main_window/SelectionWalk.h"
#include "platform/rtl/Cp1251.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileIo.h"
#include "platform/rtl/TStringList.h"

namespace {

const QString kHeadwordFile = QStringLiteral("schet.txt");
const QString kCountFile = QStringLiteral("result.txt");

// The classic single-byte whitespace: HT, LF, VT, FF, CR and blank.
bool IsSeparator(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without its last line: a headword list without the record count that ends it.
QByteArray WithoutLastLine(const QByteArray& text) {
  qsizetype end = text.size();
  if (end > 0 && text[end - 1] == '\n') --end;
  if (end > 0 && text[end - 1] == '\r') --end;
  while (end > 0 && text[end - 1] != '\n' && text[end - 1] != '\r') --end;
  return text.left(end);
}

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
  const QByteArray list = ReadFileBytes(kHeadwordFile);
  const ReadFileProtection counted = ProtectFromOutput(kHeadwordFile, kHeadwordListDescription);
  // The record count that ends the list is no headword.
  WriteFileBytes(kCountFile, TokenCounts(WithoutLastLine(list)));
}

namespace {

// Writes the headword list and counts it. When the counts cannot be written the list goes back
// to what it was: a count goes through whole or changes neither file.
void SaveAndCount(const QByteArray& list) {
  const bool existed = FileExists(kHeadwordFile);
  const QByteArray earlier = existed ? ReadFileBytes(kHeadwordFile) : QByteArray();
  WriteFileBytes(kHeadwordFile, list);
  try {
    CountTokens();
  } catch (...) {
    try {
      if (existed)
        WriteFileBytes(kHeadwordFile, earlier);
      else
        DeleteFile(kHeadwordFile);
    } catch (const Exception&) {
      // The reader is told why the count failed; the list it left is the lesser matter.
    }
    throw;
  }
}

}  // namespace

// "Сохранить заголовки": the headword of every record of the selection and then the record count
// to "schet.txt", and the token counts of its headwords to "result.txt".
void TForm1::Button17Click(TObject* Sender) {
  if (!SelectionToSave()) return;
  TStringList headwords;
  SelectionWalk walk(*ADODataSet1);
  for (walk.First(); !walk.Eof(); walk.Next()) headwords.Add(ADODataSet1->Fields(0)->AsString());
  walk.Restore();
  headwords.Add(QString::number(ADODataSet1->RecordCount()));
  SaveAndCount(ToCp1251(headwords.Text()));
  HeadwordsCounted = true;
}

// "Показать список лексем": the counts of the last "Сохранить заголовки" of this session that went
// through (one refused or with nothing to count changed neither file); a file from an earlier
// session may belong to any other selection, so it is not shown.
void TForm1::Button18Click(TObject* Sender) {
  ListBox3->Items()->Clear();
  if (!HeadwordsCounted) {
    ShowMessage(kCountHeadwordsFirstText);
    return;
  }
  TStringList lines;
  lines.LoadFromFile(kCountFile);
  for (const QString& item : lines.ToStringList()) ListBox3->Items()->Add(item);
  EnterState(Rows::Button18Click);
}
