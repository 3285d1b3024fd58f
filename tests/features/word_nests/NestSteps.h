// The reader's steps in the nest view, shared by the tests of this folder.
#pragma once

#include <QFile>
#include <QString>

#include <functional>

#include "DictionaryFixture.h"
#include "data/WordNests.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/Cp1251.h"
#include "platform/vcl/TScreen.h"

// Starts the program, reveals the browse controls and enters the nest view with the category
// option "С/о гнездо" over the selection open at start-up.
inline void OpenNestView(DictionaryFixture& fixture) {
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  Form1->RadioGroup2->SetItemIndex(2);
  Form1->Button23->Pressed();
}

// Selects item `position` of the nest list as the reader does.
inline void ClickHead(int position) {
  Form1->ListBox2->SetItemIndex(position);
  Form1->ListBox2->UserSelected();
}

// The position of the first nest whose members satisfy `test`; -1 when none does.
inline int FindNest(const std::function<bool(const WordNest&)>& test) {
  const WordNests& nests = ShippedWordNests();
  for (int i = 0; i < nests.Count(); ++i)
    if (test(nests.Nest(i))) return i;
  return -1;
}

inline const QStringList& Members(int position) {
  return ShippedWordNests().Nest(position).members;
}

inline QString Panel(int i) {
  return Form1->StatusBar1->Panels()[i].Text();
}

inline QString Rendered() {
  return Form1->RichEdit1->Text();
}

inline QByteArray FileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Text in code page 1251, as the files hold it.
inline QByteArray Cp(const char* utf8) {
  return ToCp1251(QString::fromUtf8(utf8));
}

inline QStringList CountList() {
  return Form1->ListBox3->Items()->ToStringList();
}
