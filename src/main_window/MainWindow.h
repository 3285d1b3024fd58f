// The main window of the dictionary: the genre buttons, the letter list, the current entry with
// its rendered context, the navigator and the actions of every function. Its state lives in its
// controls; each handler hides and clears the controls of other states, opens its selection in
// ADODataSet1 and shows the entry with the display steps.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/TADOConnection.h"
#include "platform/data/TADODataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/controls/TDBEdit.h"
#include "platform/data/controls/TDBMemo.h"
#include "platform/data/controls/TDBNavigator.h"
#include "platform/rtl/WholeFileWrite.h"
#include "platform/vcl/Vcl.h"
#include "tables/LetterTables.h"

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

  // Record navigation and status.
  void ADODataSet1AfterScroll(TDataSet* DataSet);
  void ADODataSet1AfterOpen(TDataSet* DataSet);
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
  // Sets the command text to `query` on the checked genre's table of letter `letterIndex`.
  void LetterTableSwitch(QString (*query)(const QString& table), int letterIndex);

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
  // Whether "result.txt" holds counts made in this session: not before the first count, nor
  // after a count that failed.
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

  // The entry display steps.
  void UsageMarkLabels();
  void WorkTitleByAddress();
  void RenderContextFull(bool QuoteInBlack);
  void RenderContextBasic();
  // After a reopen or refilter: the new current record's number form, usage mark, title (fiction)
  // and context, or an empty display and " Новая запись" when the view holds no record.
  void ShowReopenedEntry();
  // Hides and empties the work text, for a step that brings another entry than the one whose
  // work it shows.
  void LeaveWorkText();

  // The genre whose button is checked (exactly one is).
  Genre CheckedGenre() const;

 private:
  // The lexeme search's query step of each mode: closes the data set and, with a letter
  // selected, sets the checked genre's query for the find dialog's text.
  void AnyPartQuerySelection();
  void WholeWordQuerySelection();

  void CreateComponents();
  void BindEvents();
  // The controls the data set feeds; a failed start-up or genre-switch open disables them.
  void DisableDataControls();
  std::vector<TControl*> DataControls() const;
};

extern TForm1* Form1;

// Loop state of the context renderer, kept at unit level; other steps of the window use the
// same variables as scratch and set each before reading it.
extern QString ContextLine;
extern std::int32_t ContextCharPos;
extern std::int32_t ContextLineIndex;
extern std::int32_t ContextLineCount;
extern std::int32_t ContextLineLength;

// The record number a context expansion saved before its queries replaced the selection.
extern std::int32_t ExpandSavedRecNo;

// The connection string of ADOConnection1; the database password comes from the settings.
QString MainConnectionString(const QString& databasePassword);

// The settings file beside the program, which holds the database password.
inline const QString kSettingsFile = QStringLiteral("Tavrine.ini");
