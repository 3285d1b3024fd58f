// Whole processes against whole processes: the program's data set (bench_read_rows, bench_start_up)
// and the command-line tools each started as a process of their own, timed from the start to the
// exit and their peak resident size read from the kernel, on the same files, the same rows and the
// same order. The peak comes from one more run started through bench_peak: a process started
// straight from this one would report this one's peak (the kernel counts the memory it was
// started from).
//
// - the fiction corpus union of 28 tables in headword order: ours against the sqlite3 program
//   sorting in byte order and with the collation "russian" (bench/sqlite_ru_collation.c, the
//   order our store sorts in); before timing, the rows of ours and of the collated sqlite3 run
//   are compared line by line (the counter `order_mismatches` must be 0);
// - start-up to the first entry drawn, in the real window on an X server of the benchmark's own
//   (Xvfb) and offscreen, against its floor measured in the same iterations;
// - the Access reader against mdb-export on every table of the fixtures' Access files;
// - the corpus and the start-up across data sets from a tenth to 1.2 times the real dictionary
//   (make-sample's `full*F`).
//
//   bench_whole_process [benchmark flags]   (TAVRINE_SHARED_FIXTURES: the fixtures' folder)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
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

// Starts `argv` with its standard output going to `output` (a file name) and waits for it; `env`
// holds the variables set for it on top of this process's own.
Run Spawn(const std::vector<std::string>& args, const char* output = "/dev/null",
          const std::vector<std::string>& env = {}) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables = env;
  for (char** e = environ; *e; ++e) {
    const std::string variable = *e;
    const std::string name = variable.substr(0, variable.find('=') + 1);
    bool overridden = false;
    for (const std::string& set : env) overridden = overridden || set.starts_with(name);
    if (!overridden) variables.push_back(variable);
  }
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The toolkit's notes about the platform are not the benchmark's output.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool started =
      posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The peak resident size of one run, in MiB, measured by bench_peak; 0 when that run fails.
double PeakMiB(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  QTemporaryDir dir;
  const std::string report = dir.filePath(QStringLiteral("peak")).toStdString();
  std::vector<std::string> measured = {BENCH_PEAK, report};
  measured.insert(measured.end(), args.begin(), args.end());
  if (!Spawn(measured, "/dev/null", env).ok) return 0;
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
// and then printed as the sqlite3 program prints them; /4: the floor, the sqlite3 program
// reading the same union unsorted, in the tables' order. The tools print every row to /dev/null,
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
  if (side == 4) {
    QString unsorted = GenreCorpusQuery(Genre::Fiction);
    unsorted.truncate(unsorted.indexOf(QStringLiteral(" ORDER BY")));
    Time(state, {"sqlite3", Database(percent), unsorted.toStdString()});
    return;
  }
  Time(state, side == 0 || side == 3 ? Ours(percent, side == 3) : Sqlite3(percent, side == 2));
}

// A display server of the benchmark's own (Xvfb), for the program's real window: started on first
// use, on a free display number that it chooses itself, and stopped when the benchmark ends.
class VirtualDisplay {
 public:
  static VirtualDisplay& Instance() {
    static VirtualDisplay display;
    return display;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  // ":N", or empty when no display server could be started.
  const std::string& Name() const { return name_; }

 private:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd,          "-screen",
                                     "0",    kScreen,      "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The server writes its display number when it accepts connections.
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  static constexpr const char* kScreen = "1920x1080x24";
  pid_t pid_ = 0;
  std::string name_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Start-up against its floor, on full*P/100: /P/0 in the real window on the benchmark's own X
// server (Xvfb), /P/1 on the offscreen platform. Each iteration runs, one after the other, the
// program (bench_start_up: from its start to the main window drawn with the first entry of the
// start-up load), the toolkit's empty window (bench_empty_window, maximised as the main window
// is: from its start to its first frame) and the sqlite3 program reading the rows of the
// start-up table (`SELECT * FROM bl`, printed to /dev/null). The floor is the sum of the last
// two; the counters are the medians of the iterations, the ratio taken within each iteration so
// that the three meet the same load.
void BM_StartUp(benchmark::State& state) {
  const int percent = static_cast<int>(state.range(0));
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  if (state.range(1) == 0) {
    const std::string& display = VirtualDisplay::Instance().Name();
    if (display.empty()) {
      state.SkipWithError("no X server: Xvfb did not start");
      return;
    }
    env = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display};
  }
  const std::vector<std::string> program = {BENCH_START_UP, SampleDir(percent).toStdString()};
  const std::vector<std::string> window = {BENCH_EMPTY_WINDOW};
  const std::vector<std::string> rows = {"sqlite3", Database(percent), "SELECT * FROM bl"};
  std::vector<double> windows, readers, floors, ratios;
  for (auto _ : state) {
    const Run ours = Spawn(program, "/dev/null", env);
    const Run empty = Spawn(window, "/dev/null", env);
    const Run reader = Spawn(rows);
    if (!ours.ok || !empty.ok || !reader.ok) {
      state.SkipWithError("a process failed");
      return;
    }
    state.SetIterationTime(ours.seconds);
    windows.push_back(empty.seconds * 1e3);
    readers.push_back(reader.seconds * 1e3);
    floors.push_back((empty.seconds + reader.seconds) * 1e3);
    ratios.push_back(ours.seconds / (empty.seconds + reader.seconds));
  }
  state.counters["empty_window_ms"] = Median(windows);
  state.counters["sqlite3_rows_ms"] = Median(readers);
  state.counters["floor_ms"] = Median(floors);
  state.counters["ratio_to_floor"] = Median(ratios);
  state.counters["peak_MiB"] = PeakMiB(program, env);
}

// Every user table of every Access file of the fixtures (jet/*.mdb), as mdb-tables lists them.
std::vector<std::pair<std::string, std::string>> FixtureTables() {
  std::vector<std::pair<std::string, std::string>> tables;
  const QString root = qEnvironmentVariable("TAVRINE_SHARED_FIXTURES");
  if (root.isEmpty()) return tables;
  const QDir jet(QDir(root).filePath(QStringLiteral("jet")));
  for (const QString& name : jet.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name)) {
    const QString file = jet.filePath(name);
    QProcess list;
    list.start(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), file});
    list.waitForFinished(-1);
    for (const QByteArray& table : list.readAllStandardOutput().split('\n'))
      if (!table.isEmpty()) tables.emplace_back(file.toStdString(), table.toStdString());
  }
  return tables;
}

// One table of the fixtures: each iteration runs ours (bench_read_rows load: the table read into
// the data set through the Access reader's child) and mdb-export (the table printed as CSV to
// /dev/null), one after the other; the time is ours, the ratio the median of the iterations'.
void BM_AccessTable(benchmark::State& state, const std::string& file, const std::string& table) {
  const std::vector<std::string> ours = {BENCH_READ_ROWS, "load", file,
                                         "SELECT * FROM [" + table + "]"};
  const std::vector<std::string> tool = {"mdb-export", file, table};
  std::vector<double> tools, ratios;
  for (auto _ : state) {
    const Run a = Spawn(ours);
    const Run b = Spawn(tool);
    if (!a.ok || !b.ok) {
      state.SkipWithError("a process failed");
      return;
    }
    state.SetIterationTime(a.seconds);
    tools.push_back(b.seconds * 1e3);
    ratios.push_back(a.seconds / b.seconds);
  }
  state.counters["mdb_export_ms"] = Median(tools);
  state.counters["ratio"] = Median(ratios);
  state.counters["peak_MiB"] = PeakMiB(ours);
  state.counters["mdb_export_peak_MiB"] = PeakMiB(tool);
}

}  // namespace

BENCHMARK(BM_FictionCorpus)
    ->ArgsProduct({{100}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_StartUp)
    ->ArgsProduct({{100}, {0, 1}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
// The scaling table: a tenth, a quarter, a half, full, 1.2 times full.
BENCHMARK(BM_FictionCorpus)
    ->ArgsProduct({{10, 25, 50, 120}, {0, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_StartUp)
    ->ArgsProduct({{10, 25, 50, 120}, {0}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  for (const auto& [file, table] : FixtureTables())
    benchmark::RegisterBenchmark(
        ("BM_AccessTable/" +
         QFileInfo(QString::fromStdString(file)).completeBaseName().toStdString() + "/" + table)
            .c_str(),
        BM_AccessTable, file, table)
        ->Iterations(15)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
