/*
 * Splits one space-separated string into the 28 letter items, once, on the first call.
 */
#include "data/LetterList.h"

const QStringList& LetterListItems() {
  static const QStringList letters =
      QStringLiteral("А Б В Г Д Е Ж З И К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Э Ю Я")
          .split(QLatin1Char(' '));
  return letters;
}
