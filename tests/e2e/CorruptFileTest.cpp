// Damaged copies of real databases (the sample data set and the Access files written by the Jet
// engine): cut at many lengths, pages overwritten with noise, random bytes, a table of the wrong
// shape. Every open either works or fails with one clear message; none crashes or hangs, and the
// window never shows an empty box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "DictionaryFixture.h"
#include "SampleGenerator.h"
#include "main_window/MainWindow.h"
#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/JetFixtures.h"

namespace {

struct Source {
  QString name;
  QByteArray bytes;
  int pageSize;
  // Queries the store must either answer or refuse with a message.
  QStringList queries;
};

struct Variant {
  QString what;
  QByteArray bytes;
};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Noise(qsizetype size, QRandomGenerator& generator) {
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
  return bytes;
}

// The damaged copies of one source, the same on every run.
std::vector<Variant> Variants(const Source& source) {
  const QByteArray& whole = source.bytes;
  const qsizetype size = whole.size(), page = source.pageSize, pages = size / page;
  QRandomGenerator generator(20250611);
  std::vector<Variant> variants;
  for (qsizetype length : {qsizetype(0), qsizetype(1), qsizetype(20), qsizetype(100), page - 1,
                           page, page + 1, 2 * page, 3 * page - 1, 3 * page, 3 * page + 7, size / 3,
                           size / 2 / page * page, size / 2 + 123, size - page, size - 1})
    if (length >= 0 && length < size)
      variants.push_back({QStringLiteral("cut at %1").arg(length), whole.left(length)});
  for (qsizetype k = 0; k < 8; ++k) {
    for (const qsizetype at : {k, k * pages / 8 + 3}) {
      if (at >= pages) continue;
      QByteArray bytes = whole;
      bytes.replace(at * page, page, Noise(page, generator));
      variants.push_back({QStringLiteral("page %1 overwritten").arg(at), bytes});
    }
  }
  QByteArray halfPages = whole;
  for (qsizetype at = 1; at < pages; at += 2)
    halfPages.replace(at * page + page / 2, page / 2, Noise(page / 2, generator));
  variants.push_back({QStringLiteral("every other page half overwritten"), halfPages});
  variants.push_back({QStringLiteral("random bytes"), Noise(4 * page, generator)});
  variants.push_back({QStringLiteral("header and random bytes"),
                      whole.left(page) + Noise(size - page, generator)});
  return variants;
}

// Ends the program with a clear report when one open takes longer than any sound open could.
class HangWatch {
 public:
  HangWatch() : thread_([this] { Watch(); }) {}
  ~HangWatch() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Start(const QString& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    what_ = what.toStdString();
    ++generation_;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      const int generation = generation_;
      if (wake_.wait_for(lock, std::chrono::seconds(20),
                         [&] { return done_ || generation_ != generation; }))
        continue;
      std::fprintf(stderr, "HANG: opening %s took more than 20 s\n", what_.c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::string what_ = "nothing";
  int generation_ = 0;
  bool done_ = false;
  std::thread thread_;
};

std::vector<Source> Sources(const QString& sampleDir) {
  std::vector<Source> sources;
  const QStringList letterQueries = {
      QStringLiteral("SELECT * FROM bl ORDER BY Word, Number, Meaning, Address"),
      QStringLiteral("SELECT * FROM blea ORDER BY Word, Number, Meaning, Address"),
      QStringLiteral("SELECT * FROM pisbaz ORDER BY Word, Number, Meaning, Address"),
      QStringLiteral("SELECT * FROM belzarv WHERE Address BETWEEN 10 AND 20"),
  };
  sources.push_back(
      {QStringLiteral("sample"), ReadAll(sampleDir + "/slovar.mdb"), 4096, letterQueries});
  const QString jet3 = JetFixture(QStringLiteral("nwind.mdb"));
  if (!jet3.isEmpty())
    sources.push_back(
        {QStringLiteral("nwind.mdb"),
         ReadAll(jet3),
         2048,
         {QStringLiteral("SELECT * FROM Customers"), QStringLiteral("SELECT * FROM Employees"),
          QStringLiteral("SELECT * FROM Orders ORDER BY Word, Number"),
          QStringLiteral("SELECT * FROM bl ORDER BY Word, Number, Meaning, Address")}});
  const QString jet4 = JetFixture(QStringLiteral("DateTestDatabase.mdb"));
  if (!jet4.isEmpty())
    sources.push_back({QStringLiteral("DateTestDatabase.mdb"),
                       ReadAll(jet4),
                       4096,
                       {QStringLiteral("SELECT * FROM DateTest ORDER BY IDCol"),
                        QStringLiteral("SELECT * FROM DateTest ORDER BY Word, Number")}});
  return sources;
}

class CorruptFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sampleDir_ = new QTemporaryDir;
    MakeSample({sampleDir_->path(), 1});
  }
  static void TearDownTestSuite() {
    delete sampleDir_;
    sampleDir_ = nullptr;
  }
  static QTemporaryDir* sampleDir_;
};

QTemporaryDir* CorruptFileTest::sampleDir_ = nullptr;

}  // namespace

// Every damaged copy through the store: each query either answers or is refused with a message
// that names the file or what is wrong; a refused open is never taken for a password mismatch.
TEST_F(CorruptFileTest, TheStoreAnswersOrRefusesEveryDamagedCopy) {
  const std::vector<Source> sources = Sources(sampleDir_->path());
  if (sources.size() < 3 && UnderContinuousIntegration())
    FAIL() << "the Access fixtures must be present under CI: set TAVRINE_SHARED_FIXTURES";
  HangWatch watch;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("slovar.mdb"));
  int opened = 0, refused = 0;
  for (const Source& source : sources) {
    for (const Variant& variant : Variants(source)) {
      const QString what = source.name + u' ' + variant.what;
      SCOPED_TRACE(what.toStdString());
      WriteAll(path, variant.bytes);
      watch.Start(what);
      try {
        auto store = DataStore::Open(path, QString());
        ++opened;
        for (const QString& query : source.queries) {
          try {
            store->Select(query);
          } catch (const EDatabaseError& e) {
            EXPECT_FALSE(e.Message().trimmed().isEmpty()) << query.toStdString();
          }
        }
      } catch (const EDatabaseError& e) {
        ++refused;
        EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("password"))) << e.Message().toStdString();
      }
    }
  }
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
}

// The window's start-up and a letter click on damaged copies: at most one box for each, never an
// empty one, and no exception other than the platform's.
TEST_F(CorruptFileTest, TheWindowShowsOneClearMessageForEachDamagedCopy) {
  std::vector<Source> sources = Sources(sampleDir_->path());
  // A table of the wrong shape where the start-up load looks for the fiction table.
  {
    DictionaryFixture shape;
    shape.Exec(QStringLiteral("CREATE TABLE bl (Headword TEXT, Place INTEGER)"));
    shape.Exec(QStringLiteral("CREATE TABLE blea (Word TEXT)"));
    Source wrong{QStringLiteral("wrong shape"), ReadAll(shape.Dir() + "/slovar.mdb"), 4096, {}};
    sources.push_back(wrong);
  }
  HangWatch watch;
  for (const Source& source : sources) {
    std::vector<Variant> variants = Variants(source);
    variants.insert(variants.begin(), {QStringLiteral("undamaged"), source.bytes});
    // A spread of the damaged copies: the window's path is slower than the store's.
    for (size_t i = 0; i < variants.size(); i += 4) {
      const Variant& variant = variants[i];
      const QString what = source.name + u' ' + variant.what;
      SCOPED_TRACE(what.toStdString());
      DictionaryFixture fixture;
      WriteAll(fixture.Dir() + "/slovar.mdb", variant.bytes);
      watch.Start(what);
      fixture.CreateWindows();
      fixture.Activate();
      EXPECT_LE(fixture.script.Messages.size(), 1u);
      fixture.ClickFreeArea();
      fixture.ClickLetter(0);
      EXPECT_LE(fixture.script.Messages.size(), 2u);
      for (const TMessageRecord& box : fixture.script.Messages)
        EXPECT_FALSE(box.Text.trimmed().isEmpty());
    }
  }
}
