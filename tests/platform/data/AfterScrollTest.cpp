// The one table that pins when the data set raises AfterScroll, and what RecNo, Bof, Eof and the
// navigator's buttons show after each operation, on selections of one, two and no records, with
// and without a filter.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/DataFixture.h"
#include "platform/data/TDataSource.h"
#include "platform/data/controls/TDBNavigator.h"
#include "platform/data/store/DatabaseError.h"

namespace {

// One row of a scenario: an operation, the AfterScroll events it must raise, and the state it must
// leave.
struct Step {
  const char* what;
  std::function<void(TADODataSet&)> run;
  int scrolls;          // AfterScroll events raised by the step
  int recNo;            // RecNo after the step
  const char* bof_eof;  // "BE", "B-", "-E" or "--"
  const char* nav;      // enabled First, Prior, Next, Last as '1'/'0'
};

// The steps run in order on one data set, so each row's expectations depend on where the rows
// before it left the cursor.
struct Scenario {
  const char* table;
  std::vector<Step> steps;
};

void Open(TADODataSet& d) {
  d.Open();
}
void Close(TADODataSet& d) {
  d.Close();
}
void First(TADODataSet& d) {
  d.First();
}
void Prior(TADODataSet& d) {
  d.Prior();
}
void Next(TADODataSet& d) {
  d.Next();
}
void Last(TADODataSet& d) {
  d.Last();
}
auto RecNo(int n) {
  return [n](TADODataSet& d) { d.SetRecNo(n); };
}
auto Filter(const char* text) {
  return [text](TADODataSet& d) { d.SetFilter(QString::fromUtf8(text)); };
}
auto Filtered(bool on) {
  return [on](TADODataSet& d) { d.SetFiltered(on); };
}
// The wrapped step must throw EDatabaseError. The row's expectations then show what the failed
// call leaves. For example, RecNo(3) on two records keeps RecNo 2 and raises no scroll.
auto Rejected(std::function<void(TADODataSet&)> step) {
  return [step](TADODataSet& d) { EXPECT_THROW(step(d), EDatabaseError); };
}

// On "two", the first Next at the last record still raises a scroll and sets Eof, while the next
// one raises none. On "none", First and Last each raise a scroll though RecNo stays -1. On
// "three", "Number = 1" leaves two records (Last gives 2), and an unchanged filter text raises
// nothing.
const std::vector<Scenario> kScenarios = {
    {"two",
     {{"open", Open, 1, 1, "B-", "0011"},
      {"next", Next, 1, 2, "--", "1111"},
      {"next at the last record", Next, 1, 2, "-E", "1100"},
      {"next at the end", Next, 0, 2, "-E", "1100"},
      {"prior", Prior, 1, 1, "--", "1111"},
      {"prior at the first record", Prior, 1, 1, "B-", "0011"},
      {"prior at the beginning", Prior, 0, 1, "B-", "0011"},
      {"last", Last, 1, 2, "-E", "1100"},
      {"last again", Last, 1, 2, "-E", "1100"},
      {"first", First, 1, 1, "B-", "0011"},
      {"RecNo same", RecNo(1), 0, 1, "B-", "0011"},
      {"RecNo other", RecNo(2), 1, 2, "--", "1111"},
      {"RecNo out of range", Rejected(RecNo(3)), 0, 2, "--", "1111"},
      {"close", Close, 0, -1, "BE", "0000"}}},
    {"one",
     {{"open", Open, 1, 1, "B-", "0011"},
      {"next at the last record", Next, 1, 1, "-E", "1100"},
      {"prior at the first record", Prior, 1, 1, "B-", "0011"},
      {"last", Last, 1, 1, "-E", "1100"},
      {"first", First, 1, 1, "B-", "0011"}}},
    {"none",
     {{"open", Open, 0, -1, "BE", "0000"},
      {"next", Next, 0, -1, "BE", "0000"},
      {"prior", Prior, 0, -1, "BE", "0000"},
      {"first", First, 1, -1, "BE", "0000"},
      {"last", Last, 1, -1, "BE", "0000"},
      {"RecNo same", RecNo(-1), 0, -1, "BE", "0000"},
      {"RecNo out of range", Rejected(RecNo(1)), 0, -1, "BE", "0000"},
      {"filter on, view empty", Filtered(true), 1, -1, "BE", "0000"}}},
    {"three",
     {{"filter stored while off", Filter("Number = 1"), 0, -1, "BE", "0000"},
      {"open", Open, 1, 1, "B-", "0011"},
      {"next", Next, 1, 2, "--", "1111"},
      {"filter on", Filtered(true), 1, 1, "B-", "0011"},
      {"filter on again", Filtered(true), 0, 1, "B-", "0011"},
      {"same filter text", Filter("Number = 1"), 0, 1, "B-", "0011"},
      {"last of the view", Last, 1, 2, "-E", "1100"},
      {"other filter text, one record", Filter("Number = 50"), 1, 1, "B-", "0011"},
      {"filter leaving nothing", Filter("Number = 9"), 1, -1, "BE", "0000"},
      {"malformed filter", Rejected(Filter("Number = ")), 0, -1, "BE", "0000"},
      {"filter off", Filtered(false), 1, 1, "B-", "0011"},
      {"close", Close, 0, -1, "BE", "0000"},
      {"filter on while closed", Filtered(true), 0, -1, "BE", "0000"},
      {"open with an empty filtered view", Open, 0, -1, "BE", "0000"},
      {"filter text while on", Filter("Number = 1 OR Number = 50"), 1, 1, "B-", "0011"},
      {"close and reopen keeps the filter",
       [](TADODataSet& d) {
         d.Close();
         d.Open();
       },
       1, 1, "B-", "0011"},
      {"filter off while closed",
       [](TADODataSet& d) {
         d.Close();
         d.SetFiltered(false);
       },
       0, -1, "BE", "0000"}}},
};

}  // namespace

TEST(AfterScroll, OccasionsRecNoBofEofAndNavigator) {
  for (const Scenario& scenario : kScenarios) {
    // A fresh fixture, source and navigator per scenario keep one scenario's state out of the
    // next.
    DataFixture f;
    TDataSource source;
    source.SetDataSet(&f.dataSet);
    TDBNavigator navigator(nullptr);
    navigator.SetDataSource(&source);
    int scrolls = 0;
    f.dataSet.AfterScroll = [&](TDataSet* sender) {
      EXPECT_EQ(sender, &f.dataSet);
      ++scrolls;
    };
    f.dataSet.SetCommandText(
        QStringLiteral("SELECT * FROM %1 ORDER BY Address").arg(scenario.table));
    for (const Step& step : scenario.steps) {
      SCOPED_TRACE(std::string(scenario.table) + ": " + step.what);
      // Reset before each step, so the count holds only that step's events.
      scrolls = 0;
      step.run(f.dataSet);
      EXPECT_EQ(scrolls, step.scrolls);
      // Built as two characters to compare with the table's "BE"/"B-"/"-E"/"--" code.
      const std::string bofEof = {f.dataSet.Bof() ? 'B' : '-', f.dataSet.Eof() ? 'E' : '-'};
      if (f.dataSet.Active()) {
        EXPECT_EQ(f.dataSet.RecNo(), step.recNo);
        EXPECT_EQ(bofEof, step.bof_eof);
      } else {
        // A closed data set has no record number to give.
        EXPECT_THROW(f.dataSet.RecNo(), EDatabaseError);
      }
      std::string nav;
      // The navigator learns the data set's state through the source, so its buttons are read in
      // First, Prior, Next, Last order to match the nav code.
      for (TNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast})
        nav += navigator.ButtonEnabled(b) ? '1' : '0';
      EXPECT_EQ(nav, step.nav);
    }
  }
}

TEST(Navigator, PressMovesThenClicksAndDisabledNavigatorDisablesAll) {
  DataFixture f;
  TDataSource source;
  source.SetDataSet(&f.dataSet);
  TDBNavigator navigator(nullptr);
  navigator.SetDataSource(&source);
  f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Address"));
  std::vector<std::pair<TNavigateBtn, int>> clicks;
  navigator.OnClick = [&](TObject* sender, TNavigateBtn button) {
    EXPECT_EQ(sender, &navigator);
    // RecNo is read inside the handler, so the pairs show that each button moves before OnClick
    // runs: Last gives 2, then Prior gives 1.
    clicks.push_back({button, f.dataSet.RecNo()});
  };
  navigator.BtnClick(nbLast);
  navigator.BtnClick(nbPrior);
  navigator.BtnClick(nbNext);
  navigator.BtnClick(nbFirst);
  EXPECT_EQ(clicks, (std::vector<std::pair<TNavigateBtn, int>>{
                        {nbLast, 2}, {nbPrior, 1}, {nbNext, 2}, {nbFirst, 1}}));
  // Disabling the navigator turns off every button, even though record 1 alone would leave Next
  // and Last on.
  navigator.SetEnabled(false);
  for (TNavigateBtn b : {nbFirst, nbPrior, nbNext, nbLast})
    EXPECT_FALSE(navigator.ButtonEnabled(b));
}

TEST(AfterOpen, RaisedByEveryOpenAnEmptyOneIncludedAndBeforeAfterScroll) {
  DataFixture f;
  std::string events;
  f.dataSet.AfterOpen = [&](TDataSet*) { events += 'O'; };
  f.dataSet.AfterScroll = [&](TDataSet*) { events += 'S'; };
  for (const char* table : {"three", "none"}) {
    f.dataSet.Close();
    f.dataSet.SetCommandText(QStringLiteral("SELECT * FROM %1").arg(table));
    f.dataSet.Open();
    f.dataSet.Open();  // already open: nothing happens
  }
  // "three" raises open then scroll, "none" raises open only, and each repeated Open on an open
  // set adds nothing.
  EXPECT_EQ(events, "OSO");
  f.dataSet.Close();
  f.dataSet.SetCommandText(QStringLiteral("SELECT * FROM missing"));
  // Opening a missing table throws, and neither AfterOpen nor AfterScroll is raised.
  EXPECT_THROW(f.dataSet.Open(), EDatabaseError);
  EXPECT_EQ(events, "OSO") << "a failed open raises nothing";
}
