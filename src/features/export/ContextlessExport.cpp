// "Сохранить выборку без контекстов": one line per distinct entry of the current selection,
// without its context and without translated or author's entries, sorted, in "bezcont.txt" in
// the working folder.
#include "features/export/ExportText.h"
#include "features/export/SelectionWalk.h"
#include "main_window/Tavrine_unit1.h"
#include "platform/rtl/Cp1251.h"
#include "platform/rtl/FileIo.h"
#include "platform/rtl/WholeFileWrite.h"

// The lines are filtered and sorted in memory and the file is written once, whole: a failure
// on the way leaves the earlier file as it was.
void TForm1::Button26Click(TObject* Sender) {
  SelectionWalk walk(*ADODataSet1);
  TCursorGuard hourglass(crHourGlass);
  QByteArray lines;
  for (walk.First(); !walk.Eof(); walk.Next()) {
    lines += ToCp1251(ContextlessEntry(*ADODataSet1));
    lines += "\r\n";
  }
  walk.Restore();
  const QByteArray file = ContextlessFileBytes(lines);
  lines.clear();
  lines.squeeze();
  WriteWholeFile(ResolveFileName(QStringLiteral("bezcont.txt")), file);
}
