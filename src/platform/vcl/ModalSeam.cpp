#include "platform/vcl/ModalSeam.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/vcl/TApplication.h"
#include "platform/vcl/Types.h"

namespace {
TModalScript* g_current = nullptr;
}

TModalScript::TModalScript() : previous_(g_current) {
  g_current = this;
}

TModalScript::~TModalScript() {
  g_current = previous_;
}

TModalScript* TModalScript::Current() {
  return g_current;
}

void ShowMessageBox(TMessageKind kind, const QString& title, const QString& text) {
  if (auto* script = TModalScript::Current()) {
    script->Messages.push_back({kind, title, text});
    if (script->OnMessage) script->OnMessage(script->Messages.back());
    return;
  }
  QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                  text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void ShowMessage(const QString& text) {
  ShowMessageBox(TMessageKind::Message, Application->Title(), text);
}

int QuestionBox(const QString& text) {
  if (auto* script = TModalScript::Current()) {
    script->Messages.push_back({TMessageKind::Question, Application->Title(), text});
    return script->OnQuestion && script->OnQuestion(text) == mrYes ? mrYes : mrNo;
  }
  QMessageBox box(QMessageBox::Question, Application->Title(), text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? mrYes : mrNo;
}
