#include "dialogs/FindDialog.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
  SetCaption(QStringLiteral("Найти"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetClientWidth(341);
  SetClientHeight(208);
  SetColor(clBtnFace);
  Font()->SetHeight(11);
  SetPosition(poMainFormCenter);

  Edit1 = new TEdit(this);
  Edit1->SetBounds(112, 64, 121, 21);
  Edit1->SetTabOrder(0);
  Edit1->SetText(QStringLiteral("Edit1"));
  Button1 = new TButton(this);
  Button1->SetCaption(QStringLiteral("OK"));
  Button1->SetBounds(128, 112, 75, 25);
  Button1->SetTabOrder(1);
  Button1->SetEnabled(false);
  Button1->SetModalResult(mrOk);

  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  Edit1->OnChange = [this](TObject* sender) { Edit1Change(sender); };
  Edit1->OnKeyPress = [this](TObject* sender, QChar& key) { Edit1KeyPress(sender, key); };
}

// Each showing starts with an empty, focused field and OK disabled.
void TForm2::FormActivate(TObject* Sender) {
  Edit1->Clear();
  Edit1->SetFocus();
}

void TForm2::Edit1Change(TObject* Sender) {
  Button1->SetEnabled(!Edit1->Text().isEmpty());
}

// Enter in a field with text moves to OK, so a second Enter confirms.
void TForm2::Edit1KeyPress(TObject* Sender, QChar& Key) {
  if (Key == QChar(13) && !Edit1->Text().isEmpty()) Button1->SetFocus();
}
