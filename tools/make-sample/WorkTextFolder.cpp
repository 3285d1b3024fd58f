/*
 * Writes one text file into ТЕКСТЫ for each row of the title-to-file table. Each file's text comes
 * from the first source that applies. The first is a sample fiction work with the same title. The
 * next is the quotations the corpus placed at that title's addresses. Failing both, a fixed note
 * is written. Lines are joined with CR LF and encoded in code page 1251.
 */
#include "WorkTextFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <stdexcept>

#include "data/WorkTextFiles.h"
#include "data/WorkTitles.h"
#include "platform/rtl/Cp1251.h"

namespace {

QString TitleWithoutTag(const QString& title) {
  // "<tag> Title" becomes "Title". With no '>', indexOf gives -1, so the whole title is kept,
  // trimmed.
  return title.mid(title.indexOf(QLatin1Char('>')) + 1).trimmed();
}

void WriteFile(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
  file.write(ToCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

}  // namespace

void WriteWorkTexts(const QString& outDir, const WorkTitles& titles, const WorkTextFiles& files,
                    const std::vector<SampleText>& texts, const GenreCorpus& fiction) {
  QHash<QString, QStringList> body;  // by title
  for (const SampleText& text : texts)
    if (text.genre == kFiction)
      body.insert(titles.Rows()[static_cast<size_t>(text.titleRow - 1)].title, text.lines);
  QHash<QString, QStringList> filled;  // quotations the scale placed in other works
  for (const CorpusContext& c : fiction) {
    const auto title = titles.TitleAt(c.address);
    // Works that have their own sample text are left out here, so their quotations are not written
    // twice.
    if (title && !body.contains(*title)) filled[*title].append(c.text);
  }

  QDir(outDir).mkpath(QStringLiteral("ТЕКСТЫ"));
  QSet<QString> written;
  for (const WorkTextFile& row : files.Rows()) {
    QStringList lines = {TitleWithoutTag(row.title), QString()};
    // A title already written makes a later row get the note about another edition instead of the
    // same text again.
    if (written.contains(row.title))
      lines.append(QStringLiteral("Другая редакция этого произведения; словарь её не использует."));
    else if (body.contains(row.title))
      lines += body.value(row.title);
    else if (filled.contains(row.title))
      lines.append(filled.value(row.title).join(QLatin1Char(' ')));
    else
      lines.append(QStringLiteral("Текст этого произведения в образец данных не вошёл."));
    written.insert(row.title);
    QString relative = row.path;
    // Stored paths use backslashes. Turning them into '/' lets QDir treat them as subfolders on
    // every platform.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    WriteFile(QDir(outDir).filePath(relative), lines);
  }
}
