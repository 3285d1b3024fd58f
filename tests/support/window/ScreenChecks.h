// What a reader may rely on whatever the window did last, checked on the main window as it
// stands: the fields, the usage mark, the work title, the status bar and the context view show
// one and the same entry, the current one, or are all empty; no stored marker is shown raw; no
// two visible buttons share a caption. Each check returns what is wrong, empty when nothing is.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct TMessageRecord;

// The entry on screen against the current record of ADODataSet1. Renders the current context
// once more to compare its text, which changes nothing a reader sees when the view was right.
QStringList EntryFaults();

// Visible buttons whose captions read alike (the "OK" of each option group aside: it confirms
// the group above it).
QStringList CaptionFaults();

// Message boxes that are empty or speak the platform's English.
QStringList MessageFaults(const std::vector<TMessageRecord>& messages);

// Everything above.
QStringList ScreenFaults(const std::vector<TMessageRecord>& messages);
