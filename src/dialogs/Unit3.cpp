/*
 * Sets up a window of fixed client size with only system-menu and minimize icons.
 */
#include "dialogs/Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
  SetClientWidth(587);
  SetClientHeight(461);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clBtnFace);
  Font()->SetHeight(11);
}
