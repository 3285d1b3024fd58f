// A walk over every record of the current selection that leaves the window as it found it: the
// data-aware controls and the record-position step do not follow the walk, and when it ends the
// record that was current before is current again. The exports and the headword list share it.
#pragma once

#include "platform/data/TDataSet.h"

class SelectionWalk {
 public:
  // Raises the data set's error when it is closed, before anything changes.
  explicit SelectionWalk(TDataSet& data);
  ~SelectionWalk();
  SelectionWalk(const SelectionWalk&) = delete;
  SelectionWalk& operator=(const SelectionWalk&) = delete;

  // Moves to the first record; an empty selection is at its end at once.
  void First() { data_.First(); }
  bool Eof() const { return data_.Eof(); }
  void Next() { data_.Next(); }

  // Makes the record current again that was current before the walk and lets the controls and
  // the record-position step follow the data set again. Runs once; the destructor calls it on
  // every path.
  void Restore();

 private:
  TDataSet& data_;
  int recNo_;
  // Whether the selection stood at its first or last record: the navigator's end buttons follow.
  bool bof_;
  bool eof_;
  TDataSetNotifyEvent afterScroll_;
  bool restored_ = false;
};
