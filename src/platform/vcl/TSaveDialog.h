// The file-save dialog. It leaves the current directory as it is.
#pragma once

#include "platform/vcl/TComponent.h"

class TSaveDialog : public TComponent {
 public:
  explicit TSaveDialog(TComponent* owner) : TComponent(owner) {}

  // "Name|*.ext|Name|*.ext" pairs of description and pattern.
  const QString& Filter() const { return filter_; }
  void SetFilter(const QString& filter) { filter_ = filter; }
  // Appended to a name typed without an extension.
  const QString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const QString& ext) { defaultExt_ = ext; }
  // The full path chosen last; offered again the next time, with the filter chosen last.
  const QString& FileName() const { return fileName_; }
  // Whether choosing an existing file asks before the dialog accepts it.
  bool OverwritePrompt() const { return overwritePrompt_; }
  void SetOverwritePrompt(bool prompt) { overwritePrompt_ = prompt; }

  // True when the user confirmed a file name (then in FileName), false on cancel. Goes through
  // the modal seam.
  bool Execute();

 private:
  QString filter_;
  int filterIndex_ = 1;
  QString defaultExt_;
  QString fileName_;
  bool overwritePrompt_ = false;
};

// The dialog's filter in Qt's form: "Name (*.ext);;Name (*.ext)".
QString QtFilterFromFilter(const QString& filter);
