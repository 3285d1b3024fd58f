// What the main program and the guide's viewer agree on: the viewer's file beside the main
// program, and the prefix, class and title by which the guide's window is found.
#pragma once

#include <QString>

inline const QString kGuideViewerFile = QStringLiteral("TavrineHelp");
inline const QString kGuideWindowClass = QStringLiteral("HH Parent");
inline const QString kGuideWindowTitle =
    QStringLiteral("Описание программы и руководство пользователя");
inline const QString kGuideHelpFile = QStringLiteral("tavrine.chm");
// The start of the names by which the dictionary's programs find each other's windows.
inline const QString kWindowLookupPrefix = QStringLiteral("tavrine-window-");
