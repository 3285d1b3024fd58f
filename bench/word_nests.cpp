// The nest view on the sample data set made at scale 125: a click on the largest nest's head
// over the loaded fiction corpus (and of the nest with the most entries in it), and "Сохранить
// заголовки" (the walk, schet.txt and the token counts in result.txt) over 150,000 entries.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

#include <cstdio>
#include <stdexcept>

#include "ProgramWindows.h"
#include "SampleGenerator.h"
#include "data/WordNests.h"
#include "main_window/MainWindow.h"
#include "tables/CorpusQueries.h"

namespace {

constexpr int kScale = 125;
constexpr int kCountedEntries = 150000;

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "sqlite error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

// The sample data set in a temporary folder made current, the windows built on it, and a table
// "counted" of kCountedEntries entries taken from the fiction corpus (twice over where needed).
class NestView {
 public:
  NestView() {
    MakeSample({dir_.path(), kScale});
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(dir_.filePath(QStringLiteral("slovar.mdb"))).constData(), &db);
    Exec(db, ("CREATE TABLE counted AS SELECT * FROM (SELECT * FROM bl UNION ALL SELECT * FROM bl "
              "UNION ALL SELECT * FROM bl) LIMIT " +
              std::to_string(kCountedEntries))
                 .c_str());
    sqlite3_close(db);
    windows_.emplace(dir_.path());
    Form1->EnterState(StateRow("nest view", {{Group::WordNestControls, Change::Show}}));
  }

  void OpenSelection(const QString& query) {
    Form1->ADODataSet1->SetFiltered(false);
    Form1->ADODataSet1->Close();
    Form1->ADODataSet1->SetCommandText(query);
    Form1->ADODataSet1->Open();
  }

 private:
  QTemporaryDir dir_;
  std::optional<ProgramWindows> windows_;
};

std::unique_ptr<NestView>& HeldView() {
  static std::unique_ptr<NestView> view;
  return view;
}

NestView& View() {
  if (!HeldView()) HeldView() = std::make_unique<NestView>();
  return *HeldView();
}

int LargestNest() {
  const WordNests& nests = ShippedWordNests();
  int largest = 0;
  for (int i = 1; i < nests.Count(); ++i)
    if (nests.Nest(i).members.size() > nests.Nest(largest).members.size()) largest = i;
  return largest;
}

void BM_LargestNestClickOnFictionCorpus(benchmark::State& state) {
  View().OpenSelection(GenreCorpusQuery(Genre::Fiction));
  const int nest = LargestNest();
  state.counters["corpus"] = Form1->ADODataSet1->RecordCount();
  state.counters["members"] = ShippedWordNests().Nest(nest).members.size();
  Form1->ListBox2->SetItemIndex(nest);
  for (auto _ : state) {
    Form1->ListBox2Click(nullptr);
    benchmark::DoNotOptimize(Form1->ADODataSet1->RecordCount());
  }
  state.counters["passing"] = Form1->ADODataSet1->RecordCount();
}

// The nest whose members have the most entries in the selection open in Form1.
int BusiestNest() {
  QHash<QString, int> entries;
  TDataSet& dataSet = *Form1->ADODataSet1;
  dataSet.DisableControls();
  for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) ++entries[dataSet.Fields(0)->AsString()];
  dataSet.EnableControls();
  const WordNests& nests = ShippedWordNests();
  int busiest = 0, most = -1;
  for (int i = 0; i < nests.Count(); ++i) {
    QStringList members = nests.Nest(i).members;
    members.removeDuplicates();
    int sum = 0;
    for (const QString& member : members) sum += entries.value(member);
    if (sum > most) {
      busiest = i;
      most = sum;
    }
  }
  return busiest;
}

void BM_BusiestNestClickOnFictionCorpus(benchmark::State& state) {
  View().OpenSelection(GenreCorpusQuery(Genre::Fiction));
  const int nest = BusiestNest();
  state.counters["corpus"] = Form1->ADODataSet1->RecordCount();
  state.counters["members"] = ShippedWordNests().Nest(nest).members.size();
  Form1->ListBox2->SetItemIndex(nest);
  for (auto _ : state) {
    Form1->ListBox2Click(nullptr);
    benchmark::DoNotOptimize(Form1->ADODataSet1->RecordCount());
  }
  state.counters["passing"] = Form1->ADODataSet1->RecordCount();
}

void BM_HeadwordListAndCounts(benchmark::State& state) {
  View().OpenSelection(
      QStringLiteral("SELECT * FROM counted ORDER BY Word, Number, Meaning, "
                     "Address"));
  state.counters["entries"] = Form1->ADODataSet1->RecordCount();
  for (auto _ : state) Form1->Button17Click(nullptr);
  state.counters["result_bytes"] = QFile(QStringLiteral("result.txt")).size();
}

}  // namespace

BENCHMARK(BM_LargestNestClickOnFictionCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestNestClickOnFictionCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadwordListAndCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] { HeldView().reset(); });
}
