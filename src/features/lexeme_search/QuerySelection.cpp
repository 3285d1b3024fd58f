// The query step of each lexeme-search mode: the letter table of the checked genre searched for
// the find dialog's text, by any part of the headword or as the whole headword. The typed text
// goes into the query as a bound parameter; with no letter selected the data set keeps the
// query, and its parameters, that it held.
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "tables/LexemeQuery.h"

void TForm1::AnyPartQuerySelection() {
  ADODataSet1->Close();
  const Genre genre = CheckedGenre();
  Edit2->Clear();
  if (genre == Genre::Fiction) {
    Edit1->Clear();
    Edit1->SetVisible(true);
  } else {
    Edit1->SetVisible(false);
  }
  if (const auto table = LetterTable(genre, ListBox1->ItemIndex())) {
    const BoundQuery query = LexemeQuery(*table, Form2->Edit1->Text(), LexemeForm::AnyPart);
    ADODataSet1->SetCommandText(query.text);
    ADODataSet1->SetParameters(query.parameters);
  }
}

void TForm1::WholeWordQuerySelection() {
  ADODataSet1->Close();
  const Genre genre = CheckedGenre();
  Edit2->Clear();
  Edit1->SetVisible(genre == Genre::Fiction);
  if (const auto table = LetterTable(genre, ListBox1->ItemIndex())) {
    DBEdit3->Clear();
    RichEdit1->Clear();
    const BoundQuery query = LexemeQuery(*table, Form2->Edit1->Text(), LexemeForm::WholeWord);
    ADODataSet1->SetCommandText(query.text);
    ADODataSet1->SetParameters(query.parameters);
  }
}
