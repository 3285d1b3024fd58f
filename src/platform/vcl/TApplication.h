// The application object: creates the forms, runs the message loop and shows the exceptions
// that leave the handlers.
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
  // activation, and runs the message loop until the main form closes.
  void Run();
  // Ends the message loop.
  void Terminate();
  bool Terminated() const { return terminated_; }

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
  // Processes every event but the reader's input until the main form has been drawn after its
  // first activation, or until a platform that never activates it has had its time.
  void AwaitFirstFrame();

  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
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
