// Quotations made up for the data set at the real dictionary's scale: Russian-looking prose of
// 100-400 characters whose content words come from a vocabulary that keeps growing, a few
// words frequent and most rare, as the words of a writer's texts are.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <random>

class SyntheticFiction {
 public:
  // `newWordShare`: the share of content words that are new to the vocabulary.
  explicit SyntheticFiction(double newWordShare);

  // The next quotation and, in `contentWords`, how many distinct words of four or more letters
  // it holds (each becomes an entry).
  QString NextQuotation(int* contentWords);

 private:
  QString NewWord();
  QString ContentWord();

  double newWordShare_;
  std::mt19937 random_{20261212};
  QStringList vocabulary_;
  QSet<QString> taken_;
};
