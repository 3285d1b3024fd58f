// The one point through which every modal window passes: forms shown with ShowModal, message
// boxes and the save dialog. Production shows the real windows; a test installs a TModalScript
// that answers them without a nested event loop.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TForm;
class TSaveDialog;

enum class TMessageKind { Message, Error, Question };

struct TMessageRecord {
  TMessageKind Kind;
  QString Title;
  QString Text;
};

// While an instance lives it answers the modal windows in place of the user; instances nest.
class TModalScript {
 public:
  TModalScript();
  ~TModalScript();
  TModalScript(const TModalScript&) = delete;
  TModalScript& operator=(const TModalScript&) = delete;

  static TModalScript* Current();

  // Receives a form after its activation handler has run; may set its controls (or press its
  // buttons) and returns the modal result. mrNone, with no result set on the form, closes it as
  // its close box would (mrCancel). Without a handler every modal form is closed that way.
  std::function<int(TForm&)> OnShowModal;
  // Answers the save dialog with a file name, or std::nullopt for cancel. Without a handler
  // every save dialog is cancelled.
  std::function<std::optional<QString>(TSaveDialog&)> OnSaveDialog;
  // Answers a question box with mrYes or mrNo. Without a handler every question is answered No.
  std::function<int(const QString& text)> OnQuestion;
  // Every message box shown, in order, question boxes included.
  std::vector<TMessageRecord> Messages;
  // Told of each message box (not a question) while it stands, as a reader would look behind it.
  std::function<void(const TMessageRecord&)> OnMessage;

 private:
  TModalScript* previous_;
};

// Shows a modal message box with one OK button: a plain one for Message, a stop icon for Error.
void ShowMessageBox(TMessageKind kind, const QString& title, const QString& text);

// The platform's message box, titled with the application's title.
void ShowMessage(const QString& text);

// The platform's question box: the text under the application's title, a question icon and the
// buttons "Да" and "Нет" (the default); returns mrYes or mrNo, mrNo also when the reader closes it
// otherwise, and mrNone when the program took it away unanswered (WithdrawStandingQuestion).
int QuestionBox(const QString& text);

// Whether a question box stands now, a scripted one too.
bool QuestionStanding();
// Answers the question box that stands now, the innermost one, as a click on the button of
// `answer` (mrYes or mrNo) would, a scripted one too; false when no question stands.
bool AnswerStandingQuestion(int answer);
// Takes the innermost standing question box away with no answer, a scripted one too: its
// QuestionBox returns mrNone, whatever the reader or the script answers. The program's end does
// this, so that nobody answers a question in the reader's place. False when no question stands,
// or when the innermost one has been taken away already and not yet returned.
bool WithdrawStandingQuestion();
