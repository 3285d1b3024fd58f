/*
 * A window holding only one rich-text view, sized once.
 */
#include "dialogs/RichTextWindow.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
  RichEdit1 = new TRichEdit(this);
  // The view copies the client size as it stands at construction.
  RichEdit1->SetBounds(0, 0, ClientWidth(), ClientHeight());
}
