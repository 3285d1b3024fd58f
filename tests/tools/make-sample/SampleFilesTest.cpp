#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "SampleDataSet.h"
#include "SampleGenerator.h"
#include "data/WorkTextFiles.h"
#include "data/WorkTitles.h"
#include "help_viewer/ChmArchive.h"
#include "platform/rtl/Cp1251.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TextFilePath(const QString& folder, const QString& storedPath) {
  return QDir(folder).filePath(QString(storedPath).replace('\\', '/'));
}

// Every file of a folder by relative path, with a hash of its bytes.
std::map<QString, QByteArray> FolderHashes(const QString& folder) {
  std::map<QString, QByteArray> hashes;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    hashes[QDir(folder).relativeFilePath(path)] =
        QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Sha256);
  }
  return hashes;
}

}  // namespace

TEST(SampleFiles, EveryNamedWorkTextExistsInCodePage1251) {
  for (const WorkTextFile& row : ShippedWorkTextFiles().Rows()) {
    const QByteArray bytes = ReadAll(TextFilePath(SampleFolder(), row.path));
    ASSERT_FALSE(bytes.isEmpty()) << row.path.toStdString();
    const QString text = FromCp1251(bytes);
    EXPECT_EQ(ToCp1251(text), bytes);
    EXPECT_TRUE(text.contains(QChar(0x0410)) || text.contains(QChar(0x0430)));  // Cyrillic
    EXPECT_FALSE(bytes.contains("\xD0\x90")) << "UTF-8 bytes in " << row.path.toStdString();
  }
}

TEST(SampleFiles, TheTextOfAnEntrysWorkHoldsItsContext) {
  const SampleDatabaseReader db(QDir(SampleFolder()).filePath("slovar.mdb"));
  int opened = 0, withoutFile = 0;
  for (const QVariantList& row : db.Query("SELECT Address, Context FROM bl")) {
    const QString title = *WorkTitleForAddress(row[0].toInt());
    const auto path = ShippedWorkTextFiles().PathForTitle(title);
    if (!path) {
      ++withoutFile;
      continue;
    }
    const QString text =
        FromCp1251(ReadAll(TextFilePath(SampleFolder(), *path))).replace("\r\n", "\n");
    QString plain = row[1].toString();
    plain.remove('*').remove('_');
    EXPECT_TRUE(text.contains(plain)) << plain.toStdString();
    ++opened;
  }
  EXPECT_GT(opened, 0);
  EXPECT_GT(withoutFile, 0);  // the work of title row 307 has no file
}

TEST(SampleFiles, TheUserGuideIsACompiledHelpFileThatChmlibReads) {
  const QString guide = QDir(SampleFolder()).filePath("tavrine.chm");
  EXPECT_TRUE(ReadAll(guide).startsWith("ITSF"));
  QString error;
  const auto archive = ChmArchive::Open(guide, &error);
  ASSERT_TRUE(archive) << error.toStdString();
  EXPECT_EQ(archive->ContentsFile(), "/tavrine.hhc");
  EXPECT_EQ(archive->DefaultTopic(), "/index.html");
  for (const char* page : {"/index.html", "/browse.html", "/search.html", "/corpus.html",
                           "/texts.html", "/main_window.png"})
    EXPECT_TRUE(archive->Read(page)) << page;
  // The pages are in code page 1251, as their meta tags say.
  const QString index = DecodePage(*archive->Read("/index.html"));
  EXPECT_TRUE(index.contains("charset=windows-1251"));
  EXPECT_TRUE(index.contains("Словарь языка Е. Л. Норвина"));
}

TEST(SampleFiles, TheSameArgumentsGiveTheSameBytes) {
  QTemporaryDir again;
  MakeSample({again.path(), 1});
  const auto first = FolderHashes(SampleFolder()), second = FolderHashes(again.path());
  EXPECT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
  // Making the set again in the same folder replaces it, ending in the same bytes.
  MakeSample({again.path(), 1});
  EXPECT_TRUE(FolderHashes(again.path()) == first);
}

TEST(SampleFiles, ALargerScaleFillsTheFictionAddressesAndMoreRows) {
  QTemporaryDir big;
  MakeSample({big.path(), 8});
  const SampleDatabaseReader small(QDir(SampleFolder()).filePath("slovar.mdb"));
  const SampleDatabaseReader large(QDir(big.path()).filePath("slovar.mdb"));
  for (const QString& table : {QString("bl"), QString("pisbaz"), QString("zazarv")}) {
    const qint64 a = small.Query("SELECT count(*) FROM " + table)[0][0].toLongLong();
    const qint64 b = large.Query("SELECT count(*) FROM " + table)[0][0].toLongLong();
    EXPECT_GE(b, 7 * a) << table.toStdString();
  }
  for (const QVariantList& row : large.Query("SELECT Address FROM bl"))
    ASSERT_TRUE(WorkTitleForAddress(row[0].toInt()).has_value()) << row[0].toInt();
}

// A fraction of the real dictionary's shape: about that many fiction entries more than the small
// sample, headwords that repeat, made-up quotations of 100-400 characters, every address in a work;
// the same bytes on every run.
TEST(SampleFiles, AFractionOfFullScaleHasTheRealDictionarysShape) {
  QTemporaryDir dir, again;
  MakeSample(FullScale(dir.path(), 0.02));  // 3,000 entries
  const SampleDatabaseReader db(QDir(dir.path()).filePath("slovar.mdb"));
  const auto counts = db.Query(
      "SELECT count(*), count(DISTINCT Word), sum(length(Context) BETWEEN 100 AND 400) FROM bl")[0];
  const qint64 entries = counts[0].toLongLong(), headwords = counts[1].toLongLong();
  const qint64 smallEntries = SampleDatabaseReader(QDir(SampleFolder()).filePath("slovar.mdb"))
                                  .Query("SELECT count(*) FROM bl")[0][0]
                                  .toLongLong();
  EXPECT_GE(entries, smallEntries + 3000);
  EXPECT_LE(entries, smallEntries + 3400);
  // Words repeat (the small sample's own texts add many words met once).
  EXPECT_GE(headwords * 10, entries);
  EXPECT_LE(headwords * 2, entries);
  EXPECT_GE(counts[2].toLongLong(), 3000);
  for (const QVariantList& row : db.Query("SELECT Address FROM bl"))
    ASSERT_TRUE(WorkTitleForAddress(row[0].toInt()).has_value()) << row[0].toInt();
  MakeSample(FullScale(again.path(), 0.02));
  EXPECT_EQ(ReadAll(QDir(dir.path()).filePath("slovar.mdb")),
            ReadAll(QDir(again.path()).filePath("slovar.mdb")));
}

TEST(SampleFiles, RefusesAScaleBelowOne) {
  QTemporaryDir dir;
  EXPECT_THROW(MakeSample({dir.path(), 0}), std::runtime_error);
}
