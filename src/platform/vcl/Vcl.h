// The window layer in one include: application, screen, forms and every control.
#pragma once

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/Radio.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TComboBox.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TListBox.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TRichEdit.h"
#include "platform/vcl/TSaveDialog.h"
#include "platform/vcl/TScreen.h"
#include "platform/vcl/TStatusBar.h"
