// The search queries: one fixed text per table with a single bound pattern.
#include <gtest/gtest.h>

#include "tables/LexemeQuery.h"

namespace {

// All three forms share one query text and differ only in the bound pattern. Any part adds '%' on
// both sides, whole word binds the text unchanged and prefix adds '%' after it. The blanks, the
// quote and '_' pass through untouched.
TEST(LexemeQueryTest, EachFormBindsItsPatternAndKeepsTheTextAsTyped) {
  const struct {
    LexemeForm form;
    QString pattern;
  } cases[] = {
      {LexemeForm::AnyPart, "% д'о_м %"},
      {LexemeForm::WholeWord, " д'о_м "},
      {LexemeForm::Prefix, " д'о_м %"},
  };
  for (const auto& c : cases) {
    const BoundQuery query = LexemeQuery("blzh", " д'о_м ", c.form);
    EXPECT_EQ(query.text,
              "SELECT * FROM blzh WHERE Word Like ? ORDER BY Word, Number, Meaning, Address");
    EXPECT_EQ(query.parameters, QVariantList{c.pattern});
  }
  // The meaning query wraps the text in '%' on both sides, and the quote stays in the bound value
  // rather than in the SQL text.
  const BoundQuery meaning = MeaningQuery("blea", "дом'");
  EXPECT_EQ(meaning.text,
            "SELECT * FROM blea WHERE Meaning Like ? ORDER BY Meaning, Number, Meaning, Address");
  EXPECT_EQ(meaning.parameters, QVariantList{"%дом'%"});
}

}  // namespace
