// Opening the data set on the application's largest queries: the 28-table corpus union in
// headword order, a word-nest filter over it, and loading one Access table. Each is set beside
// the command-line tool that does the same work (sqlite3, mdb-export).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/data/TADOConnection.h"
#include "platform/data/TADODataSet.h"
#include "platform/data/store/DataStore.h"

namespace {

constexpr int kTables = 28;
constexpr int kRows = 150000;

// Position in this list is the table index t that Corpus fills, and UnionQuery reads the tables in
// the same order; the list must keep at least kTables names, because Corpus indexes it by t up to
// kTables - 1.
const QStringList& TableNames() {
  static const QStringList names = {"blea", "blb",  "blv",  "blg",   "bld",  "ble",  "blzh",
                                    "blz",  "bli",  "blk",  "bll",   "blm",  "bln",  "blo",
                                    "blp",  "blr",  "bls",  "blt",   "blu",  "blf",  "blh",
                                    "blc",  "blch", "blsh", "blsht", "blae", "blju", "blja"};
  return names;
}

// With order "Address" this builds "SELECT * FROM blea UNION ALL … SELECT * FROM blja ORDER BY
// Address", where ORDER BY sorts the whole union; UNION ALL keeps duplicate rows, so the result
// holds every row of every table, kRows in all.
QString UnionQuery(const QString& order) {
  QStringList selects;
  for (const QString& table : TableNames())
    selects.append(QStringLiteral("SELECT * FROM ") + table);
  return selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ") + order;
}

// The length is drawn from minLength to maxLength inclusive, because bounded's upper end is
// exclusive; each character is picked uniformly from the letters string, which includes the
// hyphen.
QString RandomWord(QRandomGenerator& random, int minLength, int maxLength) {
  static const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЕКМНОПС-");
  QString word;
  const int length = random.bounded(minLength, maxLength + 1);
  for (int i = 0; i < length; ++i) word += letters.at(random.bounded(letters.size()));
  return word;
}

// A corpus of kRows entries spread over the 28 letter tables, contexts of 100-400 characters.
class Corpus {
 public:
  // All inserts run inside one BEGIN/COMMIT, so the 150000 rows are committed once rather than row
  // by row.
  Corpus() {
    path_ = dir_.filePath(QStringLiteral("slovar.mdb"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path_).constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // The fixed seed makes every run build the same corpus, so timings compare across runs.
    QRandomGenerator random(2026);
    for (int t = 0; t < kTables; ++t) {
      const QByteArray table = TableNames()[t].toUtf8();
      sqlite3_exec(db,
                   ("CREATE TABLE " + table +
                    " (Word TEXT, Address INTEGER, Context TEXT, Number TEXT, Meaning TEXT, "
                    "Frequency INTEGER, Freq INTEGER)")
                       .constData(),
                   nullptr, nullptr, nullptr);
      sqlite3_stmt* insert = nullptr;
      sqlite3_prepare_v2(db, ("INSERT INTO " + table + " VALUES (?,?,?,?,?,?,?)").constData(), -1,
                         &insert, nullptr);
      // Row index r starts at t and steps by kTables, so every index from 0 to kRows - 1 lands in
      // exactly one table; 150000 = 28 × 5357 + 4, so tables 0-3 get 5358 rows and the others
      // 5357.
      for (int r = t; r < kRows; r += kTables) {
        const QByteArray word = RandomWord(random, 2, 12).toUtf8();
        QString context;
        const int length = random.bounded(100, 401);
        while (context.size() < length) context += RandomWord(random, 1, 10) + u' ';
        // The loop overshoots by up to a word, and left() trims the context to exactly the drawn
        // 100-400 characters.
        const QByteArray contextBytes = context.left(length).toUtf8();
        const QByteArray number = QByteArray::number(random.bounded(1, 25));
        const QByteArray meaning = RandomWord(random, 5, 30).toUtf8();
        sqlite3_bind_text(insert, 1, word.constData(), -1, SQLITE_TRANSIENT);
        // Address is r + 2, unique across all tables, so the union in address order interleaves
        // the tables.
        sqlite3_bind_int(insert, 2, r + 2);
        sqlite3_bind_text(insert, 3, contextBytes.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, meaning.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 6, random.bounded(1, 100));
        sqlite3_bind_int(insert, 7, random.bounded(1, 100));
        sqlite3_step(insert);
        // Resetting lets the one prepared statement serve every row of this table; each bind call
        // then overwrites the previous values.
        sqlite3_reset(insert);
      }
      sqlite3_finalize(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }

  const QString& Path() const { return path_; }

 private:
  QTemporaryDir dir_;
  QString path_;
};

// The corpus is built on the first call and then shared by every benchmark in the run; each
// benchmark calls this before its timed loop, so the build is never timed.
const Corpus& TheCorpus() {
  static const Corpus corpus;
  return corpus;
}

// The connection and query are set up once; each iteration then times a full open of the
// 150000-row union plus its record count, and closes it again. The rows counter is the constant
// kRows, not a measured count.
void OpenUnion(benchmark::State& state, const QString& order) {
  TADOConnection connection;
  connection.SetConnectionString(QStringLiteral("Data Source=") + TheCorpus().Path());
  TADODataSet dataSet;
  dataSet.SetConnection(&connection);
  dataSet.SetCommandText(UnionQuery(order));
  for (auto _ : state) {
    dataSet.Open();
    benchmark::DoNotOptimize(dataSet.RecordCount());
    dataSet.Close();
  }
  state.counters["rows"] = kRows;
}

void BM_CorpusUnionHeadwordOrder(benchmark::State& state) {
  OpenUnion(state, QStringLiteral("Word, Number, Meaning, Address"));
}

void BM_CorpusUnionAddressOrder(benchmark::State& state) {
  OpenUnion(state, QStringLiteral("Address"));
}

// Output goes to the null device so that only the tool's own work is timed; waitForFinished(-1)
// waits with no limit, and the first failed start or nonzero exit ends the benchmark with an
// error.
void RunTool(benchmark::State& state, const QString& program, const QStringList& arguments) {
  for (auto _ : state) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
      state.SkipWithError("the tool failed");
      return;
    }
  }
}

void BM_Sqlite3CliCorpusUnion(benchmark::State& state) {
  RunTool(state, QStringLiteral("sqlite3"),
          {TheCorpus().Path(), UnionQuery(QStringLiteral("Word, Number, Meaning, Address"))});
}

// The union is opened once outside the loop, so each iteration times only switching the filter on,
// counting the rows and switching it off.
void BM_WordNestFilterOnCorpus(benchmark::State& state) {
  TADOConnection connection;
  connection.SetConnectionString(QStringLiteral("Data Source=") + TheCorpus().Path());
  TADODataSet dataSet;
  dataSet.SetConnection(&connection);
  dataSet.SetCommandText(UnionQuery(QStringLiteral("Address")));
  dataSet.Open();
  QRandomGenerator random(7);
  QStringList terms;
  // 115 terms on random 2-4 letter words from a separate seed, joined by OR; some may match
  // headwords and most will not.
  for (int i = 0; i < 115; ++i)
    terms.append(QStringLiteral("Word='%1'").arg(RandomWord(random, 2, 4)));
  dataSet.SetFilter(terms.join(QStringLiteral(" OR ")));
  for (auto _ : state) {
    dataSet.SetFiltered(true);
    benchmark::DoNotOptimize(dataSet.RecordCount());
    dataSet.SetFiltered(false);
  }
}

// Returns an empty string when the variable is unset or the file is missing; both benchmarks that
// use it then skip instead of failing.
QString AccessFixture() {
  const QString root = qEnvironmentVariable("TAVRINE_SHARED_FIXTURES");
  const QString path = QDir(root).filePath(QStringLiteral("jet/nwind.mdb"));
  return !root.isEmpty() && QFile::exists(path) ? path : QString();
}

void BM_AccessTableLoad(benchmark::State& state) {
  const QString file = AccessFixture();
  if (file.isEmpty()) {
    state.SkipWithError("set TAVRINE_SHARED_FIXTURES to the folder holding jet/nwind.mdb");
    return;
  }
  for (auto _ : state) {
    // The store is opened inside the loop, so the open cost is timed along with the select.
    auto store = DataStore::Open(file, QString());
    benchmark::DoNotOptimize(store->Select(QStringLiteral("SELECT * FROM Orders")).rows.size());
  }
}

void BM_MdbExportTableLoad(benchmark::State& state) {
  const QString file = AccessFixture();
  if (file.isEmpty()) {
    state.SkipWithError("set TAVRINE_SHARED_FIXTURES to the folder holding jet/nwind.mdb");
    return;
  }
  RunTool(state, QStringLiteral("mdb-export"), {file, QStringLiteral("Orders")});
}

}  // namespace

BENCHMARK(BM_CorpusUnionHeadwordOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorpusUnionAddressOrder)->Unit(benchmark::kMillisecond);
// Real time is used because the work runs in a child process, whose CPU time this process's timer
// would not count.
BENCHMARK(BM_Sqlite3CliCorpusUnion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WordNestFilterOnCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessTableLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MdbExportTableLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  // The application object is created before any benchmark runs and lives until the last one has
  // finished.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
