#include "dialogs/ReferenceWindow.h"

#include "data/ReferenceList.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
  SetLeft(0);
  SetTop(0);
  SetClientWidth(587);
  SetClientHeight(461);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clBtnFace);
  Font()->SetHeight(11);

  // A memo almost wholly under the list; it takes the focus at the first opening.
  Memo1 = new TMemo(this);
  Memo1->SetBounds(0, 0, 10, 10);
  Memo1->SetScrollBars(ssBoth);
  Memo1->SetText(QStringLiteral("\r\n\r\n\r\n\r\n\r\n\r\n"));
  Memo1->SetTabOrder(0);

  // The list is filled once, here; the window keeps it, with its scroll position and
  // selection, from one opening to the next.
  ListBox1 = new TListBox(this);
  ListBox1->SetBounds(-1, 3, 580, 450);
  ListBox1->SetColumns(2);
  ListBox1->SetItemHeight(13);
  ListBox1->SetTabOrder(1);
  ListBox1->Items()->AddStrings(ShippedReferenceList().Items());

  OnActivate = [this](TObject* sender) { FormActivate(sender); };
}

// Every opening centres the window over the main window.
void TForm3::FormActivate(TObject* Sender) {
  SetPosition(poMainFormCenter);
  ListBox1->SetVisible(true);
}
