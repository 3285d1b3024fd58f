// A form: a top-level window whose client area holds the controls at absolute positions.
#pragma once

#include <QEventLoop>
#include <vector>

#include "platform/vcl/TControl.h"

class TMainMenu;
class TModalScript;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // The widget the controls lie on, below the menu bar. Where the window is smaller than the
  // room its visible controls take, the area scrolls.
  QWidget* ClientArea() const { return clientArea_; }
  // The strip along the window's bottom edge, outside the scrolled area: a status bar lies there
  // and stays in sight.
  QWidget* BottomEdge() const;

  // The title bar's text; an empty caption leaves the title bar empty.
  QString Caption() const;
  void SetCaption(const QString& caption);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  // The placement used when the window is shown; placing it sets the property back to
  // poDesigned. A new value set while the window is shown places it at once.
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  void SetBorderIcons(TBorderIcons icons);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  void SetWidth(int width) override;
  void SetHeight(int height) override;

  // Showing resets the activation: the next time the window becomes active, OnActivate runs.
  void SetVisible(bool visible) override;
  // Closes the form as its close box does: OnClose may veto; closing the main form ends the run.
  void Close();
  // Whether its OnClose is running (and may be asking the reader whether to close).
  bool Closing() const { return closing_; }

  // Shows the form modally and returns its modal result: mrOk, or mrCancel from the close box.
  // Goes through the modal seam (ModalSeam.h).
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  // A result other than mrNone ends the modal showing.
  void SetModalResult(int result);

  // Runs once after each showing, when the window first becomes active; never again until the
  // form is hidden and shown anew, so closing a modal window over it does not run it.
  TNotifyEvent OnActivate;
  TCloseEvent OnClose;
  // OnClick (inherited) runs on a click on the free area of the client area only.

  // Used by the controls and the window.
  void RegisterControl(TControl* control);
  void UnregisterControl(TControl* control);
  void UpdateTabChain();
  void WindowActivated();
  // Whether OnActivate has run (or is running) since the form was last shown.
  bool Activated() const { return activated_; }
  void CloseRequested();
  void FreeAreaClicked() { UserClick(); }

 protected:
  void ApplyColor(const QColor& color) override;

 private:
  // Runs OnClose inside the guard; false when the close is vetoed or the handler failed.
  bool QueryClose(TCloseAction& action);
  int ScriptedModal(TModalScript& script);
  void PlaceForShowing();
  void UpdateWindowFlags();
  // A form without a sizeable border keeps the size its definition gives.
  void ApplySizeLimits();
  int MenuHeight() const;

  QWidget* clientArea_;
  QString caption_;
  TMainMenu* menu_ = nullptr;
  std::vector<TControl*> controls_;
  TWindowState windowState_ = wsNormal;
  TPosition position_ = poDesigned;
  TBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  bool activated_ = false;
  bool closing_ = false;
  bool placed_ = false;
  int modalResult_ = mrNone;
  QEventLoop* modalLoop_ = nullptr;
};
