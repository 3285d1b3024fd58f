// "Сохранить выборку без контекстов": one line per distinct entry of the current selection,
// without its context and without translated or author's entries, sorted, in "bezcont.txt" in
// the working folder.
#include "features/export/ContextlessLines.h"
#include "features/export/ExportText.h"
#include "main_window/MainWindow.h"
#include "main_window/SelectionWalk.h"
#include "platform/rtl/Cp1251.h"
#include "platform/rtl/FileIo.h"
#include "platform/rtl/WholeFileWrite.h"

// The lines are filtered, merged and sorted in memory and the file is written once, whole: a
// failure on the way leaves the earlier file as it was. A working folder that is gone refuses the
// file before the walk.
void TForm1::Button26Click(TObject* Sender) {
  if (!SelectionToSave()) return;
  const QString file = ResolveFileName(QStringLiteral("bezcont.txt"));
  SelectionWalk walk(*ADODataSet1);
  TCursorGuard hourglass(crHourGlass);
  ContextlessLines lines;
  for (walk.First(); !walk.Eof(); walk.Next())
    lines.AddText(ToCp1251(ContextlessEntry(*ADODataSet1) + QStringLiteral("\r\n")));
  walk.Restore();
  WriteWholeFile(file, [&](const auto& write) { lines.WriteSorted(write); });
}
