// Code page 1251, the single-byte Cyrillic encoding of every file the program reads or writes.
#pragma once

#include <QByteArray>
#include <QString>

// Bytes of code page 1251 to Unicode. Every byte value maps to one character.
QString FromCp1251(const QByteArray& bytes);

// Unicode to code page 1251; a character the code page cannot hold becomes '?'.
QByteArray ToCp1251(const QString& text);
