// The database password as the program has it: read from the program's settings file (the one
// the build copies beside the program), never written into a test.
#pragma once

#include <QSettings>
#include <QString>

inline QString SettingsDatabasePassword() {
  const QSettings settings(QStringLiteral(TAVRINE_SETTINGS_FILE), QSettings::IniFormat);
  return settings.value(QStringLiteral("Database/Password")).toString();
}
