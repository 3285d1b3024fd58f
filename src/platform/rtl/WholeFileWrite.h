// Writing a file whole or not at all: the bytes go to a temporary file beside the target, which
// then replaces it in one step.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Creates or replaces the file at `path` (a full path) with what `fill` writes through `write`.
// On any failure the temporary file is removed, an existing file keeps its old content, and
// EFCreateError names the full path with the system's text for the error. Never falls back to
// writing the target in place.
void WriteWholeFile(
    const QString& path,
    const std::function<void(const std::function<void(const QByteArray&)>& write)>& fill);

// The same for bytes already in memory.
void WriteWholeFile(const QString& path, const QByteArray& bytes);
