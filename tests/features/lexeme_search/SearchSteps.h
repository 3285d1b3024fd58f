// The reader's steps in the headword search and the meaning-number prompt, shared by the tests
// of this folder.
#pragma once

#include <QAbstractButton>
#include <QString>

#include "DictionaryFixture.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"

inline constexpr int kNoMode = -1;
inline constexpr int kAnyPart = 0;
inline constexpr int kWholeWord = 1;

inline const QString kNoRecords =
    QStringLiteral("В БД нет записей, удовлетворяющих критерию запроса. Нажмите 'Сбросить'");

// Chooses the search mode, presses "OK" beside it and confirms `text` in the find dialog.
inline void Search(DictionaryFixture& fixture, int mode, const QString& text) {
  Form1->RadioGroup1->SetItemIndex(mode);
  fixture.script.OnShowModal = [text](TForm&) {
    Form2->Edit1->SetText(text);
    return mrOk;
  };
  Form1->Button2->Pressed();
}

// The same, with the dialog closed by its close box after `typed` was typed.
inline void SearchCancelled(DictionaryFixture& fixture, int mode,
                            const QString& typed = QStringLiteral("дом")) {
  Form1->RadioGroup1->SetItemIndex(mode);
  fixture.script.OnShowModal = [typed](TForm&) {
    Form2->Edit1->SetText(typed);
    return mrNone;
  };
  Form1->Button2->Pressed();
}

// Types a meaning number into Edit7 and clicks "ОК" of the prompt.
inline void ApplyMeaningNumber(const QString& number) {
  Form1->Edit7->SetText(number);
  static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
}

inline bool MeaningPromptShown() {
  return Form1->Label10->Visible() && Form1->Edit7->Visible() && Form1->SpeedButton1->Visible() &&
         Form1->Button13->Visible();
}

inline bool MeaningPromptHidden() {
  return !Form1->Label10->Visible() && !Form1->Edit7->Visible() &&
         !Form1->SpeedButton1->Visible() && !Form1->Button13->Visible();
}

inline QString Panel(int i) {
  return Form1->StatusBar1->Panels()[i].Text();
}

// The rendered context as plain text.
inline QString Rendered() {
  return Form1->RichEdit1->Text();
}
