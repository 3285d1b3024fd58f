// The texts of the exports: an entry with its context and an entry without it.
#pragma once

#include <QString>

class TDataSet;

// The current record as one entry of the whole-selection export: Word TAB Frequency TAB mark
// TAB TAB Meaning TAB Freq LF Context LF, then the title and LF when `title` is given. The mark
// is the usage-mark label for a code in Number, else Number's own text. Values go in as stored:
// nothing trimmed, quoted or escaped. Number is read first.
QString ExportEntry(const TDataSet& data, const QString* title);

// The fiction work title of the current record, found from its own address; empty for a null,
// non-numeric or out-of-range address.
QString EntryWorkTitle(const TDataSet& data);

// The current record as one line of the export without contexts. A label row: Word TAB
// Frequency TAB label TAB Meaning TAB Freq; a plain row: Word TAB Frequency TAB blanks and
// Number TAB Meaning TAB TAB Freq, with two blanks before a Number below 10 and one from 10 on.
// Frequency, Freq and a plain row's Number are read as whole 64-bit integers (EConvertError
// otherwise).
QString ContextlessEntry(const TDataSet& data);
