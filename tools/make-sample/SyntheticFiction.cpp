#include "SyntheticFiction.h"

namespace {

// Words of one to three letters: never headwords, and where the '_' marks land.
const QStringList& ShortWords() {
  static const QStringList words =
      QStringLiteral(
          "и в не на он что с как а по но к у же за из от так то всё бы до она они мы "
          "вы ты я уж ещё ей им их его")
          .split(QLatin1Char(' '));
  return words;
}

// The first letters of headwords: the letter list without Ю, the letter whose fiction table is
// left empty.
const QString kFirstLetters = QStringLiteral("абвгдежзиклмнопрстуфхцчшщэя");
const QString kConsonants = QStringLiteral("бвгджзклмнпрстфхцчшщ");
const QString kVowels = QStringLiteral("аеиоуыяюэё");
const QStringList kEndings =
    QStringLiteral("ость ение ный ать ить ой ая ого ами ует ится ка ок").split(QLatin1Char(' '));

bool IsVowel(QChar c) {
  return kVowels.contains(c);
}

}  // namespace

SyntheticFiction::SyntheticFiction(double newWordShare) : newWordShare_(newWordShare) {}

QString SyntheticFiction::NewWord() {
  for (;;) {
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    QString word(kFirstLetters[pick(random_) % kFirstLetters.size()]);
    const int syllables = 1 + pick(random_) % 3;
    for (int s = 0; s < syllables; ++s) {
      if (IsVowel(word.back())) {
        word += kConsonants[pick(random_) % kConsonants.size()];
        if (pick(random_) % 4 == 0) word += kConsonants[pick(random_) % kConsonants.size()];
      }
      word += kVowels[pick(random_) % kVowels.size()];
    }
    word += kEndings[pick(random_) % kEndings.size()];
    if (word.size() >= 4 && word.size() <= 14 && !taken_.contains(word)) {
      taken_.insert(word);
      return word;
    }
  }
}

// A new word at the given share; otherwise one already used, the early (frequent) ones far
// more often than the late ones.
QString SyntheticFiction::ContentWord() {
  std::uniform_real_distribution<double> unit(0, 1);
  if (vocabulary_.isEmpty() || unit(random_) < newWordShare_) {
    vocabulary_.append(NewWord());
    return vocabulary_.back();
  }
  const double u = unit(random_);
  const auto index = static_cast<qsizetype>(u * u * u * static_cast<double>(vocabulary_.size()));
  return vocabulary_[std::min(index, vocabulary_.size() - 1)];
}

QString SyntheticFiction::NextQuotation(int* contentWords) {
  std::uniform_int_distribution<int> pick(0, 1 << 20);
  const int length = 112 + pick(random_) % 289;  // 100-400 once cut at a word
  QString text;
  QSet<QString> distinct;
  bool sentenceStart = true;
  int inSentence = 0;
  for (;;) {
    QString word;
    const bool content = pick(random_) % 100 < 55;
    word = content ? ContentWord() : ShortWords()[pick(random_) % ShortWords().size()];
    // Now and then a name: a capitalised word inside a sentence.
    const bool name = content && !sentenceStart && pick(random_) % 30 == 0;
    if (sentenceStart || name) word[0] = word[0].toUpper();
    if (text.size() + 1 + word.size() + 1 > length) break;
    if (!text.isEmpty()) text += QLatin1Char(' ');
    text += word;
    if (content) distinct.insert(word.toUpper());
    sentenceStart = false;
    if (++inSentence >= 6 + pick(random_) % 9) {
      const int end = pick(random_) % 6;
      text += end == 0 ? u'!' : end == 1 ? u'?' : end < 4 ? u',' : u'.';
      sentenceStart = end != 2 && end != 3;
      inSentence = 0;
    }
  }
  if (!text.back().isPunct()) text += QLatin1Char('.');
  *contentWords = static_cast<int>(distinct.size());
  return text;
}
