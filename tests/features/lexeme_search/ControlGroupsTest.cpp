// Which control groups the search handlers show and hide: each handler runs once with every
// group shown beforehand and once with every group hidden, and the groups it leaves alone keep
// what they had.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "SearchSteps.h"
#include "data/WorkTitles.h"

namespace {

// S shown, H hidden, '.' unchanged.
using Row = std::map<QString, char>;

// Builds the group table anew on each call by reading Form1's controls, so it is only called
// inside test bodies, after SetUp has created the windows. Its keys must match the keys of every
// Row passed to Check, because Check looks each name up with row.at, which throws
// std::out_of_range on a missing name.
std::map<QString, std::vector<TControl*>> Groups() {
  return {
      {"DBNavigator1", {Form1->DBNavigator1}},
      {"Button4", {Form1->Button4}},
      {"Button1", {Form1->Button1}},
      {"Button3", {Form1->Button3}},
      {"Button24", {Form1->Button24}},
      {"SearchButtons", {Form1->Button14, Form1->Button15, Form1->Button16}},
      {"MeaningNumberPrompt", {Form1->Label10, Form1->Edit7, Form1->SpeedButton1, Form1->Button13}},
      {"CategoryOrderButtons", {Form1->Button6, Form1->Button27}},
      {"WordNestControls",
       {Form1->ListBox2, Form1->Label8, Form1->Button17, Form1->Button18, Form1->Button22}},
      {"ListBox3", {Form1->ListBox3}},
      {"Memo1", {Form1->Memo1}},
      {"Memo2", {Form1->Memo2}},
  };
}

class ControlGroupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two АДРЕС rows in blea carry meaning numbers 1 and 2, so a whole-word search for "адрес"
    // lands on an entry with number 1 and opens the prompt. The pia row gives genre 2 the same
    // headword АРКА.
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable(
        "blea",
        {{"АРКА", 35, "*арка", 30}, {"АДРЕС", 36, "*адрес", 1}, {"АДРЕС", 37, "*адрес", 2}});
    fixture.AddTable("pia", {{"АРКА", 3, "*арка", 30}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }

  // Runs `prepare`, presets every group, runs `handler` and compares with `row`.
  void Check(const std::function<void()>& prepare, const std::function<void()>& handler,
             const Row& row) {
    // Running both presets tells the three effects apart. An 'S' group must end visible even when
    // hidden before, an 'H' group must end hidden even when shown before, and a '.' group must end
    // as the preset left it.
    for (bool preset : {true, false}) {
      SCOPED_TRACE(preset ? "groups shown before" : "groups hidden before");
      prepare();
      // The preset comes after `prepare`, so whatever `prepare` did to visibility is overwritten
      // and the handler alone decides the outcome.
      for (const auto& [name, controls] : Groups())
        for (TControl* control : controls) control->SetVisible(preset);
      handler();
      for (const auto& [name, controls] : Groups()) {
        // Worked case: for effect '.' and preset false the expected visibility is false; for 'S'
        // it is true whatever the preset.
        const char effect = row.at(name);
        for (TControl* control : controls)
          EXPECT_EQ(control->Visible(), effect == 'S' || (effect == '.' && preset))
              << name.toStdString();
      }
    }
  }

  DictionaryFixture fixture;
};

// The expected row for a search that finds records. The tests below share it for both modes and
// both genres, and derive their own rows from it.
const Row kSearch = {
    {"DBNavigator1", 'S'},
    {"Button4", 'H'},
    {"Button1", 'H'},
    {"Button3", 'S'},
    {"Button24", '.'},
    {"SearchButtons", 'S'},
    {"MeaningNumberPrompt", 'H'},
    {"CategoryOrderButtons", '.'},
    {"WordNestControls", 'H'},
    {"ListBox3", 'H'},
    {"Memo1", '.'},
    {"Memo2", '.'},
};

TEST_F(ControlGroupsTest, SearchEntersSearchResults) {
  for (int mode : {kAnyPart, kWholeWord}) {
    for (int genre : {1, 2}) {
      // Traced as mode times ten plus genre, for example 12 for a whole-word search in genre 2.
      SCOPED_TRACE(mode * 10 + genre);
      const auto prepare = [&] {
        fixture.ClickGenre(genre);
        fixture.ClickLetter(0);
        // A stale text is put in beforehand, so the checks after Check show that the search
        // rewrote it.
        Form1->Edit1->SetText("прежнее");
      };
      Check(
          prepare, [&] { Search(fixture, mode, "арка"); }, kSearch);
      // The work title: emptied, then shown for fiction with the first entry's title.
      EXPECT_EQ(Form1->Edit1->Visible(), genre == 1);
      EXPECT_EQ(Form1->Edit1->Text(), genre == 1 ? *WorkTitleForAddress(35) : "");
    }
  }
}

TEST_F(ControlGroupsTest, WholeWordSearchWithAMeaningNumberEntersMeaningPrompt) {
  Row row = kSearch;
  // The first entry found for "адрес" has meaning number 1, so the prompt group is shown, unlike
  // in the any-part search.
  row["MeaningNumberPrompt"] = 'S';
  Check([&] { fixture.ClickLetter(0); }, [&] { Search(fixture, kWholeWord, "адрес"); }, row);
}

TEST_F(ControlGroupsTest, PromptButtons) {
  Row ok;
  // Every group starts as '.', so `ok` asserts that applying a meaning number touches no group at
  // all.
  for (const auto& [name, controls] : Groups()) ok[name] = '.';
  Row reset = ok;
  reset["Button3"] = 'S';
  reset["Button24"] = 'S';
  reset["MeaningNumberPrompt"] = 'H';
  const auto enterPrompt = [&] {
    fixture.ClickLetter(0);
    Search(fixture, kWholeWord, "адрес");
    // The title is overwritten after the search, so the empty text expected after each Check comes
    // from the prompt button's handler.
    Form1->Edit1->SetText("заглавие");
  };
  Check(
      enterPrompt, [] { ApplyMeaningNumber("2"); }, ok);
  EXPECT_EQ(Form1->Edit1->Text(), "");
  Check(
      enterPrompt, [] { Form1->Button13->Pressed(); }, reset);
  EXPECT_EQ(Form1->Edit1->Text(), "");
}

}  // namespace
