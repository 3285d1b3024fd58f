/*
 * Routes message and question boxes either to a test script or to real Qt boxes. Script instances
 * form a stack through previous_, and question boxes, real or scripted, form a second stack
 * through StandingQuestion::outer, so that code running inside a question can answer or withdraw
 * the innermost one. A question's record and its Standing guard live in QuestionBox's frame and
 * are unlinked when it returns.
 */
#include "platform/vcl/ModalSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/vcl/TApplication.h"
#include "platform/vcl/Types.h"

namespace {

TModalScript* g_current = nullptr;

// A question box while it stands, and the answer given to it from outside, if any.
struct StandingQuestion {
  QMessageBox* box = nullptr;  // null for a scripted question
  QAbstractButton* yes = nullptr;
  QAbstractButton* no = nullptr;
  int answer = mrNone;
  bool withdrawn = false;
  StandingQuestion* outer = nullptr;
};
StandingQuestion* g_standing = nullptr;

// Makes `question` the standing one for its lifetime.
class Standing {
 public:
  explicit Standing(StandingQuestion& question) : question_(question) {
    question_.outer = g_standing;
    g_standing = &question_;
  }
  ~Standing() { g_standing = question_.outer; }
  Standing(const Standing&) = delete;
  Standing& operator=(const Standing&) = delete;

 private:
  StandingQuestion& question_;
};

}  // namespace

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
  StandingQuestion question;
  const Standing standing(question);
  if (auto* script = TModalScript::Current()) {
    script->Messages.push_back({TMessageKind::Question, Application->Title(), text});
    // Anything but a handler's mrYes counts as mrNo.
    const int scripted = script->OnQuestion && script->OnQuestion(text) == mrYes ? mrYes : mrNo;
    if (question.withdrawn) return mrNone;
    // The handler may itself answer or withdraw the question through the functions below; a
    // withdrawal wins, then such an answer, then the handler's return value.
    return question.answer != mrNone ? question.answer : scripted;
  }
  QMessageBox box(QMessageBox::Question, Application->Title(), text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  // Escape and Enter both land on Нет, so dismissing the box answers no.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  question.box = &box;
  question.yes = yes;
  question.no = no;
  box.exec();
  // A withdrawal closes the box with no button clicked, so it is checked before the clicked
  // button.
  if (question.withdrawn) return mrNone;
  return box.clickedButton() == yes ? mrYes : mrNo;
}

bool QuestionStanding() {
  return g_standing != nullptr;
}

bool AnswerStandingQuestion(int answer) {
  if (!g_standing) return false;
  g_standing->answer = answer;
  // A real box is answered by clicking its button, which ends its exec; a scripted one reads the
  // stored answer after its handler returns.
  if (g_standing->box) (answer == mrYes ? g_standing->yes : g_standing->no)->click();
  return true;
}

bool WithdrawStandingQuestion() {
  if (!g_standing || g_standing->withdrawn) return false;
  g_standing->withdrawn = true;
  if (g_standing->box) g_standing->box->close();
  return true;
}
