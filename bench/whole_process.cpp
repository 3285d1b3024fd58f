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
//   (Xvfb) and offscreen, against its floor measured in the same iterations, and the peak
//   resident size of the whole start-up: the program itself until it waits for the reader with
//   every window made;
// - the first letter click after start-up beside later clicks on the same letter, in the program's
//   own window, each iteration a fresh program;
// - the Access reader against mdb-export on every table of the fixtures' Access files;
// - the corpus and the start-up across data sets from a tenth to 1.2 times the real dictionary
//   (make-sample's `full*F`).
//
//   bench_whole_process [--before=BUILD] [benchmark flags]
//
// TAVRINE_SHARED_FIXTURES names the fixtures' folder. With --before, the program's side of every
// benchmark (the program, bench_start_up, bench_letter_clicks, bench_read_rows) is also run from
// the build folder BUILD of another version, in the same iterations on the same data set, and
// reported beside this build's as the counters before_*.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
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
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SqliteReads.h"
#include "SampleGenerator.h"
#include "tables/CorpusQueries.h"
#include "tables/LetterTables.h"

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double seconds = 0;
};

// The build folder of the version set beside this one (--before), empty when none.
std::string g_before;

// A program of this build, or (`before`) the same program of the build in g_before.
std::string Built(const char* path, bool before = false) {
  if (!before) return path;
  return g_before + std::string(path).substr(std::strlen(BENCH_BUILD_DIR));
}

// Starts `args` with its standard output going to `output` (a file name), in the folder `dir`
// (this one's when empty); `env` holds the variables set for it on top of this process's own.
// Returns its process id, 0 when it could not start.
pid_t Start(const std::vector<std::string>& args, const char* output,
            const std::vector<std::string>& env, const std::string& dir = {}) {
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
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  const bool started =
      posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started ? pid : 0;
}

// Starts `args` as Start does and waits for it: the time from its start to its exit.
Run Spawn(const std::vector<std::string>& args, const char* output = "/dev/null",
          const std::vector<std::string>& env = {}) {
  Run run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Start(args, output, env);
  if (pid == 0) return run;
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

// Whether every thread of process `pid` sleeps, and the processor time it has taken (clock
// ticks); nullopt once it has gone.
std::optional<std::pair<bool, long long>> Activity(pid_t pid) {
  const QString proc = QStringLiteral("/proc/") + QString::number(pid);
  QFile stat(proc + QStringLiteral("/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
  // After the name in parentheses: the state, then utime and stime as the 12th and 13th fields.
  const QList<QByteArray> fields = stat.readAll().split(')').last().simplified().split(' ');
  if (fields.size() < 13) return std::nullopt;
  const long long ticks = fields[11].toLongLong() + fields[12].toLongLong();
  bool asleep = true;
  const QDir tasks(proc + QStringLiteral("/task"));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile taskStat(tasks.filePath(task) + QStringLiteral("/stat"));
    if (!taskStat.open(QIODevice::ReadOnly)) continue;
    const QByteArray state = taskStat.readAll().split(')').last().simplified();
    asleep = asleep && state.startsWith('S');
  }
  return std::make_pair(asleep, ticks);
}

long StatusKiB(pid_t pid, const char* key) {
  QFile status(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ')[0].toLong();
  return -1;
}

// The peak resident size in MiB of the program's whole start-up: the program (TAVRINE_PROGRAM of
// this build or of the one before) started on the data set in `dir` as the reader starts it, left
// until it waits for the reader (every thread asleep and no processor time taken for half a second:
// every window made, the start-up's threads done), then ended. 0 when it ends by itself or never
// settles.
double SettledPeakMiB(bool before, const std::string& dir, const std::vector<std::string>& env) {
  constexpr auto kQuiet = std::chrono::milliseconds(500);
  constexpr auto kGiveUp = std::chrono::seconds(60);
  const pid_t pid = Start({Built(TAVRINE_PROGRAM, before)}, "/dev/null", env, dir);
  if (pid == 0) return 0;
  const auto start = std::chrono::steady_clock::now();
  auto quietSince = start;
  long long lastTicks = -1;
  long peak = 0;
  while (std::chrono::steady_clock::now() - start < kGiveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(pid, nullptr, WNOHANG) == pid) return 0;
    const auto activity = Activity(pid);
    if (!activity) break;
    const auto now = std::chrono::steady_clock::now();
    if (!activity->first || activity->second != lastTicks) quietSince = now;
    lastTicks = activity->second;
    if (now - quietSince >= kQuiet) {
      peak = StatusKiB(pid, "VmHWM:");
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return peak > 0 ? static_cast<double>(peak) / 1024.0 : 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Times `args`; with `before` (the same run of the version before) both in every iteration, and
// the counters before_ms (median), after_per_before (median of the iterations' ratios) and
// before_peak_MiB.
void Time(benchmark::State& state, const std::vector<std::string>& args,
          const std::vector<std::string>& before = {}) {
  std::vector<double> previous, ratios;
  for (auto _ : state) {
    const Run run = Spawn(args);
    const Run was = before.empty() ? Run{true, 0} : Spawn(before);
    if (!run.ok || !was.ok) {
      state.SkipWithError("the process failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    if (before.empty()) continue;
    previous.push_back(was.seconds * 1e3);
    ratios.push_back(run.seconds / was.seconds);
  }
  state.counters["peak_MiB"] = PeakMiB(args);
  if (before.empty()) return;
  state.counters["before_ms"] = Median(previous);
  state.counters["after_per_before"] = Median(ratios);
  state.counters["before_peak_MiB"] = PeakMiB(before);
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

std::vector<std::string> Ours(int percent, bool print, bool before = false) {
  return {Built(BENCH_READ_ROWS, before), print ? "print" : "load", Database(percent),
          CorpusQuery(false)};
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
  if (side == 0 || side == 3)
    Time(state, Ours(percent, side == 3),
         g_before.empty() ? std::vector<std::string>() : Ours(percent, side == 3, true));
  else
    Time(state, Sqlite3(percent, side == 2));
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

// The platform of /P/0 (the real window, on the benchmark's own X server) or /P/1 (offscreen)
// as variables of a started process; nullopt when no X server could be started.
std::optional<std::vector<std::string>> Platform(benchmark::State& state) {
  if (state.range(1) != 0) return std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"};
  const std::string& display = VirtualDisplay::Instance().Name();
  if (display.empty()) {
    state.SkipWithError("no X server: Xvfb did not start");
    return std::nullopt;
  }
  return std::vector<std::string>{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display};
}

// Start-up against its floor, on full*P/100: /P/0 in the real window on the benchmark's own X
// server (Xvfb), /P/1 on the offscreen platform. Each iteration runs, one after the other, the
// program (bench_start_up: from its start to the main window drawn with the first entry of the
// start-up load), the toolkit's empty window (bench_empty_window, maximised as the main window
// is: from its start to its first frame), the sqlite3 program reading the rows of the start-up
// table (`SELECT * FROM bl`, printed to /dev/null) and the program itself for the whole
// start-up's peak (SettledPeakMiB). The floor is the sum of the empty window and the rows; the
// counters are the medians of the iterations, the ratio taken within each iteration so that all
// meet the same load. peak_MiB is the whole start-up's (every window made), peak_max_MiB the
// largest of the iterations', first_frame_peak_MiB bench_start_up's at its first frame.
void BM_StartUp(benchmark::State& state) {
  const int percent = static_cast<int>(state.range(0));
  const auto env = Platform(state);
  if (!env) return;
  const bool before = !g_before.empty();
  const std::string dir = SampleDir(percent).toStdString();
  const std::vector<std::string> program = {BENCH_START_UP, dir};
  const std::vector<std::string> previous = {Built(BENCH_START_UP, true), dir};
  const std::vector<std::string> window = {BENCH_EMPTY_WINDOW};
  const std::vector<std::string> rows = {"sqlite3", Database(percent), "SELECT * FROM bl"};
  std::vector<double> windows, readers, floors, ratios, peaks;
  std::vector<double> befores, beforeRatios, afterPerBefore, beforePeaks;
  for (auto _ : state) {
    const Run ours = Spawn(program, "/dev/null", *env);
    const Run was = before ? Spawn(previous, "/dev/null", *env) : Run{true, 0};
    const Run empty = Spawn(window, "/dev/null", *env);
    const Run reader = Spawn(rows);
    peaks.push_back(SettledPeakMiB(false, dir, *env));
    if (before) beforePeaks.push_back(SettledPeakMiB(true, dir, *env));
    if (!ours.ok || !was.ok || !empty.ok || !reader.ok || peaks.back() == 0 ||
        (before && beforePeaks.back() == 0)) {
      state.SkipWithError("a process failed");
      return;
    }
    const double floor = empty.seconds + reader.seconds;
    state.SetIterationTime(ours.seconds);
    windows.push_back(empty.seconds * 1e3);
    readers.push_back(reader.seconds * 1e3);
    floors.push_back(floor * 1e3);
    ratios.push_back(ours.seconds / floor);
    if (!before) continue;
    befores.push_back(was.seconds * 1e3);
    beforeRatios.push_back(was.seconds / floor);
    afterPerBefore.push_back(ours.seconds / was.seconds);
  }
  state.counters["empty_window_ms"] = Median(windows);
  state.counters["sqlite3_rows_ms"] = Median(readers);
  state.counters["floor_ms"] = Median(floors);
  state.counters["ratio_to_floor"] = Median(ratios);
  state.counters["peak_MiB"] = Median(peaks);
  state.counters["peak_max_MiB"] = *std::max_element(peaks.begin(), peaks.end());
  state.counters["first_frame_peak_MiB"] = PeakMiB(program, *env);
  if (!before) return;
  state.counters["before_ms"] = Median(befores);
  state.counters["before_ratio_to_floor"] = Median(beforeRatios);
  state.counters["after_per_before"] = Median(afterPerBefore);
  state.counters["before_peak_MiB"] = Median(beforePeaks);
  state.counters["before_peak_max_MiB"] = *std::max_element(beforePeaks.begin(), beforePeaks.end());
  state.counters["before_first_frame_peak_MiB"] = PeakMiB(previous, *env);
}

// The fiction letter table of most entries on full*P/100, as its index in the letter list.
int LargestLetter(int percent, QString* table) {
  const int best = LargestFictionLetter(Database(percent).c_str());
  if (best >= 0) *table = *LetterTable(Genre::Fiction, best);
  return best;
}

// The floor of a letter click: this process stepping through the letter table's rows on one
// SQLite connection, unsorted, every column's bytes touched. Seconds.
double LetterFloorSeconds(int percent, const QString& table) {
  const auto start = std::chrono::steady_clock::now();
  sqlite3* db = nullptr;
  sqlite3_open_v2(Database(percent).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                  nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, ("SELECT * FROM " + table).toUtf8().constData(), -1, &statement, nullptr);
  TouchEveryRow(statement);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What one run of bench_letter_clicks wrote: the clicks' times in ms, the rows shown after each,
// the peak resident size at the end of the start-up.
struct Clicks {
  std::vector<double> ms;
  std::vector<int> rows;
  double startUpPeakMiB = 0;
};

std::optional<Clicks> RunClicks(const std::vector<std::string>& args,
                                const std::vector<std::string>& env) {
  QTemporaryDir dir;
  const std::string output = dir.filePath(QStringLiteral("clicks")).toStdString();
  if (!Spawn(args, output.c_str(), env).ok) return std::nullopt;
  QFile file(QString::fromStdString(output));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  Clicks clicks;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 2 && words[0] == "start_up_peak_kib")
      clicks.startUpPeakMiB = words[1].toDouble() / 1024.0;
    if (words.size() == 4 && words[0] == "click_ms") {
      clicks.ms.push_back(words[1].toDouble());
      clicks.rows.push_back(words[3].toInt());
    }
  }
  if (clicks.ms.size() < 2) return std::nullopt;
  return clicks;
}

// The first letter click after start-up beside later ones, on full*P/100: /P/0 in the real
// window (Xvfb), /P/1 offscreen. Each iteration starts the program afresh (bench_letter_clicks:
// the whole start-up, the click on the free area, then kLetterClicks clicks on the letter of the
// largest fiction letter table, each after the same pause and timed the same way: from the press
// to the main window drawn with the letter's first entry, the frame taken by the display server),
// then steps through the letter table's rows for the floor. The time is the first click's; the
// counters are the medians of the iterations: later_ms the median of the later clicks of each,
// first_per_later the ratio within each iteration, start_up_peak_MiB the program's peak when its
// start-up is over (every window made), seen from inside.
constexpr int kLetterClicks = 5;

void BM_LetterClicks(benchmark::State& state) {
  const int percent = static_cast<int>(state.range(0));
  const auto env = Platform(state);
  if (!env) return;
  QString table;
  const int letter = LargestLetter(percent, &table);
  if (letter < 0) {
    state.SkipWithError("no fiction letter table");
    return;
  }
  const bool before = !g_before.empty();
  const std::string dir = SampleDir(percent).toStdString();
  const auto clicking = [&](bool ofBefore) {
    return std::vector<std::string>{Built(BENCH_LETTER_CLICKS, ofBefore), dir,
                                    std::to_string(letter), std::to_string(kLetterClicks)};
  };
  const std::vector<std::string> program = clicking(false), previous = clicking(true);
  struct Side {
    std::vector<double> firsts, laters, ratios, peaks;
    void Add(const Clicks& clicks) {
      firsts.push_back(clicks.ms.front());
      laters.push_back(Median({clicks.ms.begin() + 1, clicks.ms.end()}));
      ratios.push_back(firsts.back() / laters.back());
      peaks.push_back(clicks.startUpPeakMiB);
    }
  } ours, was;
  std::vector<double> floors;
  int rows = 0;
  for (auto _ : state) {
    const auto clicks = RunClicks(program, *env);
    const auto wasClicks = before ? RunClicks(previous, *env) : clicks;
    if (!clicks || !wasClicks) {
      state.SkipWithError("a process failed");
      return;
    }
    // Like with like: every click shows the same rows.
    for (const auto* side : {&*clicks, &*wasClicks})
      for (const int shown : side->rows)
        if (shown != clicks->rows.front()) {
          state.SkipWithError("the clicks showed different rows");
          return;
        }
    rows = clicks->rows.front();
    state.SetIterationTime(clicks->ms.front() / 1e3);
    ours.Add(*clicks);
    if (before) was.Add(*wasClicks);
    floors.push_back(LetterFloorSeconds(percent, table) * 1e3);
  }
  state.counters["rows"] = rows;
  state.counters["later_ms"] = Median(ours.laters);
  state.counters["first_per_later"] = Median(ours.ratios);
  state.counters["floor_ms"] = Median(floors);
  state.counters["start_up_peak_MiB"] = Median(ours.peaks);
  if (!before) return;
  state.counters["before_first_ms"] = Median(was.firsts);
  state.counters["before_later_ms"] = Median(was.laters);
  state.counters["before_first_per_later"] = Median(was.ratios);
  state.counters["before_start_up_peak_MiB"] = Median(was.peaks);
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
BENCHMARK(BM_LetterClicks)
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
  // --before=BUILD: the build folder of the version set beside this one.
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--before=", 9) == 0) {
      g_before = QDir(QString::fromLocal8Bit(argv[i] + 9)).absolutePath().toStdString();
      std::copy(argv + i + 1, argv + argc, argv + i);
      --argc;
      break;
    }
  if (!g_before.empty())
    for (const char* program :
         {TAVRINE_PROGRAM, BENCH_START_UP, BENCH_LETTER_CLICKS, BENCH_READ_ROWS})
      if (access(Built(program, true).c_str(), X_OK) != 0) {
        std::fprintf(stderr, "not built in %s: %s\n", g_before.c_str(),
                     Built(program, true).c_str());
        return 2;
      }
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
