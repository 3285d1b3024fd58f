/*
 * Shows the main window's save dialog and, on OK, writes the export's blocks in order as one whole
 * file under the resolved name.
 */
#include "features/export/ExportFile.h"

#include "features/export/ByteChunks.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/FileIo.h"
#include "platform/rtl/WholeFileWrite.h"

void SaveThroughDialog(TForm1& form, const ByteChunks& bytes) {
  if (!form.SaveDialog1->Execute()) return;
  const QString path = ResolveChosenFileName(form.SaveDialog1->FileName());
  WriteWholeFile(path, [&](const auto& write) { bytes.WriteTo(write); });
}
