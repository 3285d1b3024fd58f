// The lines of the export without contexts, gathered as the walk makes them: each record's text
// is divided into lines at CR LF, lone CR and lone LF; a line holding "(пер" or "(авт" is
// dropped at once, and so is a line equal without regard to letter case to one already kept.
// What is kept is then written in Russian order without regard to case, ties broken by the
// case-folded bytes so that every run gives the same file. Only the kept lines are held, once.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <vector>

#include "features/export/ByteChunks.h"

class ContextlessLines {
 public:
  // A record's text in code page 1251, ending with its line break.
  void AddText(QByteArrayView text);
  // The kept lines in order, each followed by CR LF, handed to `write` where they lie. Ends the
  // gathering: no text may be added afterwards.
  void WriteSorted(const std::function<void(const QByteArray&)>& write);

 private:
  QByteArrayView Line(std::uint32_t index) const { return bytes_.View(lines_[index]); }
  void AddLine(QByteArrayView line);
  void Grow();

  ByteChunks bytes_;
  std::vector<ByteChunks::Place> lines_;
  // Open addressing over lines_ by the hash of the case-folded line: 0 is free, otherwise the
  // line's index plus one.
  std::vector<std::uint32_t> slots_;
};
