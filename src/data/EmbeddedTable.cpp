/*
 * Reads a table text out of the compiled-in resources, splits it into numbered rows and holds the
 * shared checks and the error type the table parsers throw. Each Shipped* table is parsed on its
 * first call, so LoadMainWindowTables and LoadEmbeddedTables call them in turn, and a broken table
 * throws before any window needs it.
 */
#include "data/EmbeddedTable.h"

#include <QDir>
#include <QFile>

#include "data/ReferenceList.h"
#include "data/WordNests.h"
#include "data/WorkTextFiles.h"
#include "data/WorkTitles.h"
#include "platform/rtl/Cp1251.h"

// The resources live in the static library embedded_tables; a static library keeps its
// resource initialiser only when something refers to it.
static void InitEmbeddedResources() {
  Q_INIT_RESOURCE(embedded);
}

EmbeddedTableError::EmbeddedTableError(const QString& source, int line, const QString& rule)
    : Exception(line > 0 ? QStringLiteral("%1, line %2: %3").arg(source).arg(line).arg(rule)
                         : QStringLiteral("%1: %2").arg(source, rule)),
      source_(source),
      line_(line),
      rule_(rule) {}

// Numbers come from the position in the split, so comment lines still count: "#c\na\n" gives one
// row, numbered 2. The empty piece after a final '\n' is not a row.
std::vector<TableLine> TableRows(const QString& text) {
  std::vector<TableLine> rows;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (i == lines.size() - 1 && line.isEmpty()) break;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.startsWith(QLatin1Char('#'))) continue;
    rows.push_back({static_cast<int>(i + 1), line});
  }
  return rows;
}

QString ReadEmbeddedTable(const QString& resourcePath, const QString& source) {
  InitEmbeddedResources();
  const QLatin1String folder(":/tables/");
  // The search path is set only when none is set yet, so a folder a test put there first stays in
  // front.
  if (QDir::searchPaths(QStringLiteral("tables")).isEmpty())
    QDir::setSearchPaths(QStringLiteral("tables"), {QStringLiteral(":/tables")});
  QFile file(resourcePath.startsWith(folder)
                 ? QStringLiteral("tables:") + resourcePath.mid(folder.size())
                 : resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    throw EmbeddedTableError(source, 0,
                             QStringLiteral("the table is not compiled into the program"));
  return QString::fromUtf8(file.readAll());
}

// Passes only when converting to code page 1251 and back gives the text unchanged.
bool FitsCp1251(const QString& text) {
  return FromCp1251(ToCp1251(text)) == text;
}

bool HasControlCharacter(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  return false;
}

void LoadMainWindowTables() {
  ShippedWorkTitles();
  ShippedWorkTextFiles();
  ShippedWordNests();
}

void LoadEmbeddedTables() {
  LoadMainWindowTables();
  ShippedReferenceList();
}
