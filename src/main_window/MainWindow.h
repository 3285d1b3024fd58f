// The main window of the dictionary: the genre buttons, the letter list, the current entry with
// its rendered context, the navigator and the actions of every function. Its state is data
// (WindowStates.h): each handler applies its row of the state table, and two shared steps carry
// the rule that holds everywhere: LeaveEntry before another entry comes, ShowEntry after. The
// fields, the usage mark, the work title, the status bar and the context view always show one
// and the same entry, the current one, or nothing.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "main_window/WindowStates.h"
#include "platform/data/TADOConnection.h"
#include "platform/data/TADODataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/controls/TDBEdit.h"
#include "platform/data/controls/TDBMemo.h"
#include "platform/data/controls/TDBNavigator.h"
#include "platform/rtl/WholeFileWrite.h"
#include "platform/vcl/Vcl.h"
#include "tables/LetterTables.h"
#include "tables/LexemeQuery.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);
  ~TForm1() override;

  // Genre and letter selection.
  TRadioButton* RadioButton1;  // "Беллетристика и драма"
  TRadioButton* RadioButton2;  // "Письма"
  TRadioButton* RadioButton3;  // "Путевые очерки"
  TRadioButton* RadioButton4;  // "Статьи, рецензии, заметки"
  TRadioButton* RadioButton5;  // "Записные книжки, дневники"
  TListBox* ListBox1;          // the 28 letters

  // The current entry.
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TDBEdit* DBEdit1;  // Word
  TDBEdit* DBEdit3;  // Number
  TEdit* Edit2;      // the usage-mark label shown in place of DBEdit3
  TDBEdit* DBEdit5;  // Frequency
  TDBEdit* DBEdit6;  // Freq
  TDBEdit* DBEdit4;  // Meaning
  TEdit* Edit1;      // the work-title link
  TRichEdit* RichEdit1;

  // Navigation and status.
  TDBNavigator* DBNavigator1;
  TStatusBar* StatusBar1;

  // Search, category and corpus controls.
  TRadioGroup* RadioGroup1;
  TButton* Button2;
  TButton* Button10;  // the meaning search; never shown
  TRadioGroup* RadioGroup2;
  TButton* Button23;
  TButton* Button25;
  TLabel* Label10;
  TEdit* Edit7;
  TSpeedButton* SpeedButton1;
  TButton* Button13;

  // Action buttons.
  TButton* Button4;
  TButton* Button1;
  TButton* Button3;
  TButton* Button24;
  TButton* Button14;
  TButton* Button15;
  TButton* Button16;
  TButton* Button6;
  TButton* Button27;
  TButton* Button5;
  TButton* Button21;
  TButton* Button26;

  // Views.
  TMemo* Memo1;
  TMemo* Memo2;
  TListBox* ListBox2;
  TLabel* Label8;
  TButton* Button17;
  TButton* Button18;
  TButton* Button22;
  TListBox* ListBox3;

  // Hidden data carriers.
  TDBEdit* DBEdit2;  // Address
  TDBMemo* DBMemo1;  // Context, as display lines
  TEdit* Edit3;
  TMemo* Memo4;

  // Created hidden and never shown.
  TEdit* Edit4;
  TEdit* Edit5;
  TEdit* Edit6;
  TRichEdit* RichEdit2;
  TRichEdit* RichEdit3;
  TDBMemo* DBMemo2;
  TMemo* Memo3;
  TProgressBar* ProgressBar1;
  TComboBox* ComboBox1;
  TButton* Button11;
  TButton* Button12;
  TTimer* Timer1;

  // Menu and dialog.
  TMainMenu* MainMenu1;
  TMenuItem* N2;  // "Помощь"
  TMenuItem* N1;  // "Справочные материалы"
  TSaveDialog* SaveDialog1;

  // Data access.
  std::unique_ptr<TADOConnection> ADOConnection1;
  std::unique_ptr<TADODataSet> ADODataSet1;
  std::unique_ptr<TDataSource> DataSource1;
  // The files the window reads (the database among them), which no output may replace.
  std::vector<ReadFileProtection> ReadFiles;

  // Start-up and shutdown.
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // The desktop session asks for the data to be saved (a logout, a checkpoint): a pending edit is
  // saved, or asked about when it cannot be and the session gives leave, and the window stays as
  // it is. Without the leave the edit stays in its field, unwritten, and the reader's next save
  // asks about it. False when the reader keeps the edit ("Нет"): the logout is to be cancelled.
  bool SaveEditForSession();
  // The process ends with no window left (the display is gone): a pending edit that saves is
  // saved; one the database refuses, or whose question the reader has not answered, stays
  // unsaved, the database as it was. Nothing is drawn or asked, and nothing is raised.
  void SaveEditWithoutWindow() noexcept;

  // Record navigation and status.
  void ADODataSet1AfterScroll(TDataSet* DataSet);
  void ADODataSet1AfterOpen(TDataSet* DataSet);
  bool DBNavigator1BeforeAction(TObject* Sender, TNavigateBtn Button);
  void DBNavigator1Click(TObject* Sender, TNavigateBtn Button);
  void FormClick(TObject* Sender);

  // Genre switching.
  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  void RadioButton4Click(TObject* Sender);
  void RadioButton5Click(TObject* Sender);
  void SwitchGenre();

  // Letter index.
  void ListBox1Click(TObject* Sender);
  // The query `query` on the checked genre's table of letter `letterIndex`; none outside 0..27.
  std::optional<BoundQuery> LetterTableSwitch(QString (*query)(const QString& table),
                                              int letterIndex) const;

  // Lexeme search.
  void Button2Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void Button13Click(TObject* Sender);
  void Button10Click(TObject* Sender);

  // Context expansion and the returns.
  void Button4Click(TObject* Sender);
  void Button14Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button15Click(TObject* Sender);
  void Button16Click(TObject* Sender);
  void Button3Click(TObject* Sender);

  // Corpus and category filters.
  void Button25Click(TObject* Sender);
  void Button23Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void Button27Click(TObject* Sender);

  // Word nests and headword counts.
  void ListBox2Click(TObject* Sender);
  void Button22Click(TObject* Sender);
  void Button17Click(TObject* Sender);
  void Button18Click(TObject* Sender);
  // Whether "result.txt" holds counts made in this session: not before the first count that went
  // through.
  bool HeadwordsCounted = false;

  // Work texts and reference materials.
  void Edit1Click(TObject* Sender);
  void Edit1DblClick(TObject* Sender);
  void N2Click(TObject* Sender);
  void N1Click(TObject* Sender);

  // Selection export.
  void Button5Click(TObject* Sender);
  void Button21Click(TObject* Sender);
  void Button26Click(TObject* Sender);

  // Address order of the letter tables.
  void Button24Click(TObject* Sender);

  // The window's state: the groups that stand.
  GroupState Groups;
  // What shows the reader the filter in force: the meaning-number prompt with its number, the
  // category option checked, the nest chosen in the list.
  enum class FilterSign { None, MeaningNumber, Category, WordNest };
  // Narrows the selection by `filter` in place of any filter in force, `sign` showing it as it
  // stands now. A filter stays in force only while its sign is on screen, and its sign only while
  // it is in force: a row that hides the sign or clears the choice drops the filter with it
  // (EnterState), and a filter dropped takes its sign away (DropFilter).
  void NarrowSelection(FilterSign sign, const QString& filter);
  // The index in the nest list of the nest whose filter is in force; -1 without one.
  int NestInForce() const;
  // Applies a handler's row: the groups it shows and hides, the choices it clears, the filter it
  // drops; every control then stands as the groups say. The entry is left for the handler to
  // show (ShowEntry), once.
  void EnterState(const StateRow& row);
  // Every control's visibility from the groups and the entry on view, in one place.
  void ApplyGroups();

  // The question a refused edit brings: before a step, at the close, at the session's request to
  // save.
  enum class EditQuestion { Step, Close, Session };
  // A refused save as the reader is asked about it.
  struct EditRefusal {
    // The data layer's text; for a record changed meanwhile, with the values stored now beside
    // the reader's (ChangedElsewhereText).
    QString reason;
    QStringList typed;  // every value typed into the entry, by field (TypedValues)
    // The record was changed in the database meanwhile and is held as it is stored now: the next
    // save writes the text over the newer value.
    bool writtenOverNewer = false;
  };
  // The fields that take typing, with the reader's name of each.
  std::array<std::pair<TDBEdit*, QString>, 5> TypedFields() const;
  // The fields whose value differs from the record as held, each with its name.
  std::vector<std::pair<const TField*, QString>> FieldsTypedInto() const;
  // Every value typed into the entry as the fields stand now, each as its field's name and the
  // text in quotes; empty when nothing typed differs from the record as held.
  QStringList TypedValues() const;
  // The reason of a save refused for a change made elsewhere: the data layer's sentence
  // `change`, then, for each field typed into, the value the database holds now beside the
  // reader's text.
  QString ChangedElsewhereText(const QString& change) const;
  // The question's text: the reason, the question, then once what "Да" does and once what "Нет"
  // does.
  static QString EditQuestionText(EditQuestion question, const EditRefusal& refusal);
  // Saves a pending edit of the current record. When the database refuses it, one question box
  // (EditQuestionText) asks whether to go on without it: "Да" drops the edit, nothing is written
  // and the caller goes on (true); "Нет" keeps the edit in its field and the caller must stop
  // (false). True at once without an edit. A question the program's end takes away unanswered
  // keeps the edit (false); with nobody to ask, the session's save keeps it the same way but lets
  // the caller go on (true), and the close drops it. A kept edit is saved again as its fields
  // stand then: written when it now saves, else asked about with the reason of that moment. Only
  // a record changed meanwhile is asked about again before anything is written.
  bool SavePendingEdit(EditQuestion question);
  // The save before a step that brings another entry: while the edit is saved, and the reader is
  // asked about it when it cannot be, the genre, the letter and the nest shown are those of the
  // entry on view; the reader's new choice comes back only when the step goes on. False when the
  // edit stays because the reader would not give it up: the handler must stop.
  bool SaveBeforeStep();
  // The two steps every handler that brings another entry goes through. LeaveEntry saves a
  // pending edit (SaveBeforeStep) and then applies the handler's row (which takes the expanded
  // view and the work text away); false, with nothing changed, when the edit stays. ShowEntry
  // shows the current record whole (the number or the usage-mark label, the work title for
  // fiction, the rendered context) or the empty display with " Новая запись" when there is none.
  bool LeaveEntry(const StateRow& row);
  void ShowEntry(bool QuoteInBlack = false);
  // Closes the selection, sets `query` (none: the query held) and opens it. An open that fails
  // leaves the empty display and raises on.
  void OpenSelection(const std::optional<BoundQuery>& query);
  // False, after telling the reader to choose a letter, when no selection is open.
  bool SelectionOpen();
  // Whether the selection holds an entry to save; otherwise the reader is told why not (no
  // selection, or an empty one) and the caller writes nothing, so an earlier file stays. A
  // pending edit is saved first (SavePendingEdit); kept by the reader, nothing is saved either.
  bool SelectionToSave();

  // The entry display steps: the usage-mark label of the current record's code (or nothing) into
  // Edit2, its work title (fiction, or nothing) into Edit1, its context into RichEdit1.
  void UsageMarkLabels();
  void WorkTitleByAddress();
  void RenderContextFull(bool QuoteInBlack);

  // The genre whose button is checked (exactly one is), read through the one table of the genre
  // buttons.
  Genre CheckedGenre() const;
  std::array<std::pair<TRadioButton*, Genre>, 5> GenreButtons() const;

 private:
  // The steps of a search once its form is chosen: without a letter's `table` the reader is told
  // to choose one; the find dialog asks for the text; the entry is left and `query` for the text
  // on the table opened unfiltered. False, with nothing changed, when there was no table, the
  // dialog was cancelled or the entry could not be left.
  bool OpenSearchResult(
      const std::optional<QString>& table,
      const std::function<BoundQuery(const QString& table, const QString& text)>& query);
  // "Расширить" and the returns, shared by the letter browse and the search result.
  void ExpandContext(const StateRow& row);
  void ReturnToEntry(const StateRow& row);

  void CreateComponents();
  void BindEvents();
  // The controls the data set feeds; a failed start-up or genre-switch open disables them.
  void DisableDataControls();
  std::vector<TControl*> DataControls() const;

  // Whether the sign of the filter in force still stands once `row` has been applied.
  bool FilterSignStands(const StateRow& row) const;
  // Switches the filter in force off and takes its sign away, unless the sign is the control of
  // `keep`, about to show the next, or a number or an option the reader has changed since and not
  // confirmed. The nest list loses its highlight whatever it shows.
  void DropFilter(FilterSign keep = FilterSign::None);
  // What the sign's control shows: the number typed, the option or the nest chosen.
  QVariant SignShown(FilterSign sign) const;
  FilterSign filterSign_ = FilterSign::None;
  // The data layer's sentence about a change made elsewhere to the record in edit, which the data
  // set now holds as it is stored, when the reader has not answered the question about it (taken
  // away unanswered, or not put for want of the session's leave). Nothing is written until the
  // reader answers it.
  std::optional<QString> unansweredChange_;
  QVariant signShown_;  // what the sign showed when its filter was set

  // Checks the genre's button and selects the letter and the nest (-1: none), raising no click.
  void ShowChoice(Genre genre, int letter, int nest);
  // The genre and the letter of the last handler that finished: those of the entry on view.
  Genre genreOnView_ = Genre::Fiction;
  int letterOnView_ = -1;
};

extern TForm1* Form1;

// Loop state of the context renderer, kept at unit level; other steps of the window use the
// same variables as scratch and set each before reading it.
extern QString ContextLine;
extern std::int32_t ContextCharPos;
extern std::int32_t ContextLineIndex;
extern std::int32_t ContextLineCount;
extern std::int32_t ContextLineLength;

// The connection string of ADOConnection1; the database password comes from the settings.
QString MainConnectionString(const QString& databasePassword);

// The settings file beside the program, which holds the database password.
inline const QString kSettingsFile = QStringLiteral("Tavrine.ini");
// The dictionary database of ADOConnection1, a name in the working folder.
inline const QString kDatabaseFile = QStringLiteral("slovar.mdb");
// What the main window's first activation opens: the whole fiction table.
inline QString StartUpQuery() {
  return WholeGenreQuery(QStringLiteral("bl"));
}
