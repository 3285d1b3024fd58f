// Whole-file reading and writing for the line lists and memos, with the platform's file errors.
#pragma once

#include <QByteArray>
#include <QString>

// A file name as the application writes it ("ТЕКСТЫ\\name.txt", "bezcont.txt") made into a path
// of this system: backslashes become slashes, relative names resolve against the current
// directory, and a component that does not exist with its exact letter case is matched without
// regard to case, as the application's names expect. A relative name raises EFNoWorkingFolder
// when the current directory is gone or its path cannot be found, and so does every function
// below for such a name.
QString ResolveFileName(const QString& fileName);

// All bytes of a file; raises EFOpenError naming the full path when it cannot be read, is not a
// regular file (a FIFO, a device) or is larger than the program can hold (64 MiB).
QByteArray ReadFileBytes(const QString& fileName);

// A file name the reader chose (in the save dialog) as the path to write to. It is taken as it is,
// cleaned of "." and "..": no letter case is matched and a backslash is part of a name. A relative
// name resolves against the working folder and raises EFNoWorkingFolder, as above, when that
// folder is gone; so does a name in the removed working folder or in a folder that was below it.
QString ResolveChosenFileName(const QString& fileName);

// The working folder's path; empty when the folder is gone or its path cannot be found.
QString WorkingFolderPath();

// Where the working folder was once it has been removed while the program runs, as the system
// remembers it; empty while it is there, whatever its name, or when the system does not remember.
QString RemovedWorkingFolderPath();

// The same from what the system says of the working folder: `cwdError`, the error getcwd gives
// (0 when it gives the folder's path), and `cwdLink`, where /proc/self/cwd leads (empty when it
// cannot be read).
QString RemovedWorkingFolderPath(int cwdError, const QString& cwdLink);

// Creates or replaces a file with the given bytes, whole or not at all (a temporary file beside it
// renamed over it); raises EFCreateError when it cannot, and EFReadFileProtected when the file is
// one the program reads, leaving an existing file as it was.
void WriteFileBytes(const QString& fileName, const QByteArray& bytes);

// Whether a regular file of that name exists (a link is followed).
bool FileExists(const QString& fileName);

// Removes the file of that name; false when there was none or it could not be removed.
bool DeleteFile(const QString& fileName);
