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
  // The folder the dialog opens in (SaveDialogStartFolder, for the file chosen last and the
  // working folder as they are now); the name chosen last is offered there.
  QString StartFolder() const;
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

// The folder a save dialog opens in, always one that is there: the folder of `lastFile` (the file
// chosen last, a full path; may be empty) while it is there, else `workingFolder`, else the
// nearest folder that is there above `removedWorkingFolder` (where the working folder was), else
// the home folder or, without one, the root. Nothing at or below the removed folder's path is
// taken, whatever stands there now. Either folder may be empty when it is not known.
QString SaveDialogStartFolder(const QString& lastFile, const QString& workingFolder,
                              const QString& removedWorkingFolder);

// The dialog's filter in Qt's form: "Name (*.ext);;Name (*.ext)".
QString QtFilterFromFilter(const QString& filter);
