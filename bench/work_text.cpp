// The reader's waits in the work-text and reference functions: the reference window's first
// opening, loading a 1 MB work text into the view beside the entry, a long text in one paragraph
// replacing another of any kind there, and the guide's window appearing after the click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/ReferenceWindow.h"
#include "help_viewer/GuideIdentity.h"
#include "platform/rtl/Cp1251.h"
#include "platform/vcl/DesktopWindows.h"
#include "platform/vcl/Vcl.h"

namespace {

// The window is built at start-up: 67,038 items put into the list once.
void BM_ReferenceWindowCreate(benchmark::State& state) {
  for (auto _ : state) {
    auto* form = new TForm3(Application);
    benchmark::DoNotOptimize(form);
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReferenceWindowCreate)->Unit(benchmark::kMillisecond);

// The first opening of a window built at start-up: shown, activated, laid out and drawn.
void BM_ReferenceWindowFirstOpening(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto* form = new TForm3(Application);
    state.ResumeTiming();
    form->Show();
    form->FormActivate(form);
    benchmark::DoNotOptimize(form->Widget()->grab());
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReferenceWindowFirstOpening)->Unit(benchmark::kMillisecond);

// A memo of the work-text view's size and place, on `form`, shown.
TMemo& ShownWorkTextMemo(TForm& form) {
  auto* memo = new TMemo(&form);
  memo->SetBounds(470, 405, 380, 260);
  memo->SetBorderStyle(bsNone);
  memo->SetScrollBars(ssVertical);
  form.SetBounds(0, 0, 1000, 700);
  form.Show();
  return *memo;
}

// A 1 MB work text (lines of 60-100 characters) loaded into a memo of the view's size and drawn.
void BM_WorkTextLoad1MB(benchmark::State& state) {
  QTemporaryDir dir;
  QByteArray text;
  for (int line = 0; text.size() < 1024 * 1024; ++line)
    text += ToCp1251(QStringLiteral("Строка %1: слова произведения, записанные в кодовой странице "
                                    "1251, с переносом.\r\n")
                         .arg(line));
  text.truncate(1024 * 1024);
  // Two files that differ, so that every load replaces the text.
  const QString files[2] = {dir.filePath("a.txt"), dir.filePath("b.txt")};
  for (int i = 0; i < 2; ++i) {
    QFile file(files[i]);
    file.open(QIODevice::WriteOnly);
    text[0] = static_cast<char>('1' + i);
    file.write(text);
  }
  TForm form(Application);
  TMemo& memo = ShownWorkTextMemo(form);
  int next = 0;
  for (auto _ : state) {
    memo.Lines()->LoadFromFile(files[next]);
    next = 1 - next;
    benchmark::DoNotOptimize(memo.Widget()->grab());
  }
}
BENCHMARK(BM_WorkTextLoad1MB)->Unit(benchmark::kMillisecond);

// A text of `length` characters in one paragraph: none, prose (a blank every few letters) or one
// run of letters with no blank; `variant` changes its first character, so that two texts of one
// kind differ.
enum TextKind { kNothing, kProse, kLetters };
QString OneParagraph(int64_t kind, qsizetype length, int variant) {
  if (kind == kNothing) return QString();
  const QString piece = kind == kProse ? QStringLiteral("слова произведения в одном абзаце ")
                                       : QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  QString text = QString::number(variant);
  text.reserve(length);
  while (text.size() < length) text += piece;
  text.truncate(length);
  return text;
}

// A memo of the view's size that holds a text of the kind range(0) takes one of the kind range(1)
// whole and is drawn; 300,000 characters in one paragraph. The memo wraps a text with a long run
// and any other text in different modes: from prose to letters and back the mode changes.
void BM_WorkTextReplace(benchmark::State& state) {
  constexpr qsizetype kLength = 300000;
  TForm form(Application);
  TMemo& memo = ShownWorkTextMemo(form);
  const QString held = OneParagraph(state.range(0), kLength, 0);
  const QString given = OneParagraph(state.range(1), kLength, 1);
  for (auto _ : state) {
    state.PauseTiming();
    memo.SetText(held);
    benchmark::DoNotOptimize(memo.Widget()->grab());
    state.ResumeTiming();
    memo.SetText(given);
    benchmark::DoNotOptimize(memo.Widget()->grab());
  }
}
BENCHMARK(BM_WorkTextReplace)
    ->Args({kProse, kLetters})
    ->Args({kLetters, kProse})
    ->Args({kLetters, kNothing})
    ->Args({kProse, kNothing})
    ->Args({kNothing, kLetters})
    ->Args({kNothing, kProse})
    ->Args({kProse, kProse})
    ->Args({kLetters, kLetters})
    ->MinTime(0.1)
    ->Unit(benchmark::kMillisecond);

// From starting the viewer on the sample guide to its window being shown and findable.
void BM_GuideWindowVisible(benchmark::State& state) {
  for (auto _ : state) {
    QProcess viewer;
    viewer.start(QStringLiteral(TAVRINE_GUIDE_VIEWER), {QStringLiteral(TAVRINE_SAMPLE_GUIDE)});
    bool shown = false;
    while (!shown && viewer.state() != QProcess::NotRunning)
      shown = bool(FindWindowA(kGuideWindowClass, kGuideWindowTitle));
    state.PauseTiming();
    if (!shown) state.SkipWithError("the viewer did not show its window");
    viewer.terminate();
    viewer.waitForFinished();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GuideWindowVisible)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Application->Initialize();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
