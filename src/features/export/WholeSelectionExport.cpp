// "Сохранить всю выборку": every entry of the current selection, with its context and, in the
// fiction genre, the title of its work, saved as one plain-text file the reader chooses.
#include "features/export/ByteChunks.h"
#include "features/export/ExportFile.h"
#include "features/export/ExportText.h"
#include "main_window/MainWindow.h"
#include "main_window/SelectionWalk.h"
#include "platform/rtl/Cp1251.h"

void TForm1::Button5Click(TObject* Sender) {
  if (!SelectionToSave()) return;
  SelectionWalk walk(*ADODataSet1);
  TCursorGuard hourglass(crHourGlass);
  const bool fiction = CheckedGenre() == Genre::Fiction;
  // Held as the file's bytes from the start: the file is the largest thing the export holds.
  ByteChunks file;
  for (walk.First(); !walk.Eof(); walk.Next()) {
    const QString title = fiction ? EntryWorkTitle(*ADODataSet1) : QString();
    file.Append(
        ToCp1251(ExportEntry(*ADODataSet1, fiction ? &title : nullptr) + QStringLiteral("\r\n")));
  }
  walk.Restore();
  SaveThroughDialog(*this, file);
}
