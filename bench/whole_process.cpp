// Whole processes against whole processes: the program's data set (bench_read_rows, bench_start_up)
// and the command-line tools each started as a process of their own, timed from the start to the
// exit and their peak resident size read from the kernel, on the same files, the same rows and the
// same order. The peak comes from one more run under /usr/bin/time: a process started straight
// from this one would report this one's peak (the kernel counts the memory it was started from).
//
// - the fiction corpus union of 28 tables in headword order: ours against the sqlite3 program
//   sorting in byte order and with the collation "russian" (bench/sqlite_ru_collation.c, the
//   order our store sorts in); before timing, the rows of ours and of the collated sqlite3 run
//   are compared line by line (the counter `order_mismatches` must be 0);
// - start-up to the first record shown;
// - the Access reader against mdb-export on the fixtures' largest tables;
// - both across data sets from a tenth to 1.2 times the real dictionary (make-sample's
//   `full*F`).
//
//   bench_whole_process [benchmark flags]   (TAVRINE_SHARED_FIXTURES: the fixtures' folder)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SampleGenerator.h"
#include "tables/CorpusQueries.h"

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double seconds = 0;
};

// Starts `argv` with its standard output going to `output` (a file name) and waits for it.
Run Spawn(const std::vector<std::string>& args, const char* output = "/dev/null") {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The peak resident size of one run, in MiB; 0 when /usr/bin/time is missing or fails.
double PeakMiB(const std::vector<std::string>& args) {
  QTemporaryDir dir;
  const std::string report = dir.filePath(QStringLiteral("peak")).toStdString();
  std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o", report};
  timed.insert(timed.end(), args.begin(), args.end());
  if (!QFile::exists(QStringLiteral("/usr/bin/time")) || !Spawn(timed).ok) return 0;
  QFile file(QString::fromStdString(report));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return file.readAll().trimmed().toDouble() / 1024.0;
}

void Time(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    const Run run = Spawn(args);
    if (!run.ok) {
      state.SkipWithError("the process failed");
      return;
    }
    state.SetIterationTime(run.seconds);
  }
  state.counters["peak_MiB"] = PeakMiB(args);
}

// The data set of one fraction of full scale (make-sample --scale full*F), made once per run.
QString SampleDir(int percent) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
  auto& dir = dirs[percent];
  if (!dir) {
    dir = std::make_unique<QTemporaryDir>();
    MakeSample(FullScale(dir->path(), percent / 100.0));
  }
  return dir->path();
}

std::string Database(int percent) {
  return QDir(SampleDir(percent)).filePath(QStringLiteral("slovar.mdb")).toStdString();
}

std::string CorpusQuery(bool russian) {
  QString query = GenreCorpusQuery(Genre::Fiction);
  if (russian)
    query.replace(QStringLiteral("ORDER BY Word, Number, Meaning, Address"),
                  QStringLiteral("ORDER BY Word COLLATE russian, Number, Meaning COLLATE "
                                 "russian, Address"));
  return query.toStdString();
}

std::vector<std::string> Ours(int percent, bool print) {
  return {BENCH_READ_ROWS, print ? "print" : "load", Database(percent), CorpusQuery(false)};
}
std::vector<std::string> Sqlite3(int percent, bool russian) {
  std::vector<std::string> args = {"sqlite3"};
  if (russian) args.insert(args.end(), {"-cmd", std::string(".load ") + SQLITE_RU_COLLATION});
  args.insert(args.end(), {Database(percent), CorpusQuery(russian)});
  return args;
}

// Runs ours and the collated sqlite3 into files and counts the lines that differ.
long OrderMismatches(int percent, long* rows) {
  QTemporaryDir dir;
  const std::string a = dir.filePath(QStringLiteral("ours")).toStdString();
  const std::string b = dir.filePath(QStringLiteral("sqlite3")).toStdString();
  if (!Spawn(Ours(percent, true), a.c_str()).ok || !Spawn(Sqlite3(percent, true), b.c_str()).ok)
    return -1;
  QFile fa(QString::fromStdString(a)), fb(QString::fromStdString(b));
  if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return -1;
  long mismatches = 0;
  *rows = 0;
  for (;;) {
    const QByteArray la = fa.readLine(), lb = fb.readLine();
    if (la.isEmpty() && lb.isEmpty()) break;
    ++*rows;
    if (la != lb) {
      if (mismatches == 0)
        std::fprintf(stderr, "first difference at row %ld:\n  ours:    %s  sqlite3: %s", *rows,
                     la.constData(), lb.constData());
      ++mismatches;
    }
  }
  return mismatches;
}

// /0: ours, the rows loaded into the data set (what the program does); /1: the sqlite3 program
// in byte order; /2: the sqlite3 program with the Russian collation; /3: ours, the rows loaded
// and then printed as the sqlite3 program prints them. The tools print every row to /dev/null,
// their way of reading every row.
void BM_FictionCorpus(benchmark::State& state) {
  const int percent = static_cast<int>(state.range(0));
  const int side = static_cast<int>(state.range(1));
  if (side == 0) {
    long rows = 0;
    const long mismatches = OrderMismatches(percent, &rows);
    state.counters["lines_compared"] = static_cast<double>(rows);
    state.counters["order_mismatches"] = static_cast<double>(mismatches);
    if (mismatches != 0) {
      state.SkipWithError("the rows differ from the collated sqlite3 program's");
      return;
    }
  }
  Time(state, side == 0 || side == 3 ? Ours(percent, side == 3) : Sqlite3(percent, side == 2));
}

void BM_StartUp(benchmark::State& state) {
  Time(state, {BENCH_START_UP, SampleDir(static_cast<int>(state.range(0))).toStdString()});
}

std::string Fixture() {
  const QString root = qEnvironmentVariable("TAVRINE_SHARED_FIXTURES");
  const QString path = QDir(root).filePath(QStringLiteral("jet/nwind.mdb"));
  return !root.isEmpty() && QFile::exists(path) ? path.toStdString() : std::string();
}

// The fixtures' table of most rows ("Order Details", 2,155) and of most bytes ("Employees",
// 9 rows with pictures and memos): /0 ours (the table loaded into the data set), /1 mdb-export
// (the table printed as CSV to /dev/null), /2 ours with the rows printed.
void AccessTable(benchmark::State& state, const std::string& table) {
  const std::string file = Fixture();
  if (file.empty()) {
    state.SkipWithError("set TAVRINE_SHARED_FIXTURES to the folder holding jet/nwind.mdb");
    return;
  }
  if (state.range(0) != 1)
    Time(state, {BENCH_READ_ROWS, state.range(0) == 0 ? "load" : "print", file,
                 "SELECT * FROM [" + table + "]"});
  else
    Time(state, {"mdb-export", file, table});
}
void BM_AccessOrderDetails(benchmark::State& state) {
  AccessTable(state, "Order Details");
}
void BM_AccessEmployees(benchmark::State& state) {
  AccessTable(state, "Employees");
}

}  // namespace

BENCHMARK(BM_FictionCorpus)
    ->ArgsProduct({{100}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_StartUp)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AccessOrderDetails)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AccessEmployees)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();
// The scaling table: a tenth, a quarter, a half, full, 1.2 times full.
BENCHMARK(BM_FictionCorpus)
    ->ArgsProduct({{10, 25, 50, 120}, {0, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_StartUp)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
