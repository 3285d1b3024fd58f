// The steps a reader waits for, at the real dictionary's shape (make-sample --scale full: about
// 150,000 fiction entries with contexts of about 280 characters), each in one run with its
// reference and its floor:
// - the reference is the sqlite3 program doing the same job on the same file: the same rows in
//   the same Russian order (the collation "russian" of bench/sqlite_ru_collation.c, the order of
//   the store), every row printed to /dev/null, the process timed from its start to its exit;
// - the floor is what any reader of those rows needs: this process stepping through the same
//   rows with SQLite's C API on one thread, unsorted, every column's bytes touched (for the nest
//   click, whose rows are in memory already: one pass over the loaded headwords looking each up
//   in the nest's set of words).
// The program's side is the whole handler on the program's own windows (offscreen), from the
// click to the first entry of the new selection shown, message boxes answered at once.
//
//   bench_reader_steps [benchmark flags]
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>

#include "SqliteReads.h"
#include "ProgramWindows.h"
#include "SampleGenerator.h"
#include "data/WordNests.h"
#include "main_window/MainWindow.h"
#include "platform/data/store/DataStore.h"
#include "platform/vcl/ModalSeam.h"
#include "tables/CorpusQueries.h"
#include "tables/LetterTables.h"
#include "tables/LexemeQuery.h"

namespace {

// What the headword search looks for: a part that many headwords hold.
const QString kSearchedPart = QStringLiteral("ра");

const QString& SampleDir() {
  static const std::unique_ptr<QTemporaryDir> dir = [] {
    auto made = std::make_unique<QTemporaryDir>();
    MakeSample(FullScale(made->path()));
    return made;
  }();
  static const QString path = dir->path();
  return path;
}

QString Database() {
  return QDir(SampleDir()).filePath(QStringLiteral("slovar.mdb"));
}

// The fiction letter table of most entries, as its index in the letter list.
int LargestLetter() {
  static const int largest =
      std::max(0, LargestFictionLetter(QFile::encodeName(Database()).constData()));
  return largest;
}

QString LargestTable() {
  return *LetterTable(Genre::Fiction, LargestLetter());
}

// The program's windows on the sample as the reader finds them after start-up and the click on
// the free area.
class Window {
 public:
  Window() : windows_(SampleDir()) {}
  void ClickLetter(int letter) {
    Form1->ListBox1->SetItemIndex(letter);
    Form1->ListBox1->UserSelected();
  }
  bool Failed() const {
    for (const auto& message : script.Messages)
      if (message.Kind == TMessageKind::Error) return true;
    return false;
  }

  TModalScript script;

 private:
  ProgramWindows windows_;
};

// The query's text with the collation that gives the store's order to the sqlite3 program.
QString Collated(QString query) {
  return query.replace(QStringLiteral("ORDER BY Word, Number, Meaning, Address"),
                       QStringLiteral("ORDER BY Word COLLATE russian, Number, Meaning COLLATE "
                                      "russian, Address"));
}

// The sqlite3 program running `query` on the sample, its rows to /dev/null; seconds, or -1.
double Sqlite3Seconds(const QString& query) {
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  process.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-cmd"), QStringLiteral(".load ") + SQLITE_RU_COLLATION, Database(),
                 Collated(query)});
  if (!process.waitForFinished(-1) || process.exitCode() != 0) return -1;
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// This process stepping through the rows of `query` (without its ORDER BY) on one connection.
double FloorSeconds(const QString& query, const QString& parameter = {}) {
  QElapsedTimer timer;
  timer.start();
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(Database()).constData(), &db,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  const QByteArray sql = query.left(query.indexOf(QStringLiteral(" ORDER BY"))).toUtf8();
  const QByteArray bound = parameter.toUtf8();
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
  if (!parameter.isEmpty())
    sqlite3_bind_text(statement, 1, bound.constData(), static_cast<int>(bound.size()),
                      SQLITE_STATIC);
  TouchEveryRow(statement);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Each iteration times the program's step (`step` returns its seconds), then the reference and
// the floor, so that the three meet the same load; the counters are their means in ms and the
// program's figure against each.
template <class Step>
void Compare(benchmark::State& state, Step step, const QString& query,
             const QString& floorParameter = {}) {
  double reference = 0, floor = 0;
  for (auto _ : state) {
    const std::optional<double> ours = step();
    if (!ours) {
      state.SkipWithError("the step failed");
      return;
    }
    state.SetIterationTime(*ours);
    const double tool = Sqlite3Seconds(query);
    if (tool < 0) {
      state.SkipWithError("sqlite3 failed");
      return;
    }
    reference += tool;
    floor += FloorSeconds(query, floorParameter);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["reference_ms"] = reference / n * 1e3;
  state.counters["floor_ms"] = floor / n * 1e3;
  state.counters["rows"] =
      Form1 && Form1->ADODataSet1->Active() ? Form1->ADODataSet1->RecordCount() : 0;
}

template <class Action>
double Seconds(Action action) {
  QElapsedTimer timer;
  timer.start();
  action();
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// A click on the letter of the largest fiction table: /0 the first click after start-up (the
// windows made anew for each, untimed), which replaces the start-up selection of the whole
// fiction table; /1 a later click, which replaces the letter's own selection.
void BM_LetterClick(benchmark::State& state) {
  const bool first = state.range(0) == 0;
  std::optional<Window> window;
  if (!first) {
    window.emplace();
    window->ClickLetter(LargestLetter());
  }
  Compare(
      state,
      [&]() -> std::optional<double> {
        if (first) {
          window.reset();
          window.emplace();
        }
        const double seconds = Seconds([&] { window->ClickLetter(LargestLetter()); });
        if (window->Failed()) return std::nullopt;
        return seconds;
      },
      QStringLiteral("SELECT * FROM ") + LargestTable() +
          QStringLiteral(" ORDER BY Word, Number, Meaning, Address"));
}

// "Найти" by any part of the headword in the largest fiction letter table, the find dialog
// answered with a part many headwords hold: from the click to the first entry found shown.
void BM_HeadwordSearch(benchmark::State& state) {
  Window window;
  window.ClickLetter(LargestLetter());
  Form1->RadioGroup1->SetItemIndex(0);
  window.script.OnShowModal = [](TForm&) {
    Form2->Edit1->SetText(kSearchedPart);
    return mrOk;
  };
  const BoundQuery query = LexemeQuery(LargestTable(), kSearchedPart, LexemeForm::AnyPart);
  const QString pattern = query.parameters.front().toString();
  QString literal = query.text;
  literal.replace(u'?', u'\'' + pattern + u'\'');
  Compare(
      state,
      [&]() -> std::optional<double> {
        const double seconds = Seconds([&] { Form1->Button2->Pressed(); });
        if (window.Failed()) return std::nullopt;
        return seconds;
      },
      literal, pattern);
}

// "Сохранить всю выборку" over the start-up selection (the whole fiction table): the walk that
// makes the file's text, from the click until the save dialog is asked for (then cancelled).
void BM_ExportWalk(benchmark::State& state) {
  Window window;
  QElapsedTimer timer;
  double walk = -1;
  window.script.OnSaveDialog = [&](TSaveDialog&) -> std::optional<QString> {
    walk = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return std::nullopt;
  };
  Compare(
      state,
      [&]() -> std::optional<double> {
        walk = -1;
        timer.start();
        Form1->Button5->Pressed();
        if (walk < 0 || window.Failed()) return std::nullopt;
        return walk;
      },
      WholeGenreQuery(QStringLiteral("bl")));
}

// The nest with the most members (/0) and the nest whose members have the most entries (/1),
// clicked in the nest list over the whole fiction corpus loaded ("Поиск по корпусу").
void BM_NestClick(benchmark::State& state) {
  Window window;
  Form1->Button25->Pressed();
  const WordNests& nests = ShippedWordNests();
  // The corpus's rows as the store gives them, for the floor and to find the busiest nest.
  auto store = DataStore::Open(Database(), QString());
  const QueryResult corpus = store->Select(GenreCorpusQuery(Genre::Fiction));
  int chosen = 0;
  if (state.range(0) == 0) {
    for (int i = 1; i < nests.Count(); ++i)
      if (nests.Nest(i).members.size() > nests.Nest(chosen).members.size()) chosen = i;
  } else {
    QHash<QString, int> entries;
    for (const Row& row : corpus.rows) ++entries[row[0].toString()];
    int most = -1;
    for (int i = 0; i < nests.Count(); ++i) {
      const QStringList members = nests.Nest(i).members;
      const QSet<QString> words(members.begin(), members.end());
      int sum = 0;
      for (const QString& word : words) sum += entries.value(word);
      if (sum > most) {
        most = sum;
        chosen = i;
      }
    }
  }
  const QStringList members = nests.Nest(chosen).members;
  const QSet<QString> words(members.begin(), members.end());
  QStringList quoted;
  for (const QString& word : words)
    quoted.append(u'\'' + QString(word).replace(u'\'', "''") + u'\'');
  // The reference runs the nest's filter as SQL over the same union.
  QString query = GenreCorpusQuery(Genre::Fiction);
  query.replace(QStringLiteral(" ORDER BY"), QStringLiteral(" ) WHERE Word IN (") +
                                                 quoted.join(u',') + QStringLiteral(") ORDER BY"));
  query.prepend(QStringLiteral("SELECT * FROM ("));
  Form1->ListBox2->SetItemIndex(chosen);
  double floor = 0;
  double reference = 0;
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { Form1->ListBox2Click(nullptr); }));
    const double tool = Sqlite3Seconds(query);
    if (tool < 0 || window.Failed()) {
      state.SkipWithError("the step or sqlite3 failed");
      return;
    }
    reference += tool;
    size_t passing = 0;
    floor += Seconds([&] {
      for (const Row& row : corpus.rows) {
        const QString* word = row.TextAt(0);
        passing += word && words.contains(*word);
      }
    });
    benchmark::DoNotOptimize(passing);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["reference_ms"] = reference / n * 1e3;
  state.counters["floor_ms"] = floor / n * 1e3;
  state.counters["members"] = static_cast<double>(words.size());
  state.counters["corpus"] = static_cast<double>(corpus.rows.size());
  state.counters["passing"] = Form1->ADODataSet1->RecordCount();
}

}  // namespace

BENCHMARK(BM_LetterClick)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_HeadwordSearch)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ExportWalk)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_NestClick)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
