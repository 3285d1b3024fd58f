// The nest filter: a click on a head narrows the selection to the nest's member words and shows
// the first of them; "Сброс" brings every record back.
#include <gtest/gtest.h>

#include "NestSteps.h"
#include "data/WorkTitles.h"

namespace {

bool HasMember(const WordNest& nest, const std::function<bool(const QString&)>& test) {
  return std::any_of(nest.members.begin(), nest.members.end(), test);
}

// Nests of the shipped table chosen by what their members hold.
struct Nests {
  int digits = FindNest([](const WordNest& n) {
    return !n.head.back().isDigit() && n.members.contains(n.head + "1") &&
           !n.members.contains(n.head) && !n.members.contains(n.head + "3");
  });
  int repeated = FindNest([](const WordNest& n) {
    QStringList distinct = n.members;
    return distinct.removeDuplicates() > 0;
  });
  int hyphenated = FindNest([](const WordNest& n) {
    return HasMember(n, [](const QString& m) { return m.contains('-'); });
  });
  int parenthesised = FindNest([](const WordNest& n) {
    return HasMember(n, [](const QString& m) { return m.contains('('); });
  });
  int withYo = FindNest([](const WordNest& n) {
    return HasMember(n, [&](const QString& m) {
      QString e = m;
      e.replace(QChar(0x0401), QChar(0x0415));
      return m != e && !n.members.contains(e);
    });
  });
  int empty = FindNest([](const WordNest& n) { return n.members.contains("ХЭПНИК"); });
};

QString Repeated(int nest) {
  const QStringList& m = Members(nest);
  for (const QString& member : m)
    if (m.count(member) > 1) return member;
  return {};
}

QString Hyphenated(int nest) {
  for (const QString& m : Members(nest))
    if (m.contains('-')) return m;
  return {};
}

QString Parenthesised(int nest) {
  for (const QString& m : Members(nest))
    if (m.contains('(')) return m;
  return {};
}

QString WithYo(int nest) {
  for (const QString& m : Members(nest))
    if (m.contains(QChar(0x0401))) return m;
  return {};
}

QString WithoutYo(QString word) {
  return word.replace(QChar(0x0401), QChar(0x0415));
}

class NestFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(nests.digits, 0);
    ASSERT_GE(nests.repeated, 0);
    ASSERT_GE(nests.hyphenated, 0);
    ASSERT_GE(nests.parenthesised, 0);
    ASSERT_GE(nests.withYo, 0);
    ASSERT_GE(nests.empty, 0);
    const QString head = ShippedWordNests().Nest(nests.digits).head;
    const QString paren = Parenthesised(nests.parenthesised);
    // Addresses 2..4 lie in the first title range, 40000 in none. The table's order is the
    // selection's order: by Word, then Number.
    fixture.AddTable("bl", {
                               {"АЗ", 2, "*аз и _б", 57},  // carries a usage mark
                               {head, 3, "*голое слово", 1},
                               {head + "1", 40000, "*первое вне заглавий", 1},
                               {head + "1", 3, "*первое, второе", 2},
                               {head + "2", 4, "*второе", 1},
                               {head + "3", 4, "*третье", 1},
                               {Repeated(nests.repeated), 2, "*повтор", 1},
                               {Hyphenated(nests.hyphenated), 2, "*через дефис", 1},
                               {paren, 2, "*скобки", 1},
                               {paren.section('(', 0, 0), 2, "*без скобок", 1},
                               {WithYo(nests.withYo), 2, "*с ё", 1},
                               {WithoutYo(WithYo(nests.withYo)), 2, "*с е", 1},
                           });
    OpenNestView(fixture);
  }

  int Count() { return Form1->ADODataSet1->RecordCount(); }
  QString Word() { return Form1->DBEdit1->Text(); }

  Nests nests;
  DictionaryFixture fixture;
};

TEST_F(NestFilterTest, TheListHoldsTheHeadsInTableOrderAndAnEmptyItem) {
  const QStringList items = Form1->ListBox2->Items()->ToStringList();
  EXPECT_EQ(items, ShippedWordNests().ListItems());
  EXPECT_EQ(items.size(), 1254);
  EXPECT_EQ(items.last(), "");
  EXPECT_TRUE(Form1->ListBox2->Visible()) << "offered by the category option";
  EXPECT_TRUE(Form1->Button17->Visible());
  EXPECT_TRUE(Form1->Button18->Visible());
  EXPECT_TRUE(Form1->Button22->Visible());
}

TEST_F(NestFilterTest, AHeadShowsTheFirstEntryOfItsNestWithTitleMarkAndContext) {
  // АЗ, current since start-up: its label stands in place of the number.
  ASSERT_TRUE(Form1->Edit2->Visible());
  Form1->ListBox3->Items()->Add("прежний счёт");
  Form1->Memo2->SetText("текст");
  Form1->EnterState(StateRow("counts, work text", {{Group::HeadwordCounts, Change::Show},
                                                   {Group::WorkText, Change::Show},
                                                   {Group::Expand, Change::Show}}));

  ClickHead(nests.digits);
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), *ShippedWordNests().FilterAt(nests.digits));
  EXPECT_EQ(Count(), 3);  // the members carry the head with a digit: "1" and "2" only
  EXPECT_EQ(Panel(0), " Запись: 1");
  EXPECT_EQ(Form1->DBEdit2->Text(), "40000");
  EXPECT_FALSE(Form1->Edit1->Visible()) << "an address outside every title range";
  EXPECT_EQ(Rendered(), "первое вне заглавий");
  EXPECT_EQ(ColourRuns(Form1->RichEdit1).front(), (ColourRun{"первое", kRed}));
  // A plain meaning number after a marked entry: the number, not an empty label.
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), "");
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_EQ(Form1->DBEdit3->Text(), "1");
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_FALSE(Form1->Button4->Visible());
  EXPECT_FALSE(Form1->Memo2->Visible());
  EXPECT_EQ(Form1->Memo2->Text(), "");
  EXPECT_TRUE(Form1->Button6->Visible());
  EXPECT_TRUE(Form1->Button23->Visible());
  EXPECT_EQ(CountList(), QStringList{"прежний счёт"}) << "the count list stays";
  EXPECT_TRUE(Form1->ListBox3->Visible());

  fixture.PressNavigator(nbNext);
  EXPECT_EQ(Form1->DBEdit2->Text(), "3");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(3));
  // The same head again (the type-ahead raises it for the selected item): the nest's first
  // entry anew.
  ClickHead(nests.digits);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Form1->DBEdit2->Text(), "40000");
  EXPECT_FALSE(Form1->Edit1->Visible());
}

TEST_F(NestFilterTest, AnEntryPassesOnlyWhenItsWordIsAMemberAsWritten) {
  const QString head = ShippedWordNests().Nest(nests.digits).head;
  const QString paren = Parenthesised(nests.parenthesised);
  const struct {
    const char* what;
    int nest;
    QStringList words;  // the words that pass, in the selection's order
  } cases[] = {
      {"homonym digits", nests.digits, {head + "1", head + "1", head + "2"}},
      {"a repeated member passes once", nests.repeated, {Repeated(nests.repeated)}},
      {"hyphenated", nests.hyphenated, {Hyphenated(nests.hyphenated)}},
      {"parenthesised", nests.parenthesised, {paren}},
      {"Ё is not Е", nests.withYo, {WithYo(nests.withYo)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClickHead(c.nest);  // the filter in force is replaced, never combined
    QStringList words;
    for (Form1->ADODataSet1->First(); !Form1->ADODataSet1->Eof(); Form1->ADODataSet1->Next())
      words.append(Word());
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(Form1->ADODataSet1->Filter(), WordNestFilter(Members(c.nest)));
  }
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST_F(NestFilterTest, TheLargestNestsFilterStandsWholeAsTheData) {
  const int largest = FindNest([](const WordNest& n) { return n.members.size() == 115; });
  ASSERT_GE(largest, 0);
  ClickHead(largest);
  const QString filter = Form1->ADODataSet1->Filter();
  EXPECT_EQ(filter.size(), 2393);
  EXPECT_EQ(filter.count(" OR "), 114);
  EXPECT_TRUE(filter.startsWith("Word='" + Members(largest).first() + "' OR Word='"));
  EXPECT_TRUE(filter.endsWith("Word='" + Members(largest).last() + "'"));
  EXPECT_FALSE(filter.contains('(')) << "no grouping";
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
}

TEST_F(NestFilterTest, ANestWithoutEntriesEmptiesTheDisplayWithoutAnError) {
  ClickHead(nests.digits);
  fixture.PressNavigator(nbNext);
  ASSERT_TRUE(Form1->Edit1->Visible());
  ClickHead(nests.empty);
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Panel(0), " Новая запись");
  EXPECT_EQ(Rendered(), "");
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_EQ(Form1->DBEdit1->Text(), "");

  ClickHead(nests.hyphenated);  // a nest with entries afterwards works as usual
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Rendered(), "через дефис");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(2));
  EXPECT_TRUE(Form1->Edit1->Visible());
}

TEST_F(NestFilterTest, AClosedDataSetStoresTheFilterWithoutAnError) {
  Form1->ADODataSet1->Close();
  ClickHead(nests.hyphenated);
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_EQ(Panel(0), " Новая запись");
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), WordNestFilter(Members(nests.hyphenated)));
  EXPECT_EQ(Rendered(), "");
  EXPECT_FALSE(Form1->Edit1->Visible());
}

TEST_F(NestFilterTest, APositionWithoutANestChangesNothing) {
  ClickHead(nests.digits);
  fixture.PressNavigator(nbNext);
  for (const int position : {1253, -1}) {
    SCOPED_TRACE(position);
    const GroupState groups = Form1->Groups;
    ClickHead(position);
    EXPECT_EQ(Form1->ADODataSet1->Filter(), WordNestFilter(Members(nests.digits)));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
    EXPECT_EQ(Rendered(), "первое, второе");
    EXPECT_EQ(Form1->Groups, groups);
    EXPECT_EQ(Screen->Cursor(), crDefault);
  }
}

TEST_F(NestFilterTest, ResetBringsEveryRecordBackAndEmptiesTheDisplays) {
  ClickHead(nests.digits);
  fixture.PressNavigator(nbNext);
  Form1->ListBox3->Items()->Add("счёт");
  Form1->EnterState(StateRow("counts", {{Group::HeadwordCounts, Change::Show}}));
  Form1->Button22->Pressed();
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Count(), 12);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1);
  // The first entry of the whole selection, shown whole.
  EXPECT_EQ(Word(), "АЗ");
  EXPECT_EQ(Rendered(), "аз и бб");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(2));
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(CountList(), QStringList());
  EXPECT_TRUE(Form1->ListBox3->Visible());
  // No nest is chosen once none narrows the selection.
  EXPECT_EQ(Form1->ListBox2->ItemIndex(), -1);

  // Without a filter the current record stays.
  fixture.PressNavigator(nbNext);
  Form1->Button22->Pressed();
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);

  ClickHead(nests.digits);  // the same head filters anew
  EXPECT_EQ(Count(), 3);
}

// The list's highlight, wherever it stands (here moved from code, which raises nothing), gives way
// to the nest in force wherever a step drops the nest's filter or shows the list anew.
TEST_F(NestFilterTest, TheListShowsTheNestInForceWhateverItShowed) {
  const auto chooseOption = [](int option) {
    return [option] {
      Form1->RadioGroup2->SetItemIndex(option);
      Form1->Button23->Pressed();
    };
  };
  const auto clickNest = [&] { ClickHead(nests.digits); };
  const struct {
    const char* what;
    std::function<void()> before;
    std::function<void()> step;
  } cases[] = {
      {"\"Сброс\"", clickNest, [] { Form1->Button22->Pressed(); }},
      {"\"С/о гнездо\" over a nest", clickNest, chooseOption(2)},
      {"the list shown anew over phraseology",
       [&] {
         clickNest();
         chooseOption(0)();
       },
       chooseOption(2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    Form1->ListBox2->SetItemIndex(nests.hyphenated);
    c.step();
    EXPECT_TRUE(Form1->ListBox2->Visible());
    EXPECT_FALSE(Form1->ADODataSet1->Filtered());
    EXPECT_EQ(Form1->ListBox2->ItemIndex(), -1);
  }
}

// "Сброс" after a filter moves to the first record: its usage mark stands beside its fields, and
// the work text opened for the entry left goes. Without a filter the record stays.
TEST_F(NestFilterTest, ResetShowsTheMarkOfTheRecordNowCurrentAndDropsTheWorkTextLeft) {
  ClickHead(nests.digits);
  ASSERT_TRUE(Form1->DBEdit3->Visible());
  Form1->Memo2->SetText(QStringLiteral("текст произведения"));
  Form1->EnterState(Rows::Edit1Click);
  Form1->Button22->Pressed();
  EXPECT_EQ(Word(), "АЗ");
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  EXPECT_TRUE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), QString::fromUtf8("имя собст."));
  EXPECT_FALSE(Form1->Memo2->Visible());
  EXPECT_EQ(Form1->Memo2->Text(), QString());

  // Without a filter nothing changes on screen: the entry, the work text opened meanwhile and
  // the counts stay.
  fixture.PressNavigator(nbNext);
  Form1->Memo2->SetText(QStringLiteral("текст произведения"));
  Form1->ListBox3->Items()->Add("счёт");
  Form1->EnterState(StateRow("work text and counts", {{Group::WorkText, Change::Show},
                                                      {Group::HeadwordCounts, Change::Show}}));
  const GroupState groups = Form1->Groups;
  Form1->Button22->Pressed();
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Groups, groups);
  EXPECT_TRUE(Form1->Memo2->Visible());
  EXPECT_EQ(Form1->Memo2->Text(), QStringLiteral("текст произведения"));
  EXPECT_EQ(CountList(), QStringList{"счёт"});
}

// "Сбросить" leaves the nest list on screen with the nest chosen in it, so the nest's filter
// stays in force over the selection reopened.
TEST_F(NestFilterTest, TheResetToTheLetterBrowseKeepsTheNestWhoseSignStays) {
  ClickHead(nests.digits);
  ASSERT_EQ(Count(), 3);
  Form1->Button3->Pressed();
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Count(), 3);
  EXPECT_TRUE(Form1->ListBox2->Visible());
  EXPECT_EQ(Form1->ListBox2->ItemIndex(), nests.digits);
}

TEST_F(NestFilterTest, TypingAHeadAppliesItsNest) {
  std::int64_t now = 0;
  Form1->ListBox2->SetTickSource([&] { return now; });
  const QString head = ShippedWordNests().Nest(nests.hyphenated).head;
  // The first head that begins with the typed letters is the nest's own.
  const int expected = [&] {
    for (int i = 0; i < 1253; ++i)
      if (ShippedWordNests().Nest(i).head.startsWith(head)) return i;
    return -1;
  }();
  for (const QChar c : head.toLower()) {
    now += 100;
    Form1->ListBox2->TypeAhead(c);
  }
  EXPECT_EQ(Form1->ListBox2->ItemIndex(), expected);
  EXPECT_EQ(Form1->ADODataSet1->Filter(), WordNestFilter(Members(expected)));
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
}

}  // namespace
