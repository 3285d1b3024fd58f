// The screen: its size and the one application-wide mouse cursor.
#pragma once

#include "platform/vcl/Types.h"

class TScreen {
 public:
  int Width() const;
  int Height() const;

  // A single value, not a stack: setting crDefault always brings the normal cursor back.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

 private:
  TCursor cursor_ = crDefault;
};

extern TScreen* Screen;

// Sets a cursor for a scope (or only watches it) and sets crDefault when the scope ends, on every
// path, errors included.
class TCursorGuard {
 public:
  TCursorGuard() = default;
  explicit TCursorGuard(TCursor cursor) { Screen->SetCursor(cursor); }
  ~TCursorGuard() { Screen->SetCursor(crDefault); }
  TCursorGuard(const TCursorGuard&) = delete;
  TCursorGuard& operator=(const TCursorGuard&) = delete;
};
