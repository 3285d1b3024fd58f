// Writing a file whole or not at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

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

// A protected file, or a file in a protected folder, is refused however the output reaches it,
// and keeps its bytes; the refusal names the output. Other files, and any file once the
// protection ends, are written as usual.
TEST(WholeFileWrite, NoOutputReplacesAProtectedFile) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  ASSERT_TRUE(d.mkpath(QStringLiteral("sub")));
  ASSERT_TRUE(d.mkpath(QStringLiteral("Тексты/глубже")));
  const QString database = d.filePath(QStringLiteral("slovar.mdb"));
  const QString deepText = d.filePath(QStringLiteral("Тексты/глубже/повесть.txt"));
  WriteWholeFile(database, QByteArray("base"));
  WriteWholeFile(deepText, QByteArray("text"));
  std::optional<ReadFileProtection> base(std::in_place, database, QStringLiteral("база: %1"));
  // Named in another letter case: found as the program finds its files.
  const ReadFileProtection texts(d.filePath(QStringLiteral("ТЕКСТЫ")), QStringLiteral("текст: %1"));

  const struct {
    const char* name;
    const char* linkTo;  // a symbolic link's target; "=" + a name for a hard link
    const char* refusal;
  } cases[] = {
      {"slovar.mdb", nullptr, "база: "},
      {"sub/../slovar.mdb", nullptr, "база: "},
      {"абс.txt", "@slovar.mdb", "база: "},
      {"точка.txt", "./slovar.mdb", "база: "},
      {"sub/вверх.txt", "../slovar.mdb", "база: "},
      {"жёсткая.txt", "=slovar.mdb", "база: "},
      {"ссылка-на-ссылку.txt", "абс.txt", "база: "},
      {"повесть.txt", "=Тексты/глубже/повесть.txt", "текст: "},
      {"к-тексту.txt", "Тексты/глубже/повесть.txt", "текст: "},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    const QString path = d.filePath(name);
    if (c.linkTo) {
      const QString target = QString::fromUtf8(c.linkTo);
      if (target.startsWith(u'=')) {
        ASSERT_TRUE(::link(QFile::encodeName(d.filePath(target.mid(1))).constData(),
                           QFile::encodeName(path).constData()) == 0);
      } else if (target.startsWith(u'@')) {
        ASSERT_TRUE(QFile::link(d.filePath(target.mid(1)), path));
      } else {
        ASSERT_TRUE(::symlink(QFile::encodeName(target).constData(),
                              QFile::encodeName(path).constData()) == 0);
      }
    }
    try {
      WriteWholeFile(path, QByteArray("output"));
      ADD_FAILURE() << "written: " << c.name;
    } catch (const EFReadFileProtected& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.refusal) + QDir::toNativeSeparators(path));
    }
  }
  EXPECT_EQ(Read(database), "base");
  EXPECT_EQ(Read(deepText), "text");

  // A file the program does not read and a new file in the folder are written.
  for (const char* name : {"выгрузка.txt", "Тексты/новый.txt"}) {
    WriteWholeFile(d.filePath(QString::fromUtf8(name)), QByteArray("output"));
    EXPECT_EQ(Read(d.filePath(QString::fromUtf8(name))), "output") << name;
  }
  base.reset();
  WriteWholeFile(d.filePath(QStringLiteral("жёсткая.txt")), QByteArray("free"));
  EXPECT_EQ(Read(database), "base") << "replacing a hard link replaces only that name";
  WriteWholeFile(database, QByteArray("free"));
  EXPECT_EQ(Read(database), "free");
}
