// Export tests: a dictionary whose save dialog answers with a file in the test's folder, the
// golden files, and the file bytes.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/Cp1251.h"

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<no file>");
  return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A golden file with each "{title N}" replaced by the shipped title of address N.
inline QByteArray Golden(const QString& name) {
  QByteArray bytes = FileBytes(QStringLiteral(":/export/golden/") + name);
  static const QRegularExpression marker(QStringLiteral("\\{title (\\d+)\\}"));
  QString latin = QString::fromLatin1(bytes);
  for (auto match = marker.match(latin); match.hasMatch(); match = marker.match(latin)) {
    const QByteArray title = ToCp1251(*WorkTitleForAddress(match.captured(1).toInt()));
    bytes.replace(match.captured(0).toLatin1(), title);
    latin = QString::fromLatin1(bytes);
  }
  return bytes;
}

// The last message box's text, or empty.
inline QString LastMessage(const DictionaryFixture& f) {
  return f.script.Messages.empty() ? QString() : f.script.Messages.back().Text;
}

class ExportTest : public ::testing::Test {
 protected:
  // Answers every save dialog with `name` in the test's folder and counts the dialogs.
  void AnswerDialog(const QString& name) {
    AnswerDialogWith(name.isEmpty() ? std::nullopt
                                    : std::optional(QDir(fixture.Dir()).filePath(name)));
  }
  void CancelDialog() { AnswerDialog(QString()); }
  // Answers every save dialog with `answer` as it stands, a relative name too.
  void AnswerDialogWith(const std::optional<QString>& answer) {
    fixture.script.OnSaveDialog = [this, answer](TSaveDialog& dialog) {
      ++dialogs;
      offered.append(dialog.FileName());
      started.append(dialog.StartFolder());
      return answer;
    };
  }

  void Open(const std::vector<Entry>& fiction, const QString& numberType = "TEXT") {
    fixture.AddTable("bl", fiction, numberType);
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }

  QString Path(const QString& name) const { return QDir(fixture.Dir()).filePath(name); }

  DictionaryFixture fixture;
  int dialogs = 0;
  QStringList offered;  // the name each dialog offered
  QStringList started;  // the folder each dialog opened in
};
