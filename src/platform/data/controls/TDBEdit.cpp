#include "platform/data/controls/TDBEdit.h"

TDBEdit::TDBEdit(TComponent* owner) : TEdit(owner), link_([this] { Refresh(); }) {
  showFromStart_ = false;
  Refresh();
}

void TDBEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Refresh();
}

// The widget takes typing only while the field can take it, so refused typing never shows.
void TDBEdit::Refresh() {
  TEdit::SetReadOnly(readOnly_ || !link_.CanEdit());
  if (!writing_) SetText(link_.DisplayText());
}

void TDBEdit::UserChangedText() {
  writing_ = true;
  if (link_.BeginEdit()) link_.Field()->SetAsString(Text());
  writing_ = false;
  Refresh();
}
