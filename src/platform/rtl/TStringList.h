// The platform's string list: an owned list of lines, optionally kept sorted in Russian order.
#pragma once

#include <functional>

#include "platform/rtl/TStrings.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  QString Strings(int index) const override;
  void SetStrings(int index, const QString& text) override;
  void Insert(int index, const QString& text) override;
  void Delete(int index) override;
  void Clear() override;
  // On a sorted list the line goes to its place; an equal line already there (without regard to
  // letter case) is kept and its index returned under dupIgnore.
  int Add(const QString& text) override;
  void SetText(const QString& text) override;

  void SetSorted(bool sorted);
  void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }

  // Binary search of a sorted list: true when an equal line is found; index is its place or the
  // place where text would go.
  bool Find(const QString& text, int& index) const;
  void Sort();

  // Raised after every change of the lines.
  std::function<void(TStringList&)> OnChange;

 private:
  void Changed();

  QStringList items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
  bool updating_ = false;
};
