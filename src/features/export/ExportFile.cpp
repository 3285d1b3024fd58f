#include "features/export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "features/export/ByteChunks.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileIo.h"
#include "platform/rtl/WholeFileWrite.h"

namespace {

// Whether `path` names the database file the window's connection opens (through any link).
bool IsOpenDatabase(TForm1& form, const QString& path) {
  const QString database =
      ResolveFileName(form.ADOConnection1->Parameter(QStringLiteral("Data Source")));
  std::error_code error;
  return std::filesystem::equivalent(
             std::filesystem::path(QFile::encodeName(path).toStdString()),
             std::filesystem::path(QFile::encodeName(database).toStdString()), error) &&
         !error;
}

}  // namespace

void SaveThroughDialog(TForm1& form, const ByteChunks& bytes) {
  if (!form.SaveDialog1->Execute()) return;
  const QString path = QFileInfo(form.SaveDialog1->FileName()).absoluteFilePath();
  if (IsOpenDatabase(form, path)) {
    throw Exception(kExportIntoDatabaseText.arg(QDir::toNativeSeparators(path)));
  }
  WriteWholeFile(path, [&](const auto& write) { bytes.WriteTo(write); });
}
