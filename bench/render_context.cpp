// Showing a context in the main window: DBMemo1 takes the record's context and lays out its
// display lines, and RenderContextFull writes it into RichEdit1, which lays it out in full; and
// "Расширить", which lays the contexts at the neighbouring addresses out in Memo1 around the view;
// and the work text beside the entry (Memo2) emptied. Long texts (a whole chapter stored as one
// context, or one run of letters with no blank) must not freeze the window.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "ProgramWindows.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"
#include "platform/data/controls/TDBNavigator.h"
#include "platform/rtl/Cp1251.h"

namespace {

// Prose with a marked word, punctuation in and after it and a '_' mark in every sentence.
QString Prose(qsizetype length) {
  static const QString sentence = QStringLiteral(
      "Он долго шёл по берегу реки, глядя на тёмную воду, и думал о том, что *завтра, "
      "может быть, уже ничего нельзя будет _поправить. ");
  QString text;
  text.reserve(length + sentence.size());
  while (text.size() < length) text += sentence;
  text.truncate(length);
  return text;
}

// A marked word and a blank, then one run of letters with no blank or line break to the end.
QString Letters(qsizetype length) {
  static const QString alphabet = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  QString text = QStringLiteral("*завтра ");
  text.reserve(length);
  while (text.size() < length) text += alphabet.at(text.size() % alphabet.size());
  return text;
}

// The program's windows on a dictionary of two entries (at addresses 10 and 11) with the given
// context, shown on the screen. The fiction corpus holds the first entry's context at 10 and the
// given neighbours at 9 and 11 (none where empty).
class Window {
 public:
  explicit Window(const QString& context = QStringLiteral("*завтра"),
                  const QString& before = QString(), const QString& after = QString()) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(dir_.filePath(QStringLiteral("slovar.mdb"))).constData(), &db);
    for (const char* table : {"bl", "belzarv"}) {
      const QByteArray create = QByteArray("CREATE TABLE ") + table +
                                " (Word TEXT, Address INTEGER, Context TEXT, Number INTEGER, "
                                "Meaning TEXT, Frequency INTEGER, Freq INTEGER);";
      sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr);
    }
    const auto insert = [db](const char* table, int address, const QString& context) {
      const QByteArray text = context.toUtf8();
      const QByteArray sql =
          QByteArray("INSERT INTO ") + table + " VALUES ('ЗАВТРА', ?, ?, 1, 'значение', 1, 1)";
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
      sqlite3_bind_int(statement, 1, address);
      sqlite3_bind_text(statement, 2, text.constData(), static_cast<int>(text.size()),
                        SQLITE_STATIC);
      sqlite3_step(statement);
      sqlite3_finalize(statement);
    };
    for (int address : {10, 11}) insert("bl", address, context);
    for (const auto& [address, text] : {std::pair{9, before}, {10, context}, {11, after}})
      if (!text.isEmpty()) insert("belzarv", address, text);
    sqlite3_close(db);
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Form1->Show();
    Form1->WindowActivated();
    Form1->FreeAreaClicked();
    QApplication::processEvents();
  }
  ~Window() {
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    QDir::setCurrent(previous_);
  }

  // The context shown from scratch: display lines, rendering, the view's layout.
  static void Show(const QString& context) {
    Form1->DBMemo1->SetText(context);
    Form1->RichEdit1->Clear();
    Form1->RenderContextFull(false);
    benchmark::DoNotOptimize(Form1->RichEdit1->Document()->documentLayout()->documentSize());
    QApplication::processEvents();
  }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

void Run(benchmark::State& state, const QString& context) {
  Window window;
  for (auto _ : state) {
    Form1->DBMemo1->SetText(QString());
    Window::Show(context);
  }
  state.counters["chars"] = static_cast<double>(context.size());
  state.SetBytesProcessed(state.iterations() * context.size());
}

void BM_RenderProse(benchmark::State& state) {
  Run(state, Prose(state.range(0)));
}
BENCHMARK(BM_RenderProse)->Arg(4 << 10)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_RenderLetters(benchmark::State& state) {
  Run(state, Letters(state.range(0)));
}
BENCHMARK(BM_RenderLetters)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A step of the record navigator between two entries with the same context: the step's whole
// handler (the view takes the memo's text, is cleared and renders), then the window is painted.
void NavigatorStep(benchmark::State& state, const QString& context) {
  Window window(context);
  const auto buttons = Form1->DBNavigator1->Widget()->findChildren<QToolButton*>();
  bool forward = true;
  for (auto _ : state) {
    buttons[forward ? nbNext : nbPrior]->click();
    forward = !forward;
    benchmark::DoNotOptimize(Form1->RichEdit1->Document()->documentLayout()->documentSize());
    QApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * context.size());
}

void BM_NavigatorStepProse(benchmark::State& state) {
  NavigatorStep(state, Prose(state.range(0)));
}
// The real contexts: 100 to 400 characters; then long texts, to show the cost grows linearly.
BENCHMARK(BM_NavigatorStepProse)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(16 << 10)
    ->Arg(300000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

// The same step with a context that is one run of letters: like with like against the prose of
// the same length.
void BM_NavigatorStepLetters(benchmark::State& state) {
  NavigatorStep(state, Letters(state.range(0)));
}
BENCHMARK(BM_NavigatorStepLetters)
    ->Arg(400)
    ->Arg(16 << 10)
    ->Arg(300000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

// "Расширить" on the first entry: from the click on the button to the window painted, the whole
// handler (`Button4Click`: both neighbours read, Memo1 filled around the view) and Memo1's layout
// of what it shows. The neighbour measured is range(0) characters of prose or letters, before the
// entry (range(1) = 0) or after it (1); on the other side a line of prose. Every expansion starts
// from the letter browse with Memo1 emptied, as the reader meets it: "Вернуться к записи" is
// pressed after each, untimed.
void Expand(benchmark::State& state, const QString& neighbour) {
  const QString line = Prose(100);
  const bool after = state.range(1) == 1;
  Window window(QStringLiteral("*завтра"), after ? line : neighbour, after ? neighbour : line);
  auto* expand = static_cast<QPushButton*>(Form1->Button4->Widget());
  auto* back = static_cast<QPushButton*>(Form1->Button1->Widget());
  for (auto _ : state) {
    expand->click();
    QApplication::processEvents();
    if (!Form1->Memo1->Visible()) {
      state.SkipWithError("the context was not expanded");
      break;
    }
    state.PauseTiming();
    back->click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * neighbour.size());
}

void BM_ExpandProse(benchmark::State& state) {
  Expand(state, Prose(state.range(0)));
}
void BM_ExpandLetters(benchmark::State& state) {
  Expand(state, Letters(state.range(0)));
}
// Prose and letters of one length on one side: like with like.
BENCHMARK(BM_ExpandProse)->ArgsProduct({{300000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandLetters)
    ->ArgsProduct({{300000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The work text beside the entry emptied: the title clicked (untimed) loads a work text of
// range(0) characters in one paragraph into Memo2 and the window is painted; then, timed, the
// title's double click (range(1) = 0: press, release, double click, release, as a window system
// hands a real double click to a widget, with no second press; the click reads the same text
// again) or a step of the record navigator to the other entry (1), both of which empty the view,
// and the window painted. Both entries stand in the same work.
void EmptyWorkText(benchmark::State& state, const QString& work) {
  Window window;
  QDir().mkdir(QStringLiteral("ТЕКСТЫ"));
  QFile file(QStringLiteral("ТЕКСТЫ/НОЧНАЯ ШКАТУЛКА.txt"));
  if (!file.open(QIODevice::WriteOnly) || file.write(ToCp1251(work)) != work.size()) {
    state.SkipWithError("the work text was not written");
    return;
  }
  file.close();
  QWidget* title = Form1->Edit1->Widget();
  const bool byStep = state.range(1) == 1;
  const auto buttons = Form1->DBNavigator1->Widget()->findChildren<QToolButton*>();
  bool forward = true;
  for (auto _ : state) {
    state.PauseTiming();
    QTest::mouseClick(title, Qt::LeftButton);
    QApplication::processEvents();
    const bool loaded = Form1->Memo2->Visible() && Form1->Memo2->Text().size() == work.size();
    state.ResumeTiming();
    if (!loaded) {
      state.SkipWithError("the work text was not shown");
      break;
    }
    if (byStep) {
      buttons[forward ? nbNext : nbPrior]->click();
      forward = !forward;
    } else {
      // A double click as the window system hands it to the title under X11: press, release,
      // double click, release; the double click comes in place of a second press.
      QTest::mouseClick(title, Qt::LeftButton);
      QTest::mouseDClick(title, Qt::LeftButton);
      QTest::mouseRelease(title, Qt::LeftButton);
    }
    QApplication::processEvents();
    if (!Form1->Memo2->Text().isEmpty()) {
      state.SkipWithError("the work text was not emptied");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * work.size());
}

void BM_EmptyWorkTextProse(benchmark::State& state) {
  EmptyWorkText(state, Prose(state.range(0)));
}
void BM_EmptyWorkTextLetters(benchmark::State& state) {
  EmptyWorkText(state, Letters(state.range(0)));
}
// Prose and letters of one length in one paragraph: like with like. Each iteration lays the text
// out untimed before it, 50 to 100 times the time it measures: a shorter least time keeps a run
// within minutes.
BENCHMARK(BM_EmptyWorkTextProse)
    ->ArgsProduct({{300000, 1000000}, {0, 1}})
    ->MinTime(0.1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWorkTextLetters)
    ->ArgsProduct({{300000, 1000000}, {0, 1}})
    ->MinTime(0.1)
    ->Unit(benchmark::kMillisecond);

// Marks with nothing between them: every character starts a red run or a white copy.
void BM_RenderStars(benchmark::State& state) {
  Run(state, QString(state.range(0), u'*'));
}
BENCHMARK(BM_RenderStars)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RenderUnderscores(benchmark::State& state) {
  Run(state, QString(state.range(0), u'_'));
}
BENCHMARK(BM_RenderUnderscores)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
