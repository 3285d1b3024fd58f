// The files the program reads, kept from the outputs it writes: an export or a headword list
// written through a link or another name of one of them is refused and the file stays as it was.
#pragma once

#include <QString>

#include <vector>

#include "platform/rtl/WholeFileWrite.h"

class TADOConnection;

// Keeps the file (or folder) of that name from every output while the result lives; a refused
// output is named to the reader together with `description`, what the file is.
ReadFileProtection ProtectFromOutput(const QString& fileName, const QString& description);

// The files the main window reads for as long as it lives: the connection's database, the work
// texts, the user guide and the settings file beside the program.
std::vector<ReadFileProtection> ProtectWindowReads(const TADOConnection& connection);
