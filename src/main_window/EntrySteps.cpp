// The window's state applied to its controls, and the two steps around every change of entry:
// leaving the entry shown and showing the current one whole.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/rtl/Exceptions.h"
#include "tables/CorpusQueries.h"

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
  const bool nestView = Groups[Group::WordNestControls];
  Groups.Apply(row, CheckedGenre() == Genre::Fiction);
  // The prompt always comes, and goes, with an empty number.
  if (row.Of(Group::MeaningNumberPrompt) != Change::Keep) Edit7->Clear();
  if (row.Of(Group::ExpandedView) == Change::Hide) Memo1->Clear();
  if (row.Of(Group::WorkText) == Change::Hide) Memo2->Clear();
  if (row.Clears(Choice::Letter)) ListBox1->SetItemIndex(-1);
  if (row.Clears(Choice::SearchForm)) RadioGroup1->SetItemIndex(-1);
  if (row.Clears(Choice::Category)) RadioGroup2->SetItemIndex(-1);
  // No filter stays in force without its sign on screen. Its going moves the selection to its
  // first record, which the handler shows.
  if (row.DropsFilter() || !FilterSignStands(row)) DropFilter();
  // A nest list on screen anew names the nest in force (none: the row has dropped any).
  if (row.Of(Group::WordNestControls) == Change::Show) ListBox2->SetItemIndex(NestInForce());
  // The option that opened the nest view goes with the view.
  if (nestView && !Groups[Group::WordNestControls] && RadioGroup2->ItemIndex() == kWordNests)
    RadioGroup2->SetItemIndex(-1);
  ApplyGroups();
}

bool TForm1::FilterSignStands(const StateRow& row) const {
  switch (filterSign_) {
    case FilterSign::MeaningNumber:
      // The prompt comes back only with an empty number.
      return Groups[Group::MeaningNumberPrompt] &&
             row.Of(Group::MeaningNumberPrompt) == Change::Keep;
    case FilterSign::Category:
      return !row.Clears(Choice::Category);
    case FilterSign::WordNest:
      return Groups[Group::WordNestControls];
    case FilterSign::None:
      break;
  }
  return true;
}

QVariant TForm1::SignShown(FilterSign sign) const {
  switch (sign) {
    case FilterSign::MeaningNumber:
      return Edit7->Text();
    case FilterSign::Category:
      return RadioGroup2->ItemIndex();
    case FilterSign::WordNest:
      return ListBox2->ItemIndex();
    case FilterSign::None:
      break;
  }
  return {};
}

void TForm1::DropFilter(FilterSign keep) {
  ADODataSet1->SetFiltered(false);
  if (filterSign_ != keep) {
    // A number typed or an option checked since, and not yet confirmed, stays as the reader left
    // it. The nest list holds no such choice: its highlight moves only with its click, which
    // applies the nest at once, so whatever it shows goes with the nest's filter.
    const bool changedSince = SignShown(filterSign_) != signShown_;
    switch (filterSign_) {
      case FilterSign::MeaningNumber:
        if (!changedSince) Edit7->Clear();
        break;
      case FilterSign::Category:
        if (!changedSince) RadioGroup2->SetItemIndex(-1);
        break;
      case FilterSign::WordNest:
        ListBox2->SetItemIndex(-1);
        break;
      case FilterSign::None:
        break;
    }
  }
  filterSign_ = FilterSign::None;
  signShown_ = QVariant();
}

void TForm1::NarrowSelection(FilterSign sign, const QString& filter) {
  DropFilter(sign);
  ADODataSet1->SetFilter(filter);
  ADODataSet1->SetFiltered(true);
  filterSign_ = sign;
  signShown_ = SignShown(sign);
}

int TForm1::NestInForce() const {
  return filterSign_ == FilterSign::WordNest ? signShown_.toInt() : -1;
}

// The browse panel shows once the reader reveals it; before that a letter shows only its
// entry's mark and title with "Расширить" and "Сорт/адрес". The navigator and "Сбросить" give way
// to the expanded view, which has its own return; a search result's group has its own
// "Расширить" and return, so the letter browse's are not shown beside them.
void TForm1::ApplyGroups() {
  const bool panel = Groups[Group::BrowsePanel];
  const bool expanded = Groups[Group::ExpandedView];
  const bool search = Groups[Group::SearchButtons];

  ShowAll({Label1, Label2, Label3, DBEdit1, DBEdit4, DBEdit5, DBEdit6, RichEdit1, Button5, Button21,
           Button26, RadioGroup1, Button2, RadioGroup2, Button23, Button25},
          panel);
  // The mark and the title stand while they hold a text.
  const bool heading = panel || Groups[Group::EntryHeading];
  const bool label = !Edit2->Text().isEmpty();
  DBEdit3->SetVisible(panel && !label);
  Edit2->SetVisible(heading && label);
  Edit1->SetVisible(heading && !Edit1->Text().isEmpty());

  DBNavigator1->SetVisible(panel && !expanded);
  Button4->SetVisible(Groups[Group::Expand] && !search);
  Button3->SetVisible(Groups[Group::Reset] && !expanded);
  Button24->SetVisible(Groups[Group::LetterAddressOrder]);
  Button14->SetVisible(search);
  Button15->SetVisible(false);
  Button16->SetVisible(search && expanded);
  Button1->SetVisible(expanded && !search);
  ShowAll({Label10, Edit7, SpeedButton1, Button13}, Groups[Group::MeaningNumberPrompt]);
  ShowAll({Button6, Button27}, Groups[Group::CategoryOrderButtons]);
  ShowAll({ListBox2, Label8, Button17, Button18, Button22}, Groups[Group::WordNestControls]);
  ListBox3->SetVisible(Groups[Group::HeadwordCounts]);
  Memo1->SetVisible(expanded);
  PlaceContextView(RichEdit1, expanded);
  Memo2->SetVisible(Groups[Group::WorkText]);

  genreOnView_ = CheckedGenre();
  letterOnView_ = ListBox1->ItemIndex();
}

bool TForm1::SavePendingEdit(EditQuestion question) {
  if (ADODataSet1->State() != dsEdit) {
    unansweredChange_.reset();
    return true;
  }
  // Every refusal is tried again as the fields stand now, so a corrected text is written and a
  // question names what is there. Only a record changed meanwhile, which the reader has not
  // answered about, is not: it is held as it is stored now, and a save would write the reader's
  // text over the newer value unasked.
  EditRefusal refusal;
  if (!unansweredChange_) {
    try {
      ADODataSet1->Post();
      return true;
    } catch (const ERecordChanged& e) {
      // The data set has taken the entry as it is stored now, the typed text kept: the mark, the
      // title and the context follow it before the reader is asked about it.
      ShowEntry();
      unansweredChange_ = e.Message();
    } catch (const Exception& e) {
      refusal.reason = ExceptionBoxText(e.Message());
    }
  }
  // "Да" gives up every value typed into the entry, the refused one or not.
  refusal.typed = TypedValues();
  if (unansweredChange_) {
    // Nothing typed differs from the record as stored now: there is nothing to write over it, and
    // the save writes nothing.
    if (refusal.typed.isEmpty()) {
      unansweredChange_.reset();
      ADODataSet1->Post();
      return true;
    }
    refusal.reason = ChangedElsewhereText(*unansweredChange_);
    refusal.writtenOverNewer = true;
  }
  // An edit that cannot be saved must not hold the reader on its entry for good, nor be lost
  // unasked: the reader hears why once and chooses.
  if (!Application->MayAsk()) {
    // Nobody to ask. The session's save ends nothing: the edit stays in its field, unwritten, and
    // the reader's next save tries it again, or asks about a change made elsewhere. The close the
    // session orders gives it up as "Да" would: the database stays as it was.
    if (question == EditQuestion::Session) return true;
    unansweredChange_.reset();
    ADODataSet1->Cancel();
    return true;
  }
  const int answer = QuestionBox(EditQuestionText(question, refusal));
  // Taken away unanswered by the program's end: the edit stays, and so does a change made
  // elsewhere that the reader has not answered about.
  if (answer == mrNone) return false;
  unansweredChange_.reset();
  if (answer != mrYes) return false;
  ADODataSet1->Cancel();
  return true;
}

std::array<std::pair<TDBEdit*, QString>, 5> TForm1::TypedFields() const {
  return {{{DBEdit1, kHeadwordFieldName},
           {DBEdit3, kMeaningNumberFieldName},
           {DBEdit4, kMeaningFieldName},
           {DBEdit5, kFirstFrequencyFieldName},
           {DBEdit6, kSecondFrequencyFieldName}}};
}

std::vector<std::pair<const TField*, QString>> TForm1::FieldsTypedInto() const {
  std::vector<std::pair<const TField*, QString>> typed;
  for (const auto& [edit, label] : TypedFields()) {
    const TField* field = edit->Field();
    if (field && field->Value() != field->OldValue()) typed.emplace_back(field, label);
  }
  return typed;
}

QStringList TForm1::TypedValues() const {
  QStringList typed;
  for (const auto& [field, label] : FieldsTypedInto())
    typed << kTypedValue.arg(label, field->AsString());
  return typed;
}

QString TForm1::ChangedElsewhereText(const QString& change) const {
  QStringList values;
  for (const auto& [field, label] : FieldsTypedInto())
    values << kNewerValueText.arg(label.left(1).toUpper() + label.mid(1), field->OldAsString(),
                                  field->AsString());
  return ExceptionBoxText(change) + u'\n' + values.join(u'\n');
}

QString TForm1::EditQuestionText(EditQuestion question, const EditRefusal& refusal) {
  const bool several = refusal.typed.size() > 1;
  const QString yes = several
                          ? kTypedValuesDroppedAnswer.arg(refusal.typed.join(QStringLiteral(", ")))
                          : kEditDroppedAnswer;
  QString kept = several ? kEditsStayText : kEditStaysText;
  if (refusal.writtenOverNewer) kept += several ? kWrittenOverNewerPlural : kWrittenOverNewerText;
  QString ask;
  QString no;
  switch (question) {
    case EditQuestion::Step:
      ask = kGoOnWithoutEditQuestion;
      no = kStayOnEntryAnswer.arg(kept);
      break;
    case EditQuestion::Close:
      ask = kCloseWithoutEditQuestion;
      no = kKeepRunningAnswer.arg(kept);
      break;
    case EditQuestion::Session:
      ask = kSessionSaveWithoutEditQuestion;
      no = kCancelLogoutAnswer.arg(kept);
      break;
  }
  return QStringLiteral("%1\n\n%2\n«Да» — %3\n«Нет» — %4").arg(refusal.reason, ask, yes, no);
}

bool TForm1::SaveBeforeStep() {
  if (ADODataSet1->State() != dsEdit) return true;
  const Genre chosenGenre = CheckedGenre();
  const int chosenLetter = ListBox1->ItemIndex();
  const int chosenNest = ListBox2->ItemIndex();
  ShowChoice(genreOnView_, letterOnView_, NestInForce());
  if (!SavePendingEdit(EditQuestion::Step)) return false;
  ShowChoice(chosenGenre, chosenLetter, chosenNest);
  return true;
}

bool TForm1::LeaveEntry(const StateRow& row) {
  if (!SaveBeforeStep()) return false;
  EnterState(row);
  return true;
}

void TForm1::ShowChoice(Genre genre, int letter, int nest) {
  for (const auto& [button, buttonGenre] : GenreButtons())
    if (buttonGenre == genre) button->SetChecked(true);
  ListBox1->SetItemIndex(letter);
  ListBox2->SetItemIndex(nest);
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
    // No selection is open: no letter names it.
    if (!ADODataSet1->Active()) ListBox1->SetItemIndex(-1);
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
  // The selection is saved as the database holds it: a pending edit is saved first, or given up,
  // as before any step, and the entry then shows as it is stored.
  if (ADODataSet1->State() == dsEdit) {
    if (!SavePendingEdit(EditQuestion::Step)) return false;
    ShowEntry();
  }
  if (!ADODataSet1->IsEmpty()) return true;
  ShowMessage(kNothingToSaveText);
  return false;
}
