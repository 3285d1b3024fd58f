// chmlib reads a help file in a child process. On a damaged file it can divide by zero, read out
// of bounds or loop; none of that may reach the viewer. The child sends every object of the file
// and ends. The parent takes a child that dies, or stays silent longer than the silence limit, as
// the sign of a damaged file.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct ChmObject {
  QString path;  // inside the file, with its leading slash ("/index.html", "/#SYSTEM")
  QByteArray bytes;
};

enum class ChmReading { Read, NotHelpFile, Damaged };

// The objects of the help file at `path`: its pages, pictures and other files, and its system
// header. An object the damage has made unreadable, or one that would take the objects past the
// most the viewer keeps, is left out.
ChmReading ReadChmObjects(const QString& path, std::vector<ChmObject>* objects);

// The most the viewer keeps of one help file, all objects together.
inline constexpr qint64 kMaxHelpFileBytes = qint64(256) << 20;
