// "Расширить" in the letter browse and in a search result: the entry's context between the
// contexts at the addresses just before and just after it in the genre's corpus. The selection
// stays on the entry: the neighbours are read beside it, so every field, the mark, the title and
// the status bar go on showing the entry expanded, and the context view shows it rendered.
#include <algorithm>
#include <vector>

#include "display/ContextText.h"
#include "main_window/MainWindow.h"
#include "platform/data/TADODataSet.h"
#include "tables/AddressTables.h"

namespace {

// The context stored at `address` in the genre's address table, empty when no row has that
// address. The corpus is read whole: a filter of the reader's selection narrows the entries
// stepped through, not the text around one of them.
QString ContextAt(TForm1& form, const QString& table, int address) {
  TADODataSet rows;
  rows.SetName(form.ADODataSet1->Name());
  rows.SetConnection(form.ADOConnection1.get());
  const BoundQuery query = AddressTableQuery(table, QString::number(address));
  rows.SetCommandText(query.text);
  rows.SetParameters(query.parameters);
  rows.Open();
  return rows.IsEmpty() ? QString() : rows.FieldByName(QStringLiteral("Context"))->AsString();
}

// Where each line of `text` in `memo`, followed by `after`, starts in the text: a stored line break
// ends a line and belongs to neither line.
std::vector<qsizetype> LineStarts(const TMemo& memo, const QString& text, TMemo::LinesAfter after) {
  std::vector<qsizetype> starts;
  qsizetype start = 0;
  for (const QString& line : memo.DisplayLinesOf(text, after)) {
    starts.push_back(start);
    start += line.size();
    if (text.mid(start, 2) == QStringLiteral("\r\n"))
      start += 2;
    else if (start < text.size() && (text[start] == u'\r' || text[start] == u'\n'))
      ++start;
  }
  return starts;
}

// The memo's text around the view that lies in front of it: `before` in the lines wholly above
// the view, its last line nearest the view (a longer one shows its end), `after` from the first
// line wholly below the view. Nothing but empty lines lies behind the view. Every part above the
// view is laid out followed by `after`, which can change how the memo wraps all its text.
QString AroundView(const TMemo& memo, const TControl& view, const QString& before,
                   const QString& after) {
  const int viewTop = view.Top() - memo.Top();
  const int viewBottom = viewTop + view.Height();
  const auto breaks = [](int count) { return QString(count, u'\n'); };
  const TMemo::LinesAfter below(after);

  // The end of `before` that its last `count` lines show; laid out alone it takes those lines,
  // unless a long run elsewhere in `before` had them cut anywhere: each end is measured as it is.
  const std::vector<qsizetype> starts = LineStarts(memo, before, below);
  const auto lastLines = [&](std::size_t count) {
    return count == 0 ? QString() : before.mid(starts[starts.size() - count]);
  };
  // No line is less than a pixel high.
  std::size_t shown = std::min(starts.size(), static_cast<std::size_t>(std::max(viewTop, 0)));
  QString tail = lastLines(shown);
  while (shown > 0 && memo.TextBottom(tail, below) > viewTop) tail = lastLines(--shown);
  int padding = 0;
  while (memo.TextBottom(breaks(padding + 1) + tail, below) <= viewTop) ++padding;
  // Without a line above the view the text after it still starts below it.
  const QString above = shown > 0 ? breaks(padding) + tail : QString();
  int fillers = 0;
  while (memo.TextBottom(above + breaks(fillers), below) < viewBottom) ++fillers;
  return above + breaks(fillers + 1) + after;
}

}  // namespace

void TForm1::ExpandContext(const StateRow& row) {
  if (!SelectionOpen()) return;
  // Without a current entry, or an entry without an address, there is nothing to expand around.
  bool isNumber = false;
  const int address = DBEdit2->Text().toInt(&isNumber);
  if (ADODataSet1->IsEmpty() || !isNumber) return;

  const QString table = AddressTable(CheckedGenre());
  const QString before = ContextAsText(ContextAt(*this, table, address - 1));
  const QString after = ContextAsText(ContextAt(*this, table, address + 1));
  // The memo is filled around the context view where the expanded view puts it.
  EnterState(row);
  Memo1->SetText(AroundView(*Memo1, *RichEdit1, before, after));
  ShowEntry();
}

// "Расширить" of the letter browse, with "Вернуться к записи" to come back to the entry.
void TForm1::Button4Click(TObject* Sender) {
  ExpandContext(Rows::Button4Click);
}

// "Расширить" of a search result, with the search group's own return.
void TForm1::Button14Click(TObject* Sender) {
  ExpandContext(Rows::Button14Click);
}
