#include "Entries.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

#include "GenreTables.h"

namespace {

// Function words the dictionary gives no entry in this sample.
const QSet<QString>& StopWords() {
  static const QSet<QString> words = [] {
    QSet<QString> set;
    for (const QString& w :
         QStringLiteral(
             "было были была если этот этого этом этой эти этих этим тоже только когда потому "
             "чтобы который которая которые которых которой которого всех всего весь меня тебя "
             "себя него нему нами вами ними свой своей своих свою своего даже хотя перед после "
             "через между будет может очень опять тогда теперь какой какая какую такой такая "
             "такие сама самой вдруг ничего нечего чего разве будто того тому этому")
             .split(QLatin1Char(' ')))
      set.insert(w);
    return set;
  }();
  return words;
}

const QStringList& Glosses() {
  static const QStringList glosses = {
      "о доме, жилище",       "о дороге, пути",       "о человеке, его нраве",
      "о природе, погоде",    "о времени, поре года", "о чувстве, душевном состоянии",
      "о деньгах, хозяйстве", "о речи, слове",        "о движении, перемещении",
      "о городе и уезде",     "о службе, чине",       "о книге, письме",
      "о звуке, шуме",        "о свете, цвете",       "о еде и питье",
      "о семье, родстве"};
  return glosses;
}

// A fixed hash, the same on every run (qHash is seeded per process).
unsigned StableHash(const QString& text) {
  unsigned h = 2166136261u;
  for (QChar c : text) h = (h ^ c.unicode()) * 16777619u;
  return h;
}

struct Occurrence {
  QString word;
  qsizetype position;  // of the word's first letter in the quotation
  bool properName;
};

std::vector<Occurrence> ContentWords(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*"));
  std::vector<Occurrence> words;
  QSet<QString> seen;
  auto it = pattern.globalMatch(text);
  bool sentenceStart = true;
  qsizetype previousEnd = 0;
  while (it.hasNext()) {
    const auto m = it.next();
    const QString between = text.mid(previousEnd, m.capturedStart() - previousEnd);
    if (between.contains(QRegularExpression(QStringLiteral("[.!?—«\\n]")))) sentenceStart = true;
    const QString form = m.captured();
    const QString upper = form.toUpper();
    if (form.size() >= 4 && !StopWords().contains(form.toLower()) && !seen.contains(upper)) {
      seen.insert(upper);
      words.push_back({upper, m.capturedStart(), form.front().isUpper() && !sentenceStart});
    }
    sentenceStart = false;
    previousEnd = m.capturedEnd();
  }
  return words;
}

// Some quotations carry a '_' before one letter: the first vowel of the first short word, a
// word that is never a headword (a part of a hyphenated word is not a word of its own).
qsizetype UnderscorePosition(const QString& text, int address) {
  if (address % 5 != 0) return -1;
  static const QRegularExpression shortWord(QStringLiteral("(?<![\\w-])[А-Яа-яЁё]{1,3}(?![\\w-])"),
                                            QRegularExpression::UseUnicodePropertiesOption);
  const auto m = shortWord.match(text);
  if (!m.hasMatch()) return -1;
  static const QString vowels = QStringLiteral("аеёиоуыэюяАЕЁИОУЫЭЮЯ");
  for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
    if (vowels.contains(text[i])) return i;
  return -1;
}

constexpr int kCodes[] = {50, 56, 51, 50, 52, 53, 54, 55, 58, 50};

}  // namespace

GenreEntries MakeEntries(int genre, const GenreCorpus& corpus) {
  const int emptyLetter = SampleGenres()[static_cast<size_t>(genre)].emptyLetter;
  struct Draft {
    EntryRow row;
    int letter;
    bool properName;
  };
  std::vector<Draft> drafts;
  std::vector<QString> stored;  // quotation with its '_', per corpus index
  std::vector<size_t> firstDraft;
  for (const CorpusContext& c : corpus) {
    const qsizetype underscore = UnderscorePosition(c.text, c.address);
    QString text = c.text;
    if (underscore >= 0) text.insert(underscore, QLatin1Char('_'));
    stored.push_back(text);
    firstDraft.push_back(drafts.size());
    for (const Occurrence& o : ContentWords(c.text)) {
      const auto letter = LetterOfHeadword(o.word);
      if (!letter || *letter == emptyLetter) continue;
      const qsizetype at = o.position + (underscore >= 0 && underscore < o.position ? 1 : 0);
      QString marked = text;
      marked.insert(at, QLatin1Char('*'));
      drafts.push_back({{o.word, c.address, marked, {}, {}, {}, {}}, *letter, o.properName});
    }
  }

  // Meaning numbers: the most frequent headword spreads over 1..24; the others have one to
  // three meanings in turn. Every seventeenth entry carries a usage mark instead, proper names
  // the mark of a proper name.
  std::map<QString, std::vector<size_t>> byWord;
  for (size_t i = 0; i < drafts.size(); ++i) byWord[drafts[i].row.word].push_back(i);
  QString richest;
  size_t most = 0;
  for (const auto& [word, list] : byWord)
    if (list.size() > most) {
      most = list.size();
      richest = word;
    }
  for (const auto& [word, list] : byWord) {
    const int meanings = 1 + static_cast<int>(StableHash(word) % 3);
    for (size_t k = 0; k < list.size(); ++k) {
      EntryRow& row = drafts[list[k]].row;
      int number = static_cast<int>(k % static_cast<size_t>(meanings)) + 1;
      if (word == richest && list.size() > 1)
        number = 1 + static_cast<int>(k * 23 / (list.size() - 1));
      if (drafts[list[k]].properName)
        number = 57;
      else if (list[k] % 17 == 7)
        number = kCodes[(list[k] / 17) % std::size(kCodes)];
      row.number = number;
      row.meaning =
          number == 57
              ? QStringLiteral("имя собственное")
              : Glosses()[static_cast<qsizetype>(
                    (StableHash(word) + static_cast<unsigned>(number)) % Glosses().size())];
    }
  }
  std::map<std::pair<QString, int>, int> perMeaning;
  for (const Draft& d : drafts) ++perMeaning[{d.row.word, *d.row.number}];
  for (Draft& d : drafts) {
    d.row.frequency = static_cast<int>(byWord[d.row.word].size());
    d.row.freq = perMeaning[{d.row.word, *d.row.number}];
  }

  GenreEntries out;
  out.letters.resize(kLetterCount);
  for (const Draft& d : drafts) out.letters[static_cast<size_t>(d.letter)].push_back(d.row);
  for (size_t i = 0; i < corpus.size(); ++i) {
    const size_t end = i + 1 < corpus.size() ? firstDraft[i + 1] : drafts.size();
    EntryRow row{QString(), corpus[i].address, stored[i], {}, {}, {}, {}};
    if (firstDraft[i] < end) {
      row = drafts[firstDraft[i]].row;
      row.context = stored[i];
    }
    out.addressRows.push_back(row);
  }
  return out;
}
