/*
 * Checks the main window's screen against its data and returns each mismatch as one line of text;
 * the list is empty when all checks hold. ScreenFaults joins five checks. EntryFaults compares the
 * shown record, status bar, mark, title and context with the current record of ADODataSet1.
 * CaptionFaults finds visible buttons that share a caption, and SignFaults compares the
 * highlighted letter, search mode, number prompt, option and nest with the query and filter in
 * force. LayoutFaults finds cut or wrapped captions and controls running into each other, and
 * MessageFaults finds message boxes not written in Russian. All of them read the global Form1, so
 * the windows must be built first.
 */
#include "ScreenChecks.h"

#include <QRegularExpression>

#include <map>
#include <set>

#include "CaptionFit.h"
#include "DictionaryFixture.h"
#include "data/WordNests.h"
#include "data/WorkTitles.h"
#include "display/ContextText.h"
#include "display/UsageMarks.h"
#include "main_window/MainWindow.h"
#include "platform/data/RecordFilter.h"
#include "platform/data/TADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ModalSeam.h"
#include "tables/AddressTables.h"
#include "tables/CorpusQueries.h"
#include "tables/LexemeQuery.h"

namespace {

QString Plain(TRichEdit* view) {
  QString text;
  // The text includes the line breaks that ColourRuns adds between blocks.
  for (const ColourRun& run : ColourRuns(view)) text += run.text;
  return text;
}

QString Field(const QString& name) {
  // The field's display text in the current record.
  return Form1->ADODataSet1->FieldByName(name)->Text();
}

// The context at `address` in the checked genre's address table, read as text.
QString CorpusText(int address) {
  // A separate data set on the main window's connection queries the checked genre's address table
  // for one address. When no row matches, the result is an empty string.
  TADODataSet rows;
  rows.SetConnection(Form1->ADOConnection1.get());
  const BoundQuery query =
      AddressTableQuery(AddressTable(Form1->CheckedGenre()), QString::number(address));
  rows.SetCommandText(query.text);
  rows.SetParameters(query.parameters);
  rows.Open();
  return rows.IsEmpty() ? QString()
                        : ContextAsText(rows.FieldByName(QStringLiteral("Context"))->AsString());
}

// The expanded contexts are those around the entry at `address`: the text after it ends the
// memo, the end of the text before it comes first, empty lines only between them.
QStringList ExpandedFaults(int address) {
  // For an entry at address 120, the contexts compared are those at 119 and 121.
  const QString before = CorpusText(address - 1);
  const QString after = CorpusText(address + 1);
  // Line breaks are brought to a single newline so they compare with the line breaks in the corpus
  // text.
  QString shown = Form1->Memo1->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!shown.endsWith(u'\n' + after))
    return {"the expanded contexts do not end with the one after the entry: " + after};
  // Cutting off the trailing context and the blank lines around it must leave a tail of the
  // context before. For example, with before "один два", after "три" and the memo "два\n\nтри",
  // the remainder is "два", which ends "один два", so there is no fault.
  shown.chop(after.size() + 1);
  while (shown.startsWith(u'\n')) shown.remove(0, 1);
  while (shown.endsWith(u'\n')) shown.chop(1);
  // With no context before, nothing else may remain. Otherwise the remainder must be non-empty and
  // must end the context before.
  if (before.isEmpty() ? !shown.isEmpty() : shown.isEmpty() || !before.endsWith(shown))
    return {"the expanded contexts do not begin with the one before the entry: " + before};
  return {};
}

}  // namespace

QStringList TablesRead(const QString& query) {
  // Returns the lower-cased word after each FROM, in order and with duplicates kept. "SELECT *
  // FROM Ab WHERE x IN (SELECT y FROM Cd)" gives ab, cd, while "FROM (" matches nothing.
  static const QRegularExpression from(QStringLiteral("\\bFROM\\s+(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption);
  QStringList tables;
  for (const auto& match : from.globalMatch(query)) tables << match.captured(1).toLower();
  return tables;
}

QString CurrentWorkTitle() {
  TADODataSet& data = *Form1->ADODataSet1;
  // Only the genre of RadioButton1 has work titles. There is no title either when no record is
  // current or when Address does not read as an integer.
  if (!Form1->RadioButton1->Checked() || !data.Active() || data.IsEmpty()) return {};
  bool isNumber = false;
  const int address = Field("Address").toInt(&isNumber);
  return isNumber ? WorkTitleForAddress(address).value_or(QString()) : QString();
}

QStringList EntryFaults() {
  QStringList faults;
  TADODataSet& data = *Form1->ADODataSet1;
  const bool panel = Form1->Label1->Visible();
  const QString status = Form1->StatusBar1->Panels()[0].Text();
  const QString shownContext = Plain(Form1->RichEdit1);
  const QString shownTitle = Form1->Edit1->Visible() ? Form1->Edit1->Text() : QString();
  const QString shownLabel = Form1->Edit2->Visible() ? Form1->Edit2->Text() : QString();

  // With no current record, every shown part must be empty and the status bar must read " Новая
  // запись".
  if (!data.Active() || data.IsEmpty()) {
    if (!shownContext.isEmpty()) faults << "no record, but a context is shown: " + shownContext;
    if (!shownTitle.isEmpty()) faults << "no record, but a title is shown: " + shownTitle;
    if (!shownLabel.isEmpty()) faults << "no record, but a mark is shown: " + shownLabel;
    if (status != " Новая запись") faults << "no record, but the status bar reads " + status;
    for (TDBEdit* edit :
         {Form1->DBEdit1, Form1->DBEdit3, Form1->DBEdit4, Form1->DBEdit5, Form1->DBEdit6})
      if (!edit->Text().isEmpty()) faults << "no record, but a field holds " + edit->Text();
    return faults;
  }

  // While a record is edited, the number is the one typed in its edit box rather than the stored
  // field.
  const QString number = data.State() == dsEdit ? Form1->DBEdit3->Text() : Field("Number");
  // The headword is not checked during an edit, because the typed text may differ from the field.
  if (Form1->DBEdit1->Text() != Field("Word") && data.State() != dsEdit)
    faults << "headword " + Form1->DBEdit1->Text() + " of another record than " + Field("Word");
  // The status must be "Запись: " and the record number, with an optional leading space; " Запись:
  // 3" on record 3 passes.
  const QRegularExpression recordStatus(QStringLiteral("^ ?Запись: (\\d+)$"));
  const auto match = recordStatus.match(status);
  if (!match.hasMatch() || match.captured(1).toInt() != data.RecNo())
    faults << QStringLiteral("status bar reads '%1' on record %2").arg(status).arg(data.RecNo());

  // Before the browse panel only a letter shows the entry's mark and title.
  if (panel || Form1->Groups[Group::EntryHeading]) {
    // A number being typed stands in its field as typed, until the edit is saved.
    const bool typedNumber = data.State() == dsEdit && Form1->DBEdit3->Visible() &&
                             shownLabel.isEmpty() && Form1->DBEdit3->Text() == number;
    // No label means either a typed number or a number that has no mark. With a label, the mark
    // shown must equal it and DBEdit3 must be hidden. Without one, no mark may show, and DBEdit3
    // must be visible exactly while the panel is.
    const QString* label = typedNumber ? nullptr : UsageMarkLabel(number);
    if (label && (shownLabel != *label || Form1->DBEdit3->Visible()))
      faults << "code " + number + " shown as '" + shownLabel + "'";
    if (!label && (!shownLabel.isEmpty() || Form1->DBEdit3->Visible() != panel))
      faults << "number " + number + " hidden behind '" + shownLabel + "'";

    const QString title = CurrentWorkTitle();
    if (shownTitle != title)
      faults << "title '" + shownTitle + "' beside an entry of '" + title + "'";
  } else if (!shownTitle.isEmpty() || !shownLabel.isEmpty()) {
    faults << "a title or a mark shows before a letter or the browse panel";
  }

  const QString context = Field("Context");
  // An Address that is not a number reads as 0 here.
  if (Form1->Memo1->Visible()) faults << ExpandedFaults(Field("Address").toInt());
  // A shown context still holding * or _ exactly as stored means the markers were not rendered
  // away.
  if ((context.contains(u'*') || context.contains(u'_')) && shownContext == context)
    faults << "the context is shown with its markers: " + context;
  // The view as it stands against the current record's context rendered afresh.
  Form1->RichEdit1->Clear();
  Form1->RenderContextFull(false);
  const QString rendered = Plain(Form1->RichEdit1);
  if (rendered != shownContext)
    faults << "context view shows '" + shownContext + "', the record's is '" + rendered + "'";
  return faults;
}

QStringList CaptionFaults() {
  QStringList faults;
  // Captions are trimmed before they are grouped, so "Найти" and "Найти " count as one caption.
  // Any caption found at two or more positions is a fault.
  std::map<QString, QStringList> byCaption;
  for (int i = 0; i < Form1->ComponentCount(); ++i) {
    QString caption;
    TControl* control = dynamic_cast<TControl*>(Form1->Components(i));
    if (auto* button = dynamic_cast<TButton*>(Form1->Components(i))) caption = button->Caption();
    if (auto* button = dynamic_cast<TSpeedButton*>(Form1->Components(i)))
      caption = button->Caption();
    if (caption.isEmpty() || !control->Visible()) continue;
    // Button2 and Button23 are left out of the duplicate check.
    if (control == Form1->Button2 || control == Form1->Button23) continue;
    byCaption[caption.trimmed()]
        << QStringLiteral("(%1, %2)").arg(control->Left()).arg(control->Top());
  }
  for (const auto& [caption, names] : byCaption)
    if (names.size() > 1) faults << "\"" + caption + "\" at " + names.join(", ");
  return faults;
}

namespace {

// Whether the data set's filter engine reads `filter` over the selection's columns.
bool Readable(const QString& filter) {
  TADODataSet& data = *Form1->ADODataSet1;
  QStringList columns;
  // The columns are those of the open selection, or none when the data set is closed.
  for (int i = 0; data.Active() && i < data.FieldCount(); ++i)
    columns << data.Fields(i)->FieldName();
  try {
    // The filter is compiled only to see whether RecordFilter throws. The compiled filter itself
    // is discarded.
    RecordFilter compiled(filter, columns);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

QStringList LetterFaults() {
  TADODataSet& data = *Form1->ADODataSet1;
  // With a letter highlighted, the query must read that letter's table and no other. With none
  // highlighted, a single table read must not be any letter's table of the checked genre.
  const int letter = Form1->ListBox1->ItemIndex();
  const QStringList tables = data.Active() ? TablesRead(data.CommandText()) : QStringList();
  const Genre genre = Form1->CheckedGenre();
  if (letter >= 0) {
    const QString table = LetterTable(genre, letter)->toLower();
    if (tables != QStringList{table})
      return {QStringLiteral("the letter %1 is highlighted over the selection of %2")
                  .arg(Form1->ListBox1->Items()->Strings(letter),
                       tables.isEmpty() ? QStringLiteral("no table") : tables.join(u','))};
    return {};
  }
  for (int i = 0; i < kLetterCount && tables.size() == 1; ++i)
    if (tables.first() == LetterTable(genre, i)->toLower())
      return {"the table of the letter " + Form1->ListBox1->Items()->Strings(i) +
              " is open with no letter highlighted"};
  return {};
}

// The search mode checked against the selection: a headword search of the letter's table stands
// exactly while a mode is checked, and a search by any part binds the text between wildcards.
QStringList SearchModeFaults(const UnconfirmedChoices& unconfirmed) {
  const int form = Form1->RadioGroup1->ItemIndex();
  // A search mode the reader has picked but not confirmed, and that is still the one checked,
  // skips this check.
  if (unconfirmed.searchForm && *unconfirmed.searchForm == form) return {};
  TADODataSet& data = *Form1->ADODataSet1;
  const QStringList tables = data.Active() ? TablesRead(data.CommandText()) : QStringList();
  // A headword search is recognised by its command text matching, case aside, the any-part lexeme
  // query built for the single table read.
  const bool search =
      tables.size() == 1 &&
      data.CommandText().compare(LexemeQuery(tables.first(), {}, LexemeForm::AnyPart).text,
                                 Qt::CaseInsensitive) == 0;
  if (search && form < 0) return {"a headword search is in force with no search mode checked"};
  if (!search && form >= 0)
    return {
        QStringLiteral("search mode %1 is checked over '%2'").arg(form).arg(data.CommandText())};
  // The first bound parameter is the search pattern. Mode 0 needs at least two characters with %
  // at both ends, so "%ab%" passes while "ab" and "%" fail.
  const QString pattern = search ? data.Parameters().value(0).toString() : QString();
  if (form == 0 && !(pattern.size() >= 2 && pattern.startsWith(u'%') && pattern.endsWith(u'%')))
    return {"\"С любой частью\" is checked over the whole-word search for '" + pattern + "'"};
  return {};
}

}  // namespace

QStringList SignFaults(const UnconfirmedChoices& unconfirmed) {
  QStringList faults = LetterFaults() + SearchModeFaults(unconfirmed);
  TADODataSet& data = *Form1->ADODataSet1;
  // The filter counts only while the data set is open and filtering.
  const QString filter = data.Active() && data.Filtered() ? data.Filter() : QString();

  // The signs as the screen shows them; a hidden prompt shows no number.
  const QString number = Form1->Edit7->Visible() ? Form1->Edit7->Text() : QString();
  // A prompt reading 7 names the filter "Number = 7".
  const QString numberFilter = QStringLiteral("Number = ") + number;
  const int option = Form1->RadioGroup2->ItemIndex();
  // Only the phraseology and proper-name options name a filter; the other options name none.
  const QString optionFilter = option == kPhraseology   ? QLatin1String(kPhraseologyFilter)
                               : option == kProperNames ? QLatin1String(kProperNameFilter)
                                                        : QString();
  const bool nestView = Form1->ListBox2->Visible();
  const int nest = Form1->ListBox2->ItemIndex();
  const std::optional<QString> nestFilter = ShippedWordNests().FilterAt(nest);
  // An unconfirmed number or option counts only while it still matches what the screen shows.
  const bool numberUnconfirmed = unconfirmed.number && *unconfirmed.number == number;
  const bool optionUnconfirmed = unconfirmed.option && *unconfirmed.option == option;

  if (!filter.isEmpty()) {
    // A choice the reader has not confirmed stands in place of the sign of the filter in force.
    const bool category =
        filter == QLatin1String(kPhraseologyFilter) || filter == QLatin1String(kProperNameFilter);
    // The filter is accounted for when some sign on screen names it. It is also accounted for when
    // an unconfirmed number stands over a number filter, or an unconfirmed option stands over a
    // category filter.
    const bool shown = (!number.isEmpty() && filter == numberFilter) ||
                       (numberUnconfirmed && filter.startsWith(QStringLiteral("Number = "))) ||
                       (!optionFilter.isEmpty() && filter == optionFilter) ||
                       (optionUnconfirmed && category) || (nestView && nestFilter == filter);
    if (!shown) faults << "the filter '" + filter + "' is in force with no sign of it on screen";
  }
  // An unreadable number narrows nothing and names no filter.
  if (!number.isEmpty() && !numberUnconfirmed && filter != numberFilter && Readable(numberFilter))
    faults << "the prompt reads " + number + " while the filter in force is '" + filter + "'";
  // A checked category option must name the filter in force, unless the choice is still
  // unconfirmed.
  if (!optionFilter.isEmpty() && !optionUnconfirmed && filter != optionFilter)
    faults << QStringLiteral("option %1 is checked while the filter in force is '%2'")
                  .arg(option)
                  .arg(filter);
  // The word-nest option needs its nest list on screen.
  if (option == kWordNests && !optionUnconfirmed && !nestView)
    faults << "\"С/о гнездо\" is checked with no nest list on screen";
  // The empty last line names no nest: the nest in force stays highlighted, or none.
  if (nest >= 0 && !nestFilter) faults << "the nest list's empty line is highlighted";
  // A chosen nest's filter must be the one in force.
  if (nestFilter && filter != *nestFilter)
    faults << QStringLiteral("the nest %1 is chosen while the filter in force is '%2'")
                  .arg(Form1->ListBox2->Items()->Strings(nest), filter);
  return faults;
}

namespace {

QRect Bounds(TControl* control) {
  // The rectangle from the control's Left, Top, Width and Height.
  return QRect(control->Left(), control->Top(), control->Width(), control->Height());
}

}  // namespace

QStringList LayoutFaults() {
  QStringList faults;
  // The captions the design breaks into lines, in buttons with room for them.
  const std::set<TControl*> multiLine = {Form1->Button5, Form1->Button21, Form1->Button26,
                                         Form1->Button17, Form1->Button18};
  // Where the design lays one control over or against another: the rendered context over the
  // expanded contexts, and the save buttons over their lower part, "Поиск по корпусу" over the
  // top edge of the categories, the two orders of the categories side by side.
  const std::set<std::pair<TControl*, TControl*>> designed = {
      {Form1->RichEdit1, Form1->Memo1},      {Form1->Button5, Form1->Memo1},
      {Form1->Button21, Form1->Memo1},       {Form1->Button26, Form1->Memo1},
      {Form1->Button25, Form1->RadioGroup2}, {Form1->Button6, Form1->Button27},
  };
  std::vector<TControl*> visible;
  for (int i = 0; i < Form1->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(Form1->Components(i));
    // The status bar is left out of the visible controls.
    if (control && control->Visible() && control != Form1->StatusBar1) visible.push_back(control);
  }
  const auto name = [](TControl* control) {
    QString text;
    if (auto* button = dynamic_cast<TButton*>(control)) text = button->Caption();
    if (auto* button = dynamic_cast<TSpeedButton*>(control)) text = button->Caption();
    return QStringLiteral("\"%1\" at (%2, %3)").arg(text).arg(control->Left()).arg(control->Top());
  };
  // Only buttons are checked for their captions and surroundings, but each of them is checked
  // against every visible control.
  for (TControl* button : visible) {
    if (!dynamic_cast<TButton*>(button) && !dynamic_cast<TSpeedButton*>(button)) continue;
    if (const auto fit = FitOf(button->Widget())) {
      if (fit->text.contains(u'\n') && !multiLine.count(button))
        faults << name(button) + " wraps its caption";
      // A caption is cut off when it needs more width or more height than its room.
      if (fit->needed.width() > fit->room.width() || fit->needed.height() > fit->room.height())
        faults << name(button) + " cuts its caption off";
    }
    // Touching counts: a button needs a pixel of its own around it.
    const QRect around = Bounds(button).adjusted(-1, -1, 1, 1);
    for (TControl* other : visible) {
      if (other == button || !around.intersects(Bounds(other))) continue;
      // Designed pairs are listed once and matched in either order. Two buttons that touch are
      // reported twice, once from each side.
      if (designed.count({button, other}) || designed.count({other, button})) continue;
      faults << name(button) + " runs into " + name(other);
    }
  }
  return faults;
}

QStringList MessageFaults(const std::vector<TMessageRecord>& messages) {
  QStringList faults;
  // Any letter from А to я, or Ё or ё, counts as Russian.
  static const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
  static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|'[^']*'"));
  for (const TMessageRecord& message : messages) {
    // A file's name may be Russian in an English sentence: only the words around it count.
    if (message.Text.trimmed().isEmpty())
      faults << "an empty message box";
    else if (!QString(message.Text).remove(quoted).contains(cyrillic))
      faults << "a message in the platform's English: " + message.Text;
  }
  return faults;
}

QStringList ScreenFaults(const std::vector<TMessageRecord>& messages,
                         const UnconfirmedChoices& unconfirmed) {
  // The faults of all five checks are joined in this order. EntryFaults re-renders the context
  // view as it runs.
  return EntryFaults() + CaptionFaults() + SignFaults(unconfirmed) + LayoutFaults() +
         MessageFaults(messages);
}
