/*
 * Builds TStrings' shared operations on the six pure virtual members, so a subclass only stores
 * lines. Add inserts at Count, SetText clears the list and adds each piece from SplitLines, and
 * Text joins the lines back. The file functions convert between code page 1251 bytes and text
 * through ReadFileBytes and WriteFileBytes.
 */
#include "platform/rtl/TStrings.h"

#include "platform/rtl/Cp1251.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileIo.h"
#include "platform/rtl/SysUtils.h"

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EStringListError(ListIndexOutOfBoundsText(index));
}

void TStrings::CheckInsertIndex(int index) const {
  if (index < 0 || index > Count()) throw EStringListError(ListIndexOutOfBoundsText(index));
}

// Traced: "a\r\n\r\nb" gives "a", "", "b"; "a\n" gives only "a"; an empty text gives no lines;
// "\n" gives one empty line.
QStringList SplitLines(const QString& text) {
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.append(line);
      line.clear();
      // CR LF is one break: the LF after a CR is skipped.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      line.append(c);
    }
  }
  // Only a non-empty tail becomes a line, which is why a final break adds no empty line.
  if (!line.isEmpty()) lines.append(line);
  return lines;
}

int TStrings::Add(const QString& text) {
  // The index is taken before Insert, because Count grows afterwards.
  const int index = Count();
  Insert(index, text);
  return index;
}

void TStrings::AddStrings(const QStringList& lines) {
  for (const QString& line : lines) Add(line);
}

QString TStrings::Text() const {
  QString text;
  for (int i = 0; i < Count(); ++i) {
    text += Strings(i);
    text += QStringLiteral("\r\n");
  }
  return text;
}

void TStrings::SetText(const QString& text) {
  Clear();
  // Goes through the virtual Add, so a sorted TStringList places each loaded line and applies its
  // duplicates rule.
  for (const QString& line : SplitLines(text)) Add(line);
}

int TStrings::IndexOf(const QString& text) const {
  for (int i = 0; i < Count(); ++i) {
    // A linear scan, so it works on unsorted lists; the comparison ignores letter case.
    if (AnsiCompareText(Strings(i), text) == 0) return i;
  }
  return -1;
}

void TStrings::LoadFromFile(const QString& fileName) {
  QByteArray bytes = ReadFileBytes(fileName);
  const qsizetype nul = bytes.indexOf('\0');
  // Everything from the first NUL byte on is dropped before decoding.
  if (nul >= 0) bytes.truncate(nul);
  SetText(FromCp1251(bytes));
}

void TStrings::SaveToFile(const QString& fileName) const {
  WriteFileBytes(fileName, ToCp1251(Text()));
}

QStringList TStrings::ToStringList() const {
  QStringList list;
  for (int i = 0; i < Count(); ++i) list.append(Strings(i));
  return list;
}
