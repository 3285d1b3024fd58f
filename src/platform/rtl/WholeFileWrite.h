// Writing a file whole or not at all: the bytes go to a temporary file beside the target, which
// then replaces it in one step. No output may replace a file the program reads.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Creates or replaces the file at `path` (a full path) with what `fill` writes through `write`.
// On any failure the temporary file is removed, an existing file keeps its old content, and
// EFCreateError names the full path with the system's text for the error. Never falls back to
// writing the target in place. A target that is a protected file (below), by whatever name or
// link, raises EFReadFileProtected before anything is written.
void WriteWholeFile(
    const QString& path,
    const std::function<void(const std::function<void(const QByteArray&)>& write)>& fill);

// The same for bytes already in memory.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// A file the program reads, kept from every output while this object lives: the file at `path`
// however an output reaches it (a symbolic link, a hard link, another name, another letter case
// of the name), or, for a folder, every file in it and below it. An output onto it is refused
// with `refusal`, in which %1 stands for the output's full path. The path is resolved like every
// file name of the program, again at each check, so a file that appears later is kept too.
class ReadFileProtection {
 public:
  ReadFileProtection(const QString& path, const QString& refusal);
  ~ReadFileProtection();
  ReadFileProtection(ReadFileProtection&& other) noexcept;
  ReadFileProtection& operator=(ReadFileProtection&& other) noexcept;
  ReadFileProtection(const ReadFileProtection&) = delete;
  ReadFileProtection& operator=(const ReadFileProtection&) = delete;

 private:
  std::uint64_t id_;
};
