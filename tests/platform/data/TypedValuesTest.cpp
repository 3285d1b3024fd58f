// Typed text is written as a value of its column's declared type; a text the column cannot take is
// refused and the stored record stays as it was.
#include <gtest/gtest.h>

#include "platform/data/DataFixture.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/rtl/Exceptions.h"

namespace {

// Conversion refusals arrive as EConvertError; an emptied required column raises EDatabaseError.
enum class Outcome { Stored, ConversionRefused, RequiredRefused };

struct TypedCase {
  const char* column;
  const char* typed;
  Outcome outcome;
  QVariant stored;      // what the file holds afterwards when stored
  const char* message;  // the refusal's text
};

// Reopens the query, so the value comes from the file and not the edit buffer. Because it closes
// the set, it is only called once no typed edit is pending.
QVariant StoredIn(DataFixture& f, const QString& column) {
  f.OpenQuery(QStringLiteral("SELECT * FROM typed"));
  return f.dataSet.FieldByName(column)->Value();
}

}  // namespace

TEST(TypedValues, EachColumnTypeTakesOnlyItsOwnValues) {
  // The INTEGER column takes blanks around the digits and -2^31, and stores an empty text as NULL.
  // It refuses letters, hex, a $ prefix, fractions and anything past 2^31 - 1. The REAL column
  // takes a comma decimal and an exponent but refuses 1e999, which overflows. The TEXT column
  // stores what was typed, empty included. The NOT NULL Word column refuses an empty text.
  const TypedCase cases[] = {
      {"Address", "12", Outcome::Stored, qint64(12), ""},
      {"Address", " -2147483648", Outcome::Stored, qint64(-2147483648LL), ""},
      {"Address", "12 ", Outcome::Stored, qint64(12), ""},
      {"Address", "", Outcome::Stored, QVariant(), ""},
      {"Address",
       "1abc",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «1abc» — не целое число от -2147483648 до 2147483647, а в этом "
       "поле могут быть только такие числа."},
      {"Address",
       "99999999999999999999",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «99999999999999999999» — не целое число от -2147483648 до 2147483647, "
       "а в этом "
       "поле могут быть только такие числа."},
      {"Address",
       "2147483648",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «2147483648» — не целое число от -2147483648 до 2147483647, а в этом "
       "поле могут быть только такие числа."},
      {"Address",
       "x10",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «x10» — не целое число от -2147483648 до 2147483647, а в этом "
       "поле могут быть только такие числа."},
      {"Address",
       "$A",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «$A» — не целое число от -2147483648 до 2147483647, а в этом "
       "поле могут быть только такие числа."},
      {"Address",
       "0x1F",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «0x1F» — не целое число от -2147483648 до 2147483647, а в этом "
       "поле могут быть только такие числа."},
      {"Address",
       "1.5",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «1.5» — не целое число от -2147483648 до 2147483647, а в этом "
       "поле могут быть только такие числа."},
      {"Weight", "2,5", Outcome::Stored, 2.5, ""},
      {"Weight", "1e3", Outcome::Stored, 1000.0, ""},
      {"Weight",
       "тяжёлый",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «тяжёлый» — не число, а в этом поле могут быть только числа."},
      {"Weight",
       "1e999",
       Outcome::ConversionRefused,
       {},
       "Запись не сохранена: «1e999» — не число, а в этом поле могут быть только числа."},
      {"Meaning", "12abc", Outcome::Stored, QStringLiteral("12abc"), ""},
      {"Meaning", "", Outcome::Stored, QStringLiteral(""), ""},
      {"Word", "БЫЛЬ", Outcome::Stored, QStringLiteral("БЫЛЬ"), ""},
      {"Word",
       "",
       Outcome::RequiredRefused,
       {},
       "Запись не сохранена: поле, которое вы очистили, должно быть заполнено."},
  };
  for (const TypedCase& c : cases) {
    const QString column = QString::fromLatin1(c.column);
    const QString typed = QString::fromUtf8(c.typed);
    SCOPED_TRACE(QStringLiteral("%1 <- '%2'").arg(column, typed).toStdString());
    DataFixture f;
    // Each case gets a fresh fixture and a new one-row table.
    f.db.Exec(
        QStringLiteral("CREATE TABLE typed (Word TEXT NOT NULL, Address INTEGER, "
                       "Weight REAL, Meaning TEXT)"));
    f.db.Exec(QStringLiteral("INSERT INTO typed VALUES ('АЗ', 7, 0.5, 'буква')"));
    // The stored value is kept so that a refusal can be shown to leave the file unchanged.
    const QVariant before = StoredIn(f, column);

    f.dataSet.Edit();
    f.dataSet.FieldByName(column)->SetAsString(typed);
    try {
      f.dataSet.Post();
      EXPECT_EQ(c.outcome, Outcome::Stored);
      EXPECT_EQ(f.dataSet.State(), dsBrowse);
      const QVariant stored = StoredIn(f, column);
      EXPECT_EQ(stored, c.stored);
      // Nullness is checked on its own, so an empty text and NULL are told apart.
      EXPECT_EQ(stored.isNull(), c.stored.isNull());
    } catch (const EConvertError& e) {
      EXPECT_EQ(c.outcome, Outcome::ConversionRefused);
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(c.outcome, Outcome::RequiredRefused);
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    }
    // Stored cases end here; the lines below check the refused edit.
    if (c.outcome == Outcome::Stored) continue;
    // Refused: the edit stands with the reader's text, and the file keeps the stored value.
    EXPECT_EQ(f.dataSet.State(), dsEdit);
    EXPECT_EQ(f.dataSet.FieldByName(column)->AsString(), typed);
    // Next posts before it moves, so it runs into the same refusal; Exception catches either kind.
    EXPECT_THROW(f.dataSet.Next(), Exception) << "a move posts, and is refused the same way";
    f.dataSet.Cancel();
    // After the cancel, the file holds the value it had before the edit.
    EXPECT_EQ(StoredIn(f, column), before);
  }
}

// With values typed into several fields, a refusal names the field it is about: by the reader's
// name given to its column, whatever the case of the name it was given under, or else by the
// column's own name.
TEST(TypedValues, ARefusalAmongSeveralTypedValuesNamesItsField) {
  struct SeveralCase {
    std::vector<std::pair<const char*, const char*>> typed;
    const char* message;
  };
  const SeveralCase cases[] = {
      {{{"Address", "1abc"}, {"Meaning", "другое"}},
       "Запись не сохранена: «1abc» — не целое число от -2147483648 до 2147483647, а в поле "
       "«адрес» могут быть только такие числа."},
      {{{"Weight", "тяжёлый"}, {"Meaning", "другое"}},
       "Запись не сохранена: «тяжёлый» — не число, а в поле «вес» могут быть только числа."},
      {{{"Word", ""}, {"Meaning", "другое"}},
       "Запись не сохранена: поле «Word», которое вы очистили, должно быть заполнено."},
  };
  for (const SeveralCase& c : cases) {
    SCOPED_TRACE(c.message);
    DataFixture f;
    f.db.Exec(
        QStringLiteral("CREATE TABLE typed (Word TEXT NOT NULL, Address INTEGER, "
                       "Weight REAL, Meaning TEXT)"));
    f.db.Exec(QStringLiteral("INSERT INTO typed VALUES ('АЗ', 7, 0.5, 'буква')"));
    // Labels are given under names in a different case from their columns. The messages use
    // "адрес" and "вес", while Word, which has no label, is named by its column.
    f.dataSet.SetDisplayLabel(QStringLiteral("address"), QStringLiteral("адрес"));
    f.dataSet.SetDisplayLabel(QStringLiteral("WEIGHT"), QStringLiteral("вес"));
    // The names stay over every open.
    StoredIn(f, QStringLiteral("Word"));
    f.dataSet.Edit();
    // Meaning's value is valid, so the refusal always comes from the other field.
    for (const auto& [column, text] : c.typed)
      f.dataSet.FieldByName(QString::fromLatin1(column))->SetAsString(QString::fromUtf8(text));
    try {
      f.dataSet.Post();
      ADD_FAILURE() << "saved";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    }
    f.dataSet.Cancel();
    // Meaning still holds "буква", so the valid value typed beside the refused one was not written
    // either.
    EXPECT_EQ(StoredIn(f, QStringLiteral("Meaning")), QStringLiteral("буква"));
  }
}
