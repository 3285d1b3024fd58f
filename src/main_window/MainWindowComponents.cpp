// The main window's definition: every component with its place, texts, fonts, tab order,
// initial visibility and data binding, and the event bindings.
#include "data/LetterList.h"
#include "data/WordNests.h"
#include "main_window/MainWindow.h"

namespace {

// Creates a control owned by the form and places it. The tab order is set only for a non-negative
// `tabOrder`, so the default -1 (Button11, Button12, Button10, DBMemo2 and the never-shown
// editors) leaves the control's own tab order untouched.
template <class C>
C* Make(TForm1* form, int left, int top, int width, int height, int tabOrder = -1) {
  auto* control = new C(form);
  control->SetBounds(left, top, width, height);
  if (tabOrder >= 0) control->SetTabOrder(tabOrder);
  return control;
}

// Returns the same pointer it was given, so a control can be made and hidden in one expression
// around `Make`.
template <class C>
C* Hidden(C* control) {
  control->SetVisible(false);
  return control;
}

void SetFontHeight(TControl* control, int pixels) {
  control->Font()->SetHeight(pixels);
}

// A hint is displayed only when ShowHint is on, so the two are set together wherever a control
// gets a hint.
void SetHintShown(TControl* control, const QString& hint) {
  control->SetHint(hint);
  control->SetShowHint(true);
}

// Every button starts hidden; the state rows show them later. A `fontHeight` of 0 keeps the
// default font, and word wrap is always set, to false unless asked for.
TButton* MakeButton(TForm1* form, int left, int top, int width, int height, const QString& caption,
                    int tabOrder, int fontHeight = 0, bool wordWrap = false) {
  auto* button = Hidden(Make<TButton>(form, left, top, width, height, tabOrder));
  button->SetCaption(caption);
  if (fontHeight) SetFontHeight(button, fontHeight);
  button->SetWordWrap(wordWrap);
  return button;
}

// A hidden edit bound to `field` of `source`; the data source must already exist when this is
// called.
TDBEdit* MakeDBEdit(TForm1* form, TDataSource* source, const QString& field, int left, int top,
                    int width, int height, int tabOrder) {
  auto* edit = Hidden(Make<TDBEdit>(form, left, top, width, height, tabOrder));
  edit->SetDataSource(source);
  edit->SetDataField(field);
  return edit;
}

}  // namespace

// The order of creation matters: the connection, the data set and DataSource1 come before any
// data-bound control, because each bound control is handed `source`. Later controls lie over
// earlier ones.
void TForm1::CreateComponents() {
  SetCaption(QStringLiteral("Словарь языка Е. Л. Норвина"));
  SetClientWidth(1028);
  SetClientHeight(574);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);

  ADOConnection1 = std::make_unique<TADOConnection>();
  // The database password is read from the settings file before the connection string is built, so
  // the connection is configured before the data set is attached to it.
  ADOConnection1->SetConnectionString(MainConnectionString(DatabasePasswordSetting(kSettingsFile)));
  ADODataSet1 = std::make_unique<TADODataSet>();
  ADODataSet1->SetName(QStringLiteral("ADODataSet1"));
  ADODataSet1->SetConnection(ADOConnection1.get());
  // This command text is only the initial one: the first activation hands StartUpQuery to
  // OpenSelection, which sets its own query before opening.
  ADODataSet1->SetCommandText(QStringLiteral("SELECT * FROM  belbaz"));
  // An entry is its place in the corpus, which the window never edits: a row with another address
  // or context under the key read is another entry, and an edit is never saved into it.
  ADODataSet1->SetIdentityFields({{QStringLiteral("Address"), QStringLiteral("Context")},
                                  QStringLiteral("адрес или контекст")});
  DataSource1 = std::make_unique<TDataSource>();
  DataSource1->SetDataSet(ADODataSet1.get());
  // With AutoEdit on, typing into a bound field puts the data set into dsEdit, the state that
  // SaveEditForSession, SaveEditWithoutWindow and the pending-edit saves test for.
  DataSource1->SetAutoEdit(true);
  // The raw pointer stays valid for the form's life: DataSource1 owns the object, and the
  // destructor destroys the controls before the data objects are released.
  auto* source = DataSource1.get();

  // Hidden data carriers and never-shown components first, so that every visible control lies
  // over them.
  DBEdit2 = MakeDBEdit(this, source, QStringLiteral("Address"), 0, 357, 100, 22, 1);
  // Address is one of the identity fields declared above, so the address field takes no typing.
  DBEdit2->SetReadOnly(true);
  // DBMemo1 carries the Context field; FormActivate and SwitchGenre clear it before opening a
  // selection.
  DBMemo1 = Hidden(Make<TDBMemo>(this, 80, 500, 430, 145, 4));
  DBMemo1->SetDataSource(source);
  DBMemo1->SetDataField(QStringLiteral("Context"));
  DBMemo1->SetWordWrap(true);
  DBMemo1->SetScrollBars(ssNone);
  // A second memo bound to the same Context field, with no tab order and no word wrap.
  DBMemo2 = Hidden(Make<TDBMemo>(this, 80, 650, 430, 60));
  DBMemo2->SetDataSource(source);
  DBMemo2->SetDataField(QStringLiteral("Context"));
  Edit3 = Hidden(Make<TEdit>(this, 33, 350, 350, 22, 24));
  Memo4 = Hidden(Make<TMemo>(this, 5, 800, 550, 100, 37));
  Memo4->SetText(QStringLiteral("Memo4"));
  SetFontHeight(Memo4, 8);
  Memo4->SetScrollBars(ssBoth);
  Edit4 = Hidden(Make<TEdit>(this, 0, 0, 121, 21));
  Edit5 = Hidden(Make<TEdit>(this, 0, 0, 121, 21));
  Edit6 = Hidden(Make<TEdit>(this, 0, 0, 121, 21));
  RichEdit2 = Hidden(Make<TRichEdit>(this, 0, 0, 185, 89));
  RichEdit3 = Hidden(Make<TRichEdit>(this, 0, 0, 185, 89));
  Memo3 = Hidden(Make<TMemo>(this, 0, 0, 185, 89));
  ProgressBar1 = Hidden(Make<TProgressBar>(this, 0, 0, 150, 16));
  ComboBox1 = Hidden(Make<TComboBox>(this, 0, 0, 145, 21));
  Button11 = MakeButton(this, 0, 0, 75, 25, QStringLiteral("Button11"), -1);
  Button12 = MakeButton(this, 0, 0, 75, 25, QStringLiteral("Button12"), -1);
  // The timer is created disabled and nothing in this unit enables it.
  Timer1 = new TTimer(this);
  Timer1->SetEnabled(false);

  // Genre and letter selection, visible from the start.
  const struct {
    TRadioButton** button;
    int left, width, tabOrder;
    const char* caption;
  } genres[] = {
      {&RadioButton1, 210, 145, 26, "Беллетристика и драма"},
      {&RadioButton2, 355, 60, 27, "Письма"},
      {&RadioButton3, 415, 112, 48, "Путевые очерки"},
      {&RadioButton4, 520, 165, 49, "Статьи, рецензии, заметки"},
      {&RadioButton5, 683, 165, 58, "Записные книжки, дневники"},
  };
  for (const auto& g : genres) {
    *g.button = Make<TRadioButton>(this, g.left, 20, g.width, 17, g.tabOrder);
    (*g.button)->SetCaption(QString::fromUtf8(g.caption));
    SetFontHeight(*g.button, 11);
  }
  // Fiction starts checked, matching CheckedGenre's fallback and the fiction table that
  // StartUpQuery opens.
  RadioButton1->SetChecked(true);

  // At left 970 the letter list starts inside the work-title link's span (484 + 500 = 984); the
  // constructor then narrows Edit1 to 970 − 484 = 486, or moves the list to 1100 on a screen wider
  // than 1036.
  ListBox1 = Make<TListBox>(this, 970, 21, 20, 410, 32);
  ListBox1->SetBorderStyle(bsNone);
  ListBox1->SetColor(clBtnFace);
  SetFontHeight(ListBox1, 12);
  ListBox1->Font()->SetColor(clRed);
  ListBox1->SetItemHeight(14);
  // The items come from LetterListItems in its order; LetterTableSwitch takes letter indexes
  // 0..27.
  for (const QString& letter : LetterListItems()) ListBox1->Items()->Add(letter);

  // The expanded contexts lie under the rendered context.
  Memo1 = Hidden(Make<TMemo>(this, 21, 115, 430, 400, 11));
  Memo1->SetText(QStringLiteral("Memo1"));
  Memo1->SetBorderStyle(bsNone);
  Memo1->SetColor(clBtnFace);
  SetFontHeight(Memo1, 12);
  Memo1->Font()->SetColor(clBlack);
  Memo1->SetWordWrap(true);

  // The current entry.
  Label1 = Hidden(Make<TLabel>(this, 17, 39, 57, 14));
  Label1->SetCaption(QStringLiteral("Заголовок"));
  Label2 = Hidden(Make<TLabel>(this, 17, 67, 54, 14));
  Label2->SetCaption(QStringLiteral("Значение"));
  Label3 = Hidden(Make<TLabel>(this, 17, 95, 52, 14));
  Label3->SetCaption(QStringLiteral("Контекст"));
  DBEdit1 = MakeDBEdit(this, source, QStringLiteral("Word"), 80, 40, 230, 21, 0);
  DBEdit1->Font()->SetStyle(fsBold);
  DBEdit1->SetAutoSelect(false);
  SetFontHeight(DBEdit1, 11);
  DBEdit3 = MakeDBEdit(this, source, QStringLiteral("Number"), 336, 40, 35, 21, 21);
  SetHintShown(DBEdit3, QStringLiteral("Номер значения"));
  SetFontHeight(DBEdit3, 11);
  // Edit2 spans 315..387 and so covers DBEdit3 (336..371); that overlap lets the usage-mark label
  // stand in place of the number.
  Edit2 = Hidden(Make<TEdit>(this, 315, 40, 72, 21, 13));
  Edit2->SetText(QStringLiteral("Edit2"));
  SetFontHeight(Edit2, 11);
  DBEdit5 = MakeDBEdit(this, source, QStringLiteral("Frequency"), 395, 40, 35, 21, 23);
  SetHintShown(DBEdit5, QStringLiteral("Общая частота"));
  SetFontHeight(DBEdit5, 11);
  DBEdit6 = MakeDBEdit(this, source, QStringLiteral("Freq"), 435, 40, 30, 21, 29);
  SetHintShown(DBEdit6, QStringLiteral("Частота значения"));
  SetFontHeight(DBEdit6, 11);
  DBEdit4 = MakeDBEdit(this, source, QStringLiteral("Meaning"), 80, 67, 600, 22, 22);
  DBEdit4->SetBorderStyle(bsNone);
  DBEdit4->SetColor(clBtnFace);
  DBEdit4->Font()->SetStyle(fsBold);
  SetFontHeight(DBEdit4, 11);
  // The reader's names of the fields that take typing, as the questions about an edit name them.
  for (const auto& [edit, label] : TypedFields())
    ADODataSet1->SetDisplayLabel(edit->DataField(), label);
  DBEdit4->Font()->SetColor(clDefault);
  Edit1 = Hidden(Make<TEdit>(this, 484, 39, 500, 22, 8));
  Edit1->SetBorderStyle(bsNone);
  Edit1->SetColor(clBtnFace);
  Edit1->Font()->SetStyle(fsBold);
  SetFontHeight(Edit1, 12);
  Edit1->Font()->SetColor(clHighlight);
  RichEdit1 = Hidden(Make<TRichEdit>(this, 18, 119, 430, 175, 17));
  RichEdit1->SetText(QStringLiteral("RichEdit1"));
  SetFontHeight(RichEdit1, 12);
  RichEdit1->SetScrollBars(ssBoth);

  // Navigation and status.
  DBNavigator1 = Hidden(Make<TDBNavigator>(this, 140, 300, 180, 25, 3));
  DBNavigator1->SetDataSource(source);
  DBNavigator1->SetHints({QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"),
                          QStringLiteral("Следующая запись"), QStringLiteral("Последняя запись")});
  DBNavigator1->SetShowHint(true);
  // Panel 0 (width 120) is the one the record text such as "Запись: 1" is written into; panel 1 is
  // 50 wide.
  StatusBar1 = Make<TStatusBar>(this, 0, 555, 1028, 19);
  StatusBar1->Panels().Add().SetWidth(120);
  StatusBar1->Panels().Add().SetWidth(50);

  // Search, category and corpus controls.
  RadioGroup1 = Hidden(Make<TRadioGroup>(this, 470, 284, 121, 60, 31));
  RadioGroup1->SetCaption(QStringLiteral("Поиск по лексеме"));
  RadioGroup1->Items()->Add(QStringLiteral("С любой частью"));
  RadioGroup1->Items()->Add(QStringLiteral("Целиком"));
  // Item index -1 means no search form is chosen when the window opens.
  RadioGroup1->SetItemIndex(-1);
  SetHintShown(RadioGroup1, QStringLiteral("Выберите корпус, букву, вариант поиска и нажмите ОК"));
  SetFontHeight(RadioGroup1, 11);
  Button2 = MakeButton(this, 520, 350, 25, 20, QStringLiteral("OK"), 12, 9);
  // Button10 gets no tab order and, like every MakeButton result, is created hidden.
  Button10 = MakeButton(this, 430, 385, 20, 20, QStringLiteral("OK"), -1);
  RadioGroup2 = Hidden(Make<TRadioGroup>(this, 605, 284, 100, 60, 39));
  RadioGroup2->Items()->Add(QStringLiteral("Фразеология"));
  RadioGroup2->Items()->Add(QStringLiteral("Имя собств."));
  RadioGroup2->Items()->Add(QStringLiteral("С/о гнездо"));
  // No category option is chosen at start; a chosen option acts as the Category filter sign.
  RadioGroup2->SetItemIndex(-1);
  SetFontHeight(RadioGroup2, 11);
  Button23 = MakeButton(this, 643, 350, 25, 20, QStringLiteral("OK"), 57, 9);
  Button25 = MakeButton(this, 605, 266, 100, 20, QStringLiteral("Поиск по корпусу"), 60, 11, true);
  SetHintShown(Button25,
               QStringLiteral("Нажмите, чтобы загрузить корпус, выберите опцию и нажмите ОК"));
  Label10 = Hidden(Make<TLabel>(this, 457, 200, 228, 14));
  Label10->SetCaption(QStringLiteral("Задайте номер значения и нажмите ОК"));
  Edit7 = Hidden(Make<TEdit>(this, 460, 220, 30, 22, 54));
  SpeedButton1 = Hidden(Make<TSpeedButton>(this, 496, 220, 25, 22));
  SpeedButton1->SetCaption(QStringLiteral("ОК"));
  SetFontHeight(SpeedButton1, 11);
  Button13 = MakeButton(this, 533, 220, 50, 25, QStringLiteral("Сброс"), 40, 11);

  // Action buttons; Button16 is created after Button15 and so lies over it.
  Button4 = MakeButton(this, 278, 93, 70, 20, QStringLiteral("Расширить"), 18, 11);
  Button1 = MakeButton(this, 81, 93, 120, 20, QStringLiteral("Вернуться к записи"), 6, 11);
  Button3 = MakeButton(this, 207, 93, 65, 20, QStringLiteral("Сбросить"), 14, 11, true);
  Button24 = MakeButton(this, 355, 93, 90, 20, QStringLiteral("Сорт/адрес"), 59, 11);
  SetHintShown(Button24, QStringLiteral("Сортировка по адресам"));
  Button14 = MakeButton(this, 454, 250, 72, 30, QStringLiteral("Расширить"), 41);
  // The search result's returns stand where the letter browse's return does, where the caption
  // has room on one line; beside "Расширить" it would wrap against "Поиск по корпусу".
  Button15 = MakeButton(this, 81, 93, 120, 20, QStringLiteral("Вернуться к записи "), 42, 11, true);
  Button16 = MakeButton(this, 81, 93, 120, 20, QStringLiteral("Вернуться к записи"), 43, 11, true);
  // Button6 (605..658) and Button27 (658..703) abut, so sort and cancel read as one pair.
  Button6 = MakeButton(this, 605, 375, 53, 25, QStringLiteral("Сорт/адр"), 25, 11);
  SetHintShown(Button6, QStringLiteral("Сортировка по адресам"));
  Button27 = MakeButton(this, 658, 375, 45, 25, QStringLiteral("Отмена"), 62, 11);
  SetHintShown(Button27, QStringLiteral("Отменить сортировку по адресам"));
  Button5 =
      MakeButton(this, 21, 428, 100, 30, QStringLiteral("Сохранить всю выборку"), 20, 11, true);
  Button21 =
      MakeButton(this, 21, 464, 100, 30, QStringLiteral("Сохранить одну запись"), 53, 11, true);
  // This caption is the longest, so the button is 44 high instead of 30 to hold the wrapped lines.
  Button26 = MakeButton(this, 21, 500, 100, 44, QStringLiteral("Сохранить выборку без контекстов"),
                        61, 11, true);
  SetHintShown(Button26, QStringLiteral("См. файл bezcont.txt"));

  // Views.
  Memo2 = Hidden(Make<TMemo>(this, 470, 405, 380, 260, 9));
  Memo2->SetText(QStringLiteral("Memo2"));
  Memo2->SetBorderStyle(bsNone);
  Memo2->SetColor(clBtnFace);
  SetFontHeight(Memo2, 11);
  Memo2->SetScrollBars(ssVertical);
  ListBox2 = Hidden(Make<TListBox>(this, 854, 25, 110, 600, 36));
  SetFontHeight(ListBox2, 8);
  ListBox2->SetItemHeight(10);
  // The nest list is filled from ShippedWordNests in its list order; NestInForce reports positions
  // in this list.
  for (const QString& head : ShippedWordNests().ListItems()) ListBox2->Items()->Add(head);
  Label8 = Hidden(Make<TLabel>(this, 830, 8, 162, 13));
  Label8->SetCaption(QStringLiteral("Нажмите на поисковый элемент"));
  SetFontHeight(Label8, 11);
  Button17 = MakeButton(this, 686, 62, 75, 25, QStringLiteral("Сохранить заголовки"), 44, 9, true);
  Button18 =
      MakeButton(this, 767, 62, 75, 25, QStringLiteral("Показать список лексем"), 46, 9, true);
  Button22 = MakeButton(this, 740, 93, 50, 20, QStringLiteral("Сброс"), 55, 11);
  ListBox3 = Hidden(Make<TListBox>(this, 709, 119, 143, 295, 45));
  ListBox3->SetBorderStyle(bsNone);
  ListBox3->SetColor(clBtnFace);
  SetFontHeight(ListBox3, 8);
  ListBox3->SetItemHeight(10);
  // ListBox3 uses a single column.
  ListBox3->SetColumns(1);

  // Menu and dialog.
  MainMenu1 = new TMainMenu(this);
  // N2 and N1 are owned by MainMenu1 and are attached to the form when the menu is set.
  N2 = new TMenuItem(MainMenu1);
  N2->SetCaption(QStringLiteral("Помощь"));
  N1 = new TMenuItem(MainMenu1);
  N1->SetCaption(QStringLiteral("Справочные материалы"));
  SetMenu(MainMenu1);
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetDefaultExt(QStringLiteral("txt"));
  SaveDialog1->SetFilter(QStringLiteral("Документ Word|*.doc|Обычный текст|*.txt"));
  // An export never replaces another document unasked.
  SaveDialog1->SetOverwritePrompt(true);
}

// Must run after CreateComponents: every line dereferences a control pointer that must already be
// set. `bind` turns a member handler taking only a sender into a callable that captures `this`;
// handlers with other signatures get their own lambdas.
void TForm1::BindEvents() {
  auto bind = [this](void (TForm1::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  OnActivate = bind(&TForm1::FormActivate);
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  OnClick = bind(&TForm1::FormClick);
  // AfterOpen is where a successful open enables the data controls again after
  // DisableDataControls.
  ADODataSet1->AfterScroll = [this](TDataSet* dataSet) { ADODataSet1AfterScroll(dataSet); };
  ADODataSet1->AfterOpen = [this](TDataSet* dataSet) { ADODataSet1AfterOpen(dataSet); };
  // BeforeAction returns a value, so the lambda forwards DBNavigator1BeforeAction's result to the
  // navigator.
  DBNavigator1->BeforeAction = [this](TObject* sender, TNavigateBtn button) {
    return DBNavigator1BeforeAction(sender, button);
  };
  DBNavigator1->OnClick = [this](TObject* sender, TNavigateBtn button) {
    DBNavigator1Click(sender, button);
  };
  RadioButton1->OnClick = bind(&TForm1::RadioButton1Click);
  RadioButton2->OnClick = bind(&TForm1::RadioButton2Click);
  RadioButton3->OnClick = bind(&TForm1::RadioButton3Click);
  RadioButton4->OnClick = bind(&TForm1::RadioButton4Click);
  RadioButton5->OnClick = bind(&TForm1::RadioButton5Click);
  ListBox1->OnClick = bind(&TForm1::ListBox1Click);
  Button2->OnClick = bind(&TForm1::Button2Click);
  SpeedButton1->OnClick = bind(&TForm1::SpeedButton1Click);
  Button13->OnClick = bind(&TForm1::Button13Click);
  Button10->OnClick = bind(&TForm1::Button10Click);
  Button4->OnClick = bind(&TForm1::Button4Click);
  Button14->OnClick = bind(&TForm1::Button14Click);
  Button1->OnClick = bind(&TForm1::Button1Click);
  Button15->OnClick = bind(&TForm1::Button15Click);
  Button16->OnClick = bind(&TForm1::Button16Click);
  Button3->OnClick = bind(&TForm1::Button3Click);
  Button25->OnClick = bind(&TForm1::Button25Click);
  Button23->OnClick = bind(&TForm1::Button23Click);
  Button6->OnClick = bind(&TForm1::Button6Click);
  Button27->OnClick = bind(&TForm1::Button27Click);
  ListBox2->OnClick = bind(&TForm1::ListBox2Click);
  Button22->OnClick = bind(&TForm1::Button22Click);
  Button17->OnClick = bind(&TForm1::Button17Click);
  Button18->OnClick = bind(&TForm1::Button18Click);
  Edit1->OnClick = bind(&TForm1::Edit1Click);
  Edit1->OnDblClick = bind(&TForm1::Edit1DblClick);
  N2->OnClick = bind(&TForm1::N2Click);
  N1->OnClick = bind(&TForm1::N1Click);
  Button5->OnClick = bind(&TForm1::Button5Click);
  Button21->OnClick = bind(&TForm1::Button21Click);
  Button26->OnClick = bind(&TForm1::Button26Click);
  Button24->OnClick = bind(&TForm1::Button24Click);
}
