#include "main_window/ReadFiles.h"

#include <QCoreApplication>
#include <QDir>

#include "help_viewer/GuideIdentity.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/data/TADOConnection.h"
#include "platform/rtl/FileIo.h"

ReadFileProtection ProtectFromOutput(const QString& fileName, const QString& description) {
  // The output's path goes in at the writer's %1; only the description is filled in here.
  return ReadFileProtection(ResolveFileName(fileName),
                            kOutputOntoReadFileText.arg(QStringLiteral("%1"), description));
}

std::vector<ReadFileProtection> ProtectWindowReads(const TADOConnection& connection) {
  std::vector<ReadFileProtection> kept;
  kept.push_back(ProtectFromOutput(connection.Parameter(QStringLiteral("Data Source")),
                                   kOpenDatabaseDescription));
  // The folder the title-to-file table's paths lie in: any work may be opened later.
  kept.push_back(ProtectFromOutput(QStringLiteral("ТЕКСТЫ"), kWorkTextDescription));
  kept.push_back(ProtectFromOutput(kGuideHelpFile, kGuideDescription));
  kept.push_back(ProtectFromOutput(
      QDir(QCoreApplication::applicationDirPath()).filePath(kSettingsFile), kSettingsDescription));
  return kept;
}
