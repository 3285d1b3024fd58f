#include "main_window/SelectionWalk.h"

SelectionWalk::SelectionWalk(TDataSet& data)
    : data_(data), recNo_(data.RecNo()), bof_(data.Bof()), eof_(data.Eof()) {
  data_.DisableControls();
  afterScroll_ = std::move(data_.AfterScroll);
  data_.AfterScroll = nullptr;
}

SelectionWalk::~SelectionWalk() {
  try {
    Restore();
  } catch (...) {
    // The selection is unchanged by the walk, so the earlier record is always there to return
    // to; nothing may leave a destructor in any case.
  }
}

void SelectionWalk::Restore() {
  if (restored_) return;
  restored_ = true;
  // The record-position step stays detached while the record returns: the status bar still
  // shows the record it showed before the walk.
  struct Reattach {
    SelectionWalk& walk;
    ~Reattach() {
      walk.data_.AfterScroll = std::move(walk.afterScroll_);
      walk.data_.EnableControls();
    }
  } reattach{*this};
  if (recNo_ <= 0 || !data_.Active()) return;
  // A record reached by a move to an end is at that end again, so the navigator offers the same
  // buttons as before the walk.
  if (bof_ && recNo_ == 1)
    data_.First();
  else if (eof_ && recNo_ == data_.RecordCount())
    data_.Last();
  else
    data_.SetRecNo(recNo_);
}
