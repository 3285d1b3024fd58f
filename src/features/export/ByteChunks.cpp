#include "features/export/ByteChunks.h"

#include <algorithm>

ByteChunks::Place ByteChunks::Append(QByteArrayView bytes) {
  // A block is full when the bytes would take it past a megabyte (or past what it was made to
  // hold), so every place within a block fits its 20 bits.
  if (chunks_.empty() || chunks_.back().size() >= kChunk ||
      chunks_.back().size() + bytes.size() > std::max(kChunk, chunks_.back().capacity())) {
    chunks_.emplace_back();
    chunks_.back().reserve(std::max(kChunk, bytes.size()));
  }
  QByteArray& chunk = chunks_.back();
  const qsizetype at = chunk.size();
  chunk.append(bytes);
  size_ += bytes.size();
  return {static_cast<std::uint32_t>((chunks_.size() - 1) << 20 | static_cast<size_t>(at)),
          static_cast<std::uint32_t>(bytes.size())};
}

void ByteChunks::WriteTo(const std::function<void(const QByteArray&)>& write) const {
  for (const QByteArray& chunk : chunks_) write(chunk);
}
