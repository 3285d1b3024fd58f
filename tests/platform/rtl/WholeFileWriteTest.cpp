// Writing a file whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WholeFileWrite.h"
#include "support/QtPrinters.h"

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(WholeFileWrite, ReplacesTheFileOrLeavesItAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("выгрузка.txt"));
  WriteWholeFile(path, QByteArray("old"));
  EXPECT_EQ(Read(path), "old");

  WriteWholeFile(path, [](const auto& write) {
    write(QByteArray("new "));
    write(QByteArray("text"));
  });
  EXPECT_EQ(Read(path), "new text");

  // A failure while the bytes are made: the earlier file stays and no temporary is left.
  EXPECT_THROW(WriteWholeFile(path,
                              [](const auto& write) {
                                write(QByteArray("half"));
                                throw EConvertError(QStringLiteral("stop"));
                              }),
               EConvertError);
  EXPECT_EQ(Read(path), "new text");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"выгрузка.txt"});
}

TEST(WholeFileWrite, APlaceThatCannotHoldTheFileIsTheFileError) {
  QTemporaryDir dir;
  for (const QString& name : {QStringLiteral("нет/файл.txt"), QStringLiteral("")}) {
    const QString path = dir.filePath(name);
    try {
      WriteWholeFile(path, QByteArray("x"));
      FAIL() << name.toStdString();
    } catch (const EFCreateError& error) {
      EXPECT_TRUE(error.Message().startsWith("Cannot create file \"" +
                                             QDir::toNativeSeparators(QDir::cleanPath(path))))
          << error.Message().toStdString();
    }
  }
}

}  // namespace
