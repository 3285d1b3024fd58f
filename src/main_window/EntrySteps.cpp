// The window's state applied to its controls, and the two steps around every change of entry:
// leaving the entry shown and showing the current one whole.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/rtl/Exceptions.h"

namespace {

// The places of the context view: shortened to the middle band of the expanded contexts, or
// its own place outside the expanded view.
void PlaceContextView(TRichEdit* view, bool expanded) {
  view->SetTop(expanded ? 200 : 115);
  view->SetHeight(expanded ? 95 : 175);
}

void ShowAll(std::initializer_list<TControl*> controls, bool visible) {
  for (TControl* control : controls) control->SetVisible(visible);
}

}  // namespace

void TForm1::EnterState(const StateRow& row) {
  Groups.Apply(row, CheckedGenre() == Genre::Fiction);
  // The prompt always comes, and goes, with an empty number.
  if (row.Of(Group::MeaningNumberPrompt) != Change::Keep) Edit7->Clear();
  if (row.Of(Group::ExpandedView) == Change::Hide) Memo1->Clear();
  if (row.Of(Group::WorkText) == Change::Hide) Memo2->Clear();
  if (row.Clears(Choice::Letter)) ListBox1->SetItemIndex(-1);
  if (row.Clears(Choice::SearchForm)) RadioGroup1->SetItemIndex(-1);
  if (row.Clears(Choice::Category)) RadioGroup2->SetItemIndex(-1);
  ApplyGroups();
}

// Nothing of the browse shows before the reader reveals it. The navigator and "Сбросить" give
// way to the expanded view, which has its own return; a search result's group has its own
// "Расширить" and return, so the letter browse's are not shown beside them.
void TForm1::ApplyGroups() {
  const bool panel = Groups[Group::BrowsePanel];
  const auto shown = [&](Group group) { return panel && Groups[group]; };
  const bool expanded = shown(Group::ExpandedView);
  const bool search = shown(Group::SearchButtons);

  ShowAll({Label1, Label2, Label3, DBEdit1, DBEdit4, DBEdit5, DBEdit6, RichEdit1, Button5, Button21,
           Button26, RadioGroup1, Button2, RadioGroup2, Button23, Button25},
          panel);
  const bool label = !Edit2->Text().isEmpty();
  DBEdit3->SetVisible(panel && !label);
  Edit2->SetVisible(panel && label);
  Edit1->SetVisible(panel && !Edit1->Text().isEmpty());

  DBNavigator1->SetVisible(panel && !expanded);
  Button4->SetVisible(shown(Group::Expand) && !search);
  Button3->SetVisible(shown(Group::Reset) && !expanded);
  Button24->SetVisible(shown(Group::LetterAddressOrder));
  Button14->SetVisible(search);
  Button15->SetVisible(false);
  Button16->SetVisible(search && expanded);
  Button1->SetVisible(expanded && !search);
  ShowAll({Label10, Edit7, SpeedButton1, Button13}, shown(Group::MeaningNumberPrompt));
  ShowAll({Button6, Button27}, shown(Group::CategoryOrderButtons));
  ShowAll({ListBox2, Label8, Button17, Button18, Button22}, shown(Group::WordNestControls));
  ListBox3->SetVisible(shown(Group::HeadwordCounts));
  Memo1->SetVisible(expanded);
  PlaceContextView(RichEdit1, expanded);
  Memo2->SetVisible(shown(Group::WorkText));

  genreOnView_ = CheckedGenre();
  letterOnView_ = ListBox1->ItemIndex();
}

bool TForm1::SavePendingEdit(const QString& question) {
  if (ADODataSet1->State() != dsEdit) return true;
  try {
    ADODataSet1->Post();
    return true;
  } catch (const Exception& e) {
    // An edit that cannot be saved must not hold the reader on its entry for good, nor be lost
    // unasked: the reader hears why once and chooses.
    if (QuestionBox(question.arg(ExceptionBoxText(e.Message()))) != mrYes) return false;
    ADODataSet1->Cancel();
    return true;
  }
}

bool TForm1::LeaveEntry(const StateRow& row) {
  if (!SavePendingEdit(kGoOnWithoutEditQuestion)) {
    // The reader's new choice is not followed: the genre and letter go back to the entry on
    // view, beside the edit that is still to be saved.
    for (const auto& [button, genre] : GenreButtons())
      if (genre == genreOnView_) button->SetChecked(true);
    ListBox1->SetItemIndex(letterOnView_);
    return false;
  }
  EnterState(row);
  return true;
}

void TForm1::ShowEntry(bool QuoteInBlack) {
  UsageMarkLabels();
  WorkTitleByAddress();
  RichEdit1->Clear();
  RenderContextFull(QuoteInBlack);
  // An open that finds no record moves to none, so the status bar is told here.
  if (!ADODataSet1->Active() || ADODataSet1->IsEmpty())
    StatusBar1->Panels()[0].SetText(QStringLiteral(" Новая запись"));
  ApplyGroups();
}

void TForm1::OpenSelection(const std::optional<BoundQuery>& query) {
  try {
    ADODataSet1->Close();
    if (query) {
      ADODataSet1->SetCommandText(query->text);
      ADODataSet1->SetParameters(query->parameters);
    }
    ADODataSet1->Open();
  } catch (...) {
    ShowEntry();
    throw;
  }
}

bool TForm1::SelectionOpen() {
  if (ADODataSet1->Active()) return true;
  ShowMessage(kChooseLetterFirstText);
  return false;
}

bool TForm1::SelectionToSave() {
  if (!SelectionOpen()) return false;
  if (!ADODataSet1->IsEmpty()) return true;
  ShowMessage(kNothingToSaveText);
  return false;
}
