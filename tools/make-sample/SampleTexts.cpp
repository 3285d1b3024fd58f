/*
 * Reads the sample texts compiled into the Qt resource, in file-name order so that every run sees
 * them the same way. Each file's header line decides its genre and, for fiction, the title row.
 * The remaining lines are grouped into paragraphs. Each paragraph feeds both the lines of the
 * work's text file and the quotations.
 */
#include "SampleTexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

#include "GenreTables.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this function outside the
// anonymous one.
static void InitSampleResources() {
  Q_INIT_RESOURCE(sample);
}

namespace {

SampleText ParseText(const QString& name, const QString& content) {
  QStringList lines = content.split(QLatin1Char('\n'));
  const QString header = lines.takeFirst();
  SampleText text;
  const QStringList tag = header.split(QLatin1Char(' '));
  bool known = false;
  // Two header forms are accepted: "# TAG N" and "# genre TAG". Fiction's tag is "row", and it
  // needs a positive number: "# row 12" gives title row 12. With "# genre row", the word "row"
  // reads as 0 and is rejected.
  for (int g = 0; g < kGenreCount && tag.size() == 3 && tag[0] == QLatin1String("#"); ++g) {
    const SampleGenre& genre = SampleGenres()[static_cast<size_t>(g)];
    if (tag[1] == genre.sourceTag ||
        (tag[1] == QLatin1String("genre") && tag[2] == genre.sourceTag)) {
      text.genre = g;
      text.titleRow = g == kFiction ? tag[2].toInt() : 0;
      known = g != kFiction || text.titleRow > 0;
    }
  }
  if (!known) throw std::runtime_error(("sample text " + name + ": bad header line").toStdString());

  // Paragraphs are separated by empty lines; a paragraph that begins with a line "~" is a
  // stanza, quoted two lines at a time.
  QStringList paragraph;
  bool verse = false;
  const auto flush = [&] {
    if (verse) {
      for (qsizetype i = 0; i < paragraph.size(); i += 2)
        text.contexts.append(paragraph.mid(i, 2).join(QLatin1Char('\n')));
      text.lines += paragraph;
    } else if (!paragraph.isEmpty()) {
      const QString prose = paragraph.join(QLatin1Char(' '));
      text.contexts += SplitSentences(prose);
      text.lines.append(prose);
    }
    if (!paragraph.isEmpty() || verse) text.lines.append(QString());
    paragraph.clear();
    verse = false;
  };
  for (const QString& line : lines) {
    if (line == QLatin1String("~")) {
      flush();
      verse = true;
    } else if (line.trimmed().isEmpty()) {
      // Empty lines inside a stanza are skipped, so a stanza runs until the next "~" or the end of
      // the text.
      if (!verse) flush();
    } else {
      paragraph.append(line);
    }
  }
  flush();
  while (!text.lines.isEmpty() && text.lines.last().isEmpty()) text.lines.removeLast();
  return text;
}

}  // namespace

QStringList SplitSentences(const QString& paragraph) {
  // This splits at whitespace after . ! ? or … when a dash, «, or capital letter follows. "Он
  // ушёл. Она осталась." gives two sentences, but "т. е. дом" stays whole.
  static const QRegularExpression boundary(QStringLiteral("(?<=[.!?…])\\s+(?=[—«А-ЯЁ])"));
  QStringList sentences;
  for (const QString& s : paragraph.split(boundary, Qt::SkipEmptyParts))
    sentences.append(s.trimmed());
  return sentences;
}

std::vector<SampleText> LoadSampleTexts() {
  InitSampleResources();
  std::vector<SampleText> texts;
  const QDir dir(QStringLiteral(":/sample/texts"));
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      throw std::runtime_error(("cannot read sample text " + name).toStdString());
    texts.push_back(ParseText(name, QString::fromUtf8(file.readAll())));
  }
  return texts;
}
