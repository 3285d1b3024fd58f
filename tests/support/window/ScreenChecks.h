// What a reader may rely on whatever the window did last, checked on the main window as it
// stands: the fields, the usage mark, the work title, the status bar and the context view show
// one and the same entry, the current one, or are all empty; no stored marker is shown raw; no
// two visible buttons share a caption; a sign on screen (the letter, the meaning number, the
// category option, the nest, the search mode) stands exactly while what it names is in force; no
// caption wraps or runs into another control. Each check returns what is wrong, empty when nothing
// is.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TMessageRecord;

// The tables a query reads, as named after FROM in its text, in lower case.
QStringList TablesRead(const QString& query);

// The title of the current record's work as the window must show it: fiction's, by address; empty
// without one.
QString CurrentWorkTitle();

// The entry on screen against the current record of ADODataSet1. Renders the current context
// once more to compare its text, which changes nothing a reader sees when the view was right.
QStringList EntryFaults();

// Visible buttons whose captions read alike (the "OK" of each option group aside: it confirms
// the group above it).
QStringList CaptionFaults();

// What the reader has typed or checked and not yet confirmed with its "OK" (or whose "OK" the
// reader took back at a refused save): it stands as the reader left it, whatever is in force.
struct UnconfirmedChoices {
  std::optional<QString> number;  // typed into the meaning-number prompt
  std::optional<int> option;      // checked in the category group
  std::optional<int> searchForm;  // checked under "Поиск по лексеме", its search not run
};

// Both ways: a filter in force that the screen does not show (the meaning-number prompt with its
// number, the category option checked, the nest chosen in the list), and a sign that names what
// is not in force (a number, an option or a nest without its filter, "С/о гнездо" without the
// nest view, the nest list's empty line). The letter likewise: highlighted exactly while the
// selection is that letter's table of the checked genre, narrowed or not; and the search mode:
// checked exactly while the selection is a headword search, of that mode.
QStringList SignFaults(const UnconfirmedChoices& unconfirmed = {});

// Visible buttons of the main window whose caption is wrapped (but for the five whose design
// gives them room for more lines), cut off, or whose button runs into another visible control
// (but for the designed overlaps).
QStringList LayoutFaults();

// Message boxes that are empty or speak the platform's English.
QStringList MessageFaults(const std::vector<TMessageRecord>& messages);

// Everything above.
QStringList ScreenFaults(const std::vector<TMessageRecord>& messages,
                         const UnconfirmedChoices& unconfirmed = {});
