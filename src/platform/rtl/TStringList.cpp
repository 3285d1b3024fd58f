/*
 * Keeps its lines in a QStringList. When sorted, Add uses Find's binary search with
 * AnsiCompareText to place each line, and duplicates_ decides what happens to an equal line. Every
 * change ends in Changed, which raises OnChange except while SetText rebuilds the list, so loading
 * a whole text gives one notification.
 */
#include "platform/rtl/TStringList.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

void TStringList::Changed() {
  if (!updating_ && OnChange) OnChange(*this);
}

QString TStringList::Strings(int index) const {
  CheckIndex(index);
  return items_[index];
}

void TStringList::SetStrings(int index, const QString& text) {
  // Writing into a sorted list by index could break the order that Find relies on.
  if (sorted_) throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
  CheckIndex(index);
  items_[index] = text;
  Changed();
}

void TStringList::Insert(int index, const QString& text) {
  if (sorted_) throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
  CheckInsertIndex(index);
  items_.insert(index, text);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  items_.removeAt(index);
  Changed();
}

void TStringList::Clear() {
  if (items_.isEmpty()) return;
  items_.clear();
  Changed();
}

int TStringList::Add(const QString& text) {
  if (!sorted_) {
    items_.append(text);
    Changed();
    return Count() - 1;
  }
  int index = 0;
  // Find gives either an equal line's index or the place where text keeps the order; under
  // dupAccept the line is inserted there as well.
  if (Find(text, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) {
      throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    }
  }
  items_.insert(index, text);
  Changed();
  return index;
}

void TStringList::SetText(const QString& text) {
  updating_ = true;
  // updating_ silences the Changed calls from Clear and each Add inside the base SetText. It is
  // reset before rethrowing so that later changes still notify.
  try {
    TStrings::SetText(text);
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
  Changed();
}

bool TStringList::Find(const QString& text, int& index) const {
  int low = 0;
  int high = Count() - 1;
  bool found = false;
  while (low <= high) {
    const int mid = (low + high) / 2;
    // An equal line moves high left. Under dupAccept the search keeps going, so ["a","b","b"]
    // searched for "b" ends with low 1, the first equal line, and a new line goes before its
    // equals.
    const int order = AnsiCompareText(items_[mid], text);
    if (order < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (order == 0) {
        found = true;
        // Setting low to mid makes low pass high and ends the loop at once on this equal line:
        // ["a","b","c"] searched for "b" stops with index 1.
        if (duplicates_ != dupAccept) low = mid;
      }
    }
  }
  index = low;
  return found;
}

void TStringList::Sort() {
  // Stable, so lines that compare equal, such as different letter cases, keep their relative
  // order.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const QString& a, const QString& b) { return AnsiCompareText(a, b) < 0; });
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // Switching sorting off keeps the current order.
  if (sorted) Sort();
  sorted_ = sorted;
}
