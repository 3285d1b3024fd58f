// The exports of the main window on the fiction corpus of the sample data set made at a large
// scale: the whole selection with contexts and titles, and the selection without contexts,
// each from the click to the file on disk (the save dialog answered at once). Memory is the
// growth of the peak resident size during one export, beside the size of the file it writes.
//
//   bench_export_selection [--scale N] [benchmark options]     (N defaults to 125)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "ProgramWindows.h"
#include "SampleGenerator.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/ModalSeam.h"

namespace {

int g_scale = 125;

// Resident and peak resident size of this process in bytes, from /proc/self/status.
long long StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::atoll(line.c_str() + key.size() + 1) * 1024;
  }
  return -1;
}

void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The program's windows on the sample data set, with the fiction corpus loaded at start-up.
class Window {
 public:
  Window() : windows_(MadeSample(dir_)) {
    script_.OnSaveDialog = [this](TSaveDialog&) -> std::optional<QString> {
      return dir_.filePath(QStringLiteral("выборка.txt"));
    };
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  TModalScript& Script() { return script_; }

 private:
  static QString MadeSample(const QTemporaryDir& dir) {
    MakeSample({dir.path(), g_scale});
    return dir.path();
  }

  QTemporaryDir dir_;
  TModalScript script_;
  ProgramWindows windows_;
};

std::unique_ptr<Window>& HeldWindow() {
  static std::unique_ptr<Window> window;
  return window;
}

Window& TheWindow() {
  if (!HeldWindow()) HeldWindow() = std::make_unique<Window>();
  return *HeldWindow();
}

void RunExport(benchmark::State& state, TButton* button, const QString& file) {
  Window& window = TheWindow();
  long long growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(window.Path(file));
    // Free heap pages go back to the system, so the export's own allocations show as growth.
    malloc_trim(0);
    const long long before = StatusBytes("VmRSS");
    ResetPeak();
    state.ResumeTiming();
    button->Pressed();
    state.PauseTiming();
    growth = std::max(growth, StatusBytes("VmHWM") - before);
    state.ResumeTiming();
  }
  if (!window.Script().Messages.empty()) {
    state.SkipWithError(window.Script().Messages.back().Text.toStdString().c_str());
    return;
  }
  const double bytes = static_cast<double>(QFileInfo(window.Path(file)).size());
  state.counters["rows"] = Form1->ADODataSet1->RecordCount();
  state.counters["file_MB"] = bytes / 1e6;
  state.counters["peak_growth_MB"] = static_cast<double>(growth) / 1e6;
  state.counters["growth_per_file_byte"] = bytes > 0 ? static_cast<double>(growth) / bytes : 0;
}

void BM_WholeSelectionExportFiction(benchmark::State& state) {
  TheWindow();
  RunExport(state, Form1->Button5, QStringLiteral("выборка.txt"));
}

void BM_ContextlessExportFiction(benchmark::State& state) {
  TheWindow();
  RunExport(state, Form1->Button26, QStringLiteral("bezcont.txt"));
}

// The sample repeats its entries, so most lines of the export without contexts merge; here
// every record gives a line of its own (the address joined to the headword), as in a dictionary
// whose entries are all distinct.
void BM_ContextlessExportDistinctLines(benchmark::State& state) {
  TheWindow();
  TADODataSet& data = *Form1->ADODataSet1;
  data.Close();
  data.SetCommandText(QStringLiteral(
      "SELECT Word || ' ' || Address AS Word, Address, Context, Number, Meaning, Frequency, "
      "Freq FROM bl ORDER BY Address"));
  data.Open();
  RunExport(state, Form1->Button26, QStringLiteral("bezcont.txt"));
  data.Close();
  data.SetCommandText(QStringLiteral("SELECT * FROM bl ORDER BY Word, Number, Meaning, Address"));
  data.Open();
}

}  // namespace

BENCHMARK(BM_WholeSelectionExportFiction)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContextlessExportFiction)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContextlessExportDistinctLines)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--scale") {
    g_scale = std::atoi(argv[2]);
    for (int i = 3; i < argc; ++i) argv[i - 2] = argv[i];
    argc -= 2;
  }
  if (g_scale < 1) return 2;
  return RunWindowBenchmarks(argc, argv, [] { HeldWindow().reset(); });
}
