// "Сохранить одну запись": the entry on screen, its fields and its context, saved as a
// plain-text file the reader chooses.
#include "features/export/ByteChunks.h"
#include "features/export/ExportFile.h"
#include "features/export/ExportText.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/Cp1251.h"

// The work title is never written here, whatever the genre.
void TForm1::Button21Click(TObject* Sender) {
  if (!SelectionToSave()) return;
  ByteChunks file;
  file.Append(ToCp1251(ExportEntry(*ADODataSet1, nullptr) + QStringLiteral("\r\n")));
  SaveThroughDialog(*this, file);
}
