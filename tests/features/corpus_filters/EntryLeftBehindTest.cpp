// A corpus load, a category option and the orders of the corpus bring another entry: what was
// open beside the entry left (its expanded contexts with their return button, its work's text)
// goes with it, so that nothing on screen belongs to an entry no longer shown.
#include "CorpusWindow.h"

#include <functional>


namespace {

using EntryLeftBehindTest = CorpusWindow;

TEST_F(EntryLeftBehindTest, ExpandedContextsAndWorkTextGoWhenAnotherEntryComes) {
  AddFiction();
  fixture.AddTable("belzarv", {});
  const struct {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"corpus load", [this] { LoadCorpus(); }},
      {"phraseology", [this] { ApplyOption(0); }},
      {"proper names", [this] { ApplyOption(1); }},
      {"nest view", [this] { ApplyOption(2); }},
      {"corpus in address order", [] { Form1->Button6->Pressed(); }},
      {"corpus back in headword order", [] { Form1->Button27->Pressed(); }},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fixture.ClickLetter(0);
    // The reader has opened the entry's work and expanded its contexts.
    Form1->Memo2->SetText(QStringLiteral("текст другого произведения"));
    Form1->EnterState(Rows::Edit1Click);
    Form1->Button4->Pressed();
    ASSERT_TRUE(Form1->Memo1->Visible());
    ASSERT_TRUE(Form1->Button1->Visible());

    c.action();
    EXPECT_FALSE(Form1->Memo1->Visible());
    EXPECT_FALSE(Form1->Button1->Visible());
    EXPECT_TRUE(Form1->DBNavigator1->Visible());
    EXPECT_EQ(Form1->RichEdit1->Top(), 115);
    EXPECT_FALSE(Form1->Memo2->Visible());
    EXPECT_EQ(Form1->Memo2->Text(), QString());
    fixture.script.Messages.clear();
  }
}

}  // namespace
