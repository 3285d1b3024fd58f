// The corpus functions of the main window on the sample data set made at a benchmark scale:
// the fiction corpus load from the click to the first rendered entry, set beside the sqlite3
// program running the same union in the same Russian order; the address order; the category
// filters over the loaded corpus; and how the load grows with the corpus.
//
//   bench_corpus_filters [--scale N|full] [benchmark flags]   (N defaults to 125; full is
//   make-sample's "full", the real dictionary's shape, on which the navigator step always runs)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "ProgramWindows.h"
#include "SampleGenerator.h"
#include "main_window/MainWindow.h"
#include "platform/data/controls/TDBNavigator.h"
#include "platform/vcl/ModalSeam.h"
#include "tables/CorpusQueries.h"

namespace {

int gScale = 125;

// The scale that stands for make-sample's "full": the real dictionary's shape.
constexpr int kFullScale = 0;

// The sample data set of one scale, made once per run.
const QString& SampleDir(int scale) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
  static std::map<int, QString> paths;
  auto& dir = dirs[scale];
  if (!dir) {
    dir = std::make_unique<QTemporaryDir>();
    MakeSample(scale == kFullScale ? FullScale(dir->path()) : SampleOptions{dir->path(), scale});
    paths[scale] = dir->path();
  }
  return paths[scale];
}

// The program's windows on the sample of one scale, started as the reader finds them after the
// click on the free area; message boxes are answered at once.
class Window {
 public:
  explicit Window(int scale) : windows_(SampleDir(scale)) {}
  void Press(TButton* button) {
    script_.Messages.clear();
    button->Pressed();
  }
  bool Failed() const {
    for (const auto& message : script_.Messages)
      if (message.Kind == TMessageKind::Error) return true;
    return false;
  }

 private:
  TModalScript script_;
  ProgramWindows windows_;
};

void ReportRows(benchmark::State& state) {
  state.counters["rows"] = Form1->ADODataSet1->RecordCount();
}

// "Поиск по корпусу" with fiction checked: the union of 28 tables read, sorted in headword
// order, and the first entry shown with its mark, title and context.
void RunFictionCorpusLoad(benchmark::State& state, int scale) {
  Window window(scale);
  for (auto _ : state) {
    window.Press(Form1->Button25);
    if (window.Failed()) state.SkipWithError("the corpus did not load");
  }
  ReportRows(state);
}

void BM_FictionCorpusLoad(benchmark::State& state) {
  RunFictionCorpusLoad(state, gScale);
}

void BM_FictionCorpusLoadByScale(benchmark::State& state) {
  RunFictionCorpusLoad(state, static_cast<int>(state.range(0)));
}

// The same union and the same four keys in the same Russian order, run by the sqlite3 program
// on the same file with the collation loaded as an extension; every row is printed to
// /dev/null, as the program reads every row into its data set.
void BM_Sqlite3CliFictionCorpus(benchmark::State& state) {
  QString query = GenreCorpusQuery(Genre::Fiction);
  query.replace(QStringLiteral("ORDER BY Word, Number, Meaning, Address"),
                QStringLiteral("ORDER BY Word COLLATE russian, Number, Meaning COLLATE russian, "
                               "Address"));
  const QString file = QDir(SampleDir(gScale)).filePath(QStringLiteral("slovar.mdb"));
  const QStringList arguments = {QStringLiteral("-cmd"),
                                 QStringLiteral(".load ") + QStringLiteral(SQLITE_RU_COLLATION),
                                 file, query};
  for (auto _ : state) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("sqlite3"), arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
      state.SkipWithError("sqlite3 failed");
      return;
    }
  }
}

// "Сорт/адр" with the loaded fiction corpus: the union read again in address order, under no
// filter (0) or under the phraseology filter (1), and the first entry shown.
void BM_CorpusAddressOrder(benchmark::State& state) {
  Window window(gScale);
  window.Press(Form1->Button25);
  if (state.range(0) == 1) {
    Form1->RadioGroup2->SetItemIndex(0);
    window.Press(Form1->Button23);
  }
  for (auto _ : state) {
    window.Press(Form1->Button6);
    if (window.Failed()) state.SkipWithError("the address order failed");
  }
  ReportRows(state);
}

// "OK" beside the category group over the loaded fiction corpus: phraseology (0) or proper
// names (1), the first entry of the filtered view shown.
void BM_CategoryFilter(benchmark::State& state) {
  Window window(gScale);
  window.Press(Form1->Button25);
  Form1->RadioGroup2->SetItemIndex(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    window.Press(Form1->Button23);
    if (window.Failed()) state.SkipWithError("the filter failed");
  }
  ReportRows(state);
}

// A step of the record navigator over the fiction table at full scale (150,000 entries,
// contexts of 100-400 characters), as the reader finds it after start-up: the next button, then
// the prior one, each the whole handler and the window painted. Steps alternate over the first
// two hundred records, so every length of context is met.
void BM_NavigatorStepFullScale(benchmark::State& state) {
  Window window(kFullScale);
  Form1->Show();
  QApplication::processEvents();
  const auto buttons = Form1->DBNavigator1->Widget()->findChildren<QToolButton*>();
  qint64 characters = 0;
  int step = 0;
  for (auto _ : state) {
    // Forward for a hundred steps, back for a hundred.
    buttons[(step++ / 100) % 2 == 0 ? nbNext : nbPrior]->click();
    QApplication::processEvents();
    characters += Form1->DBMemo1->Text().size();
  }
  state.counters["context_chars"] =
      benchmark::Counter(static_cast<double>(characters), benchmark::Counter::kAvgIterations);
  if (window.Failed()) state.SkipWithError("a step failed");
}

}  // namespace

BENCHMARK(BM_NavigatorStepFullScale)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FictionCorpusLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sqlite3CliFictionCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CorpusAddressOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CategoryFilter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FictionCorpusLoadByScale)
    ->Arg(25)
    ->Arg(50)
    ->Arg(125)
    ->Arg(250)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  // --scale N is ours; the rest goes to the benchmark library.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") != 0) continue;
    gScale = std::strcmp(argv[i + 1], "full") == 0 ? kFullScale : std::atoi(argv[i + 1]);
    if (gScale < 1 && gScale != kFullScale) {
      std::fprintf(stderr, "--scale takes a whole number from 1 or \"full\"\n");
      return 2;
    }
    for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
    argc -= 2;
    break;
  }
  return RunWindowBenchmarks(argc, argv);
}
