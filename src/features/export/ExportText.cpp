/*
 * Builds the text of one record for the two exports from the data set's current row, reading
 * columns by fixed position. ExportEntry gives the entry with its context and an optional title
 * line, ContextlessEntry gives one line without context, and EntryWorkTitle finds a fiction title
 * from the address column.
 */
#include "features/export/ExportText.h"

#include "data/WorkTitles.h"
#include "display/UsageMarks.h"
#include "platform/data/TDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Column positions of every entry table.
enum Column {
  kWord = 0,
  kAddress = 1,
  kContext = 2,
  kNumber = 3,
  kMeaning = 4,
  kFrequency = 5,
  kFreq = 6
};

QString Text(const TDataSet& data, int column) {
  return data.Fields(column)->AsString();
}

}  // namespace

QString ExportEntry(const TDataSet& data, const QString* title) {
  const QString number = data.Fields(kNumber)->Text();
  const QString* label = UsageMarkLabel(number);
  QString entry = Text(data, kWord);
  entry += u'\t';
  entry += Text(data, kFrequency);
  entry += u'\t';
  entry += label ? *label : number;
  entry += u"\t\t";
  entry += Text(data, kMeaning);
  entry += u'\t';
  entry += Text(data, kFreq);
  entry += u'\n';
  entry += Text(data, kContext);
  entry += u'\n';
  if (title) {
    entry += *title;
    entry += u'\n';
  }
  return entry;
}

QString EntryWorkTitle(const TDataSet& data) {
  const QString address = Text(data, kAddress);
  // An empty address names no work, so it returns before StrToInt is tried.
  if (address.isEmpty()) return {};
  try {
    if (const auto title = WorkTitleForAddress(StrToInt(address))) return *title;
  } catch (const EConvertError&) {
    // An address that is no number names no work: the entry gets an empty title line.
  }
  return {};
}

QString ContextlessEntry(const TDataSet& data) {
  const QString number = data.Fields(kNumber)->Text();
  const QString* label = UsageMarkLabel(number);
  // Only a plain row's Number is read as an integer; a usage-mark code is never converted here.
  const qint64 numberValue = label ? 0 : data.Fields(kNumber)->AsInteger();
  QString line = Text(data, kWord);
  line += u'\t';
  line += QString::number(data.Fields(kFrequency)->AsInteger());
  line += u'\t';
  if (label) {
    line += *label;
    line += u'\t';
    line += Text(data, kMeaning);
  } else {
    // Pads the number so the columns line up: Number 7 gives two blanks then "7", and Number 12
    // gives one blank then "12".
    line += numberValue < 10 ? u"  " : u" ";
    line += number;
    line += u'\t';
    line += Text(data, kMeaning);
    line += u'\t';
  }
  line += u'\t';
  line += QString::number(data.Fields(kFreq)->AsInteger());
  return line;
}
