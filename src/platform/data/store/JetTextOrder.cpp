#include "platform/data/store/JetTextOrder.h"

#include <QCollator>
#include <QLocale>

namespace {

const QCollator& RussianCollator() {
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Russian, QLocale::Russia));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

QString WithoutWordMarks(const QString& text) {
  if (!text.contains(u'-') && !text.contains(u'\'')) return text;
  QString stripped = text;
  stripped.remove(u'-');
  stripped.remove(u'\'');
  return stripped;
}

}  // namespace

QCollatorSortKey JetSortKey(const QString& text) {
  return RussianCollator().sortKey(WithoutWordMarks(text));
}

int JetCompareText(const QString& a, const QString& b) {
  return RussianCollator().compare(WithoutWordMarks(a), WithoutWordMarks(b));
}
