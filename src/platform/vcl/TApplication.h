// The application object: creates the forms, runs the message loop and shows the exceptions
// that leave the handlers.
//
// How the program ends. The message loop ends only through the main form's close (TForm's close
// of the main form calls Terminate), as its close box closes it, and no way of ending answers a
// question in the reader's place:
// - The close box, or the main form's Close: the form's OnClose saves what was typed or asks about
//   it; "Нет" keeps the program running.
// - A signal (SIGTERM, SIGHUP, SIGINT; EndSignals.h) comes to RequestEnd. A question that stands
//   is taken away unanswered (WithdrawStandingQuestion: its step does not happen), another modal
//   window is closed as its close box would close it, a handler waiting on another program is let
//   finish; then the main form closes and may ask. A request while that close asks answers it
//   "Да"; from the window's close until the process exits, requests change nothing.
// - The session's request to save (commitDataRequest, for a logout and for a checkpoint alike)
//   comes to SaveForSession: the main form saves (OnSaveRequest), asking only with the session's
//   leave, and the window stays open. A step or a close halfway is left as it stands.
// - The session's order to end: the toolkit's quit event. While Run runs, every quit event that
//   does not come from Terminate is taken as this order (SessionEndWatch) and comes to
//   EndForSession: as a signal's end, but the close asks nothing, so an edit it cannot save, or
//   one over a record changed meanwhile whose question was taken away or never put, is given up
//   unasked and left unwritten.
// - The display lost: the toolkit calls exit(), and OnAbruptExit saves what needs no window,
//   unless a step is halfway or a question stands.
// The state an ending holds: `endPending_` while an end waits for a step halfway to finish, with
// `endMayAsk_` (false once the session's order is among the requests: its close asks nothing);
// `mayAsk_`, the leave MayAsk tells the form during a close or a save for the session; the main
// form's Closing() while its close runs (a request then answers the close's question "Да"); and
// `terminated_` once the loop has been told to end, from when requests change nothing. The main
// form keeps its own: a change made elsewhere to the record in edit whose question was taken
// away, or not put for want of the session's leave, which its next save asks about before
// writing anything. Any other refused edit keeps nothing but its text: every save tries it again
// as its fields then stand.
#pragma once

#include <QString>
#include <functional>
#include <new>
#include <vector>

#include "platform/vcl/TComponent.h"

class Exception;
class TForm;

class TApplication : public TComponent {
 public:
  TApplication();

  // Loads the window font and prepares the look of the forms.
  void Initialize();

  // Creates a form of class T owned by the application. The reference is set before the
  // constructor runs (so the constructor may use it) and cleared again if the constructor throws.
  // The first form created becomes the main form.
  template <class T>
  void CreateForm(T*& reference);

  // As CreateForm, for a form not needed until the reader acts: it is made by Run once the main
  // form shows the outcome of its first activation (the start-up load drawn), before the reader's
  // input is taken. Until then the reference stays null.
  template <class T>
  void CreateFormLater(T*& reference);

  // Shows the main form, makes the forms left for later once it has been drawn after its first
  // activation, and runs the message loop until the main form closes. Meanwhile the signals that
  // ask a program to end (EndSignals.h) come to RequestEnd, the desktop session's request to save
  // to SaveForSession and its order to end to EndForSession.
  void Run();
  // Ends the message loop.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The program is asked to end from outside its window. The main form is closed as its close box
  // would close it once no step is halfway: a question that stands is taken away unanswered, a
  // modal window that stands is closed first as its own close box would close it (so the step it
  // belongs to does not happen), a handler that waits for another program is let finish. The
  // close may ask the reader about an edit; a request that comes while it asks answers "Да". A
  // close the reader refuses leaves the program running.
  void RequestEnd();
  // The desktop session orders the program to end: as RequestEnd, but the close asks nothing,
  // since the session's time to interact is over.
  void EndForSession();
  // The desktop session asks the program to save its data, before a logout or at a checkpoint;
  // the program must not end. With no step halfway OnSaveRequest runs, and a question is put to
  // the reader only when `mayInteract` (called once at most, and only when a question is due)
  // grants it. False when the reader kept an edit that could not be saved: the session's end is
  // then to be cancelled.
  bool SaveForSession(const std::function<bool()>& mayInteract);
  // Whether a question may be put to the reader now: not in a close or a save for the session
  // that has no leave to interact.
  bool MayAsk();

  // The main form saves its data for the session (SaveForSession); false when the reader kept
  // what could not be saved.
  std::function<bool()> OnSaveRequest;
  // Runs on the main thread when the process ends through exit() while the message loop runs, as
  // the toolkit ends it when the display's connection breaks, unless a step is halfway or a
  // question stands. No window can be drawn or asked anything then: only work that needs no
  // window may be done.
  std::function<void()> OnAbruptExit;

  TForm* MainForm() const { return mainForm_; }

  // The program file's name up to its first period, every character after the first in lower
  // case.
  QString Title() const;

  // The exception box: the message (with the period rule) under the application's title, a stop
  // icon and OK.
  // An exception without a message shows a text saying so: no box is ever empty.
  void ShowException(const Exception& e);
  // Shows the exception being handled; call it only inside a catch block. A platform exception
  // shows its message, any other standard exception its description.
  void HandleException();

  // Called by a form's destructor.
  void FormDestroyed(TForm* form);

 private:
  // Run's showing of the main form, the forms made later and the message loop.
  void RunMessageLoop();
  // Processes every event but the reader's input until the main form has been drawn after its
  // first activation, or until a platform that never activates it has had its time.
  void AwaitFirstFrame();

  // Closes the main form after the queued requests to end, when no step is halfway.
  void QueueEnd(bool mayAsk);
  void EndWhenNoStepIsHalfway();
  // Closes the main form with `mayAsk` telling whether a question may be put (none: it may).
  void CloseMainForm(std::function<bool()> mayAsk);
  // Runs `work` with `mayAsk` telling MayAsk (none: it may).
  void WithLeave(std::function<bool()> mayAsk, const std::function<void()>& work);

  class SessionEndWatch;

  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool endPending_ = false;
  bool endMayAsk_ = true;
  std::function<bool()> mayAsk_;
  std::vector<std::function<void()>> laterForms_;
};

extern TApplication* Application;

// The title rule applied to a program file name ("TAVRINE.EXE" gives "Tavrine").
QString TitleFromFileName(const QString& fileName);

// The exception box's text: a period is appended when the message's last character has a code
// greater than that of the period.
QString ExceptionBoxText(const QString& message);

template <class T>
void TApplication::CreateForm(T*& reference) {
  void* memory = ::operator new(sizeof(T));
  reference = static_cast<T*>(memory);
  try {
    new (memory) T(this);
  } catch (...) {
    reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  if (!mainForm_) mainForm_ = reference;
}

template <class T>
void TApplication::CreateFormLater(T*& reference) {
  reference = nullptr;
  laterForms_.push_back([this, &reference] { CreateForm(reference); });
}
