// A long text of bytes kept in blocks of about a megabyte: it grows without copying what it
// holds, so building a large export never needs twice its size, and bytes once added stay where
// they are.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <vector>

class ByteChunks {
 public:
  // Where appended bytes lie: the block's number in its upper 12 bits and the place within the
  // block in the lower 20 (a longer run of bytes gets a block of its own), and the length.
  struct Place {
    std::uint32_t at;
    std::uint32_t size;
  };

  // Appends the bytes in one block and returns where they now lie.
  Place Append(QByteArrayView bytes);
  QByteArrayView View(Place place) const {
    return QByteArrayView(chunks_[place.at >> 20].constData() + (place.at & 0xFFFFF), place.size);
  }
  qsizetype Size() const { return size_; }
  // Hands every block in order to `write`.
  void WriteTo(const std::function<void(const QByteArray&)>& write) const;

 private:
  static constexpr qsizetype kChunk = 1 << 20;
  std::vector<QByteArray> chunks_;
  qsizetype size_ = 0;
};
