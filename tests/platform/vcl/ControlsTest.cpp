/*
 * Tests the control wrappers by driving their Qt widgets with QTest key and mouse events and
 * counting the handlers they fire, so that code-driven changes can be told apart from user
 * actions. Each test builds a TForm on the stack and creates its controls with `new`, passing the
 * form as owner and never deleting them itself. Counter turns any notify event into a tally.
 * ListBoxTest gives its tests a shown four-item list box. The save-dialog tests feed
 * SaveDialogStartFolder and RemovedWorkingFolderPath made-up system answers, then real removed
 * folders and an overlay mount.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileIo.h"
#include "platform/vcl/Vcl.h"
#include "support/OverlayMount.h"
#include "support/QtPrinters.h"
#include "support/RemovedWorkingFolder.h"

namespace {

struct Counter {
  int count = 0;
  // The handler captures this Counter by pointer, so each control counts into the very Counter it
  // was given, and only while that Counter lives.
  TNotifyEvent Handler() {
    return [this](TObject*) { ++count; };
  }
};

TEST(Button, EnterAndSpacePressTheFocusedButtonAndNoDefaultButtonExists) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  auto* button = new TButton(&form);
  Counter clicks;
  button->OnClick = clicks.Handler();
  form.Show();
  // Return, keypad Enter and Space each press the button, giving three clicks.
  QTest::keyClick(button->Widget(), Qt::Key_Return);
  QTest::keyClick(button->Widget(), Qt::Key_Enter);
  QTest::keyClick(button->Widget(), Qt::Key_Space);
  EXPECT_EQ(clicks.count, 3);
  // Return in the edit and Escape on the form must leave the count at 3, since no button acts as a
  // default or cancel button.
  QTest::keyClick(edit->Widget(), Qt::Key_Return);
  QTest::keyClick(form.Widget(), Qt::Key_Escape);
  EXPECT_EQ(clicks.count, 3);
}

TEST(Button, SpeedButtonTakesNoFocusAndWordWrapKeepsTheCaption) {
  TForm form(nullptr);
  auto* speed = new TSpeedButton(&form);
  Counter clicks;
  speed->OnClick = clicks.Handler();
  // The speed button is clicked without the form being shown.
  QTest::mouseClick(speed->Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(speed->Widget()->focusPolicy(), Qt::NoFocus);

  auto* button = new TButton(&form);
  button->SetBounds(21, 500, 100, 44);
  // Wrapping must leave Caption as it was set, with no line breaks added to it.
  button->SetWordWrap(true);
  button->SetCaption(QString::fromUtf8("Сохранить выборку без контекстов"));
  EXPECT_EQ(button->Caption(), QString::fromUtf8("Сохранить выборку без контекстов"));
}

TEST(Edit, ChangeRunsOnEveryNewTextIncludingClearButNotForTheSameText) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  Counter changes;
  edit->OnChange = changes.Handler();
  // The same text twice raises one change, and clearing twice raises one more, so the count is 2
  // before typing.
  edit->SetText("Edit1");
  edit->SetText("Edit1");
  edit->Clear();
  edit->Clear();
  EXPECT_EQ(changes.count, 2);
  // Typing raises one change per keystroke, so "ab" takes the count from 2 to 4.
  QTest::keyClicks(edit->Widget(), "ab");
  EXPECT_EQ(changes.count, 4);
  EXPECT_EQ(edit->Text(), QStringLiteral("ab"));
}

TEST(Edit, KeyPressGetsTheKeyByReference) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  QString seen;
  // The handler records each key before changing it. A null QChar drops the key, so 'x' never
  // reaches the text, 'a' is replaced, and Return arrives as '\r' without adding to the text.
  edit->OnKeyPress = [&](TObject*, QChar& key) {
    seen += key;
    if (key == u'x') key = QChar();
    if (key == u'a') key = u'б';
  };
  QTest::keyClicks(edit->Widget(), "axc");
  QTest::keyClick(edit->Widget(), Qt::Key_Return);
  EXPECT_EQ(edit->Text(), QString::fromUtf8("бc"));
  EXPECT_EQ(seen, QStringLiteral("axc\r"));
}

TEST(Edit, DoubleClickGivesClickThenDblClickAndNoSecondClick) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  QStringList events;
  edit->OnClick = [&](TObject*) { events << "click"; };
  edit->OnDblClick = [&](TObject*) { events << "dbl"; };
  form.Show();
  // The double click adds only "dbl" and no second click. The stray release after it adds nothing,
  // and the next single click counts again.
  QTest::mouseClick(edit->Widget(), Qt::LeftButton);
  QTest::mouseDClick(edit->Widget(), Qt::LeftButton);
  QTest::mouseRelease(edit->Widget(), Qt::LeftButton);
  QTest::mouseClick(edit->Widget(), Qt::LeftButton);
  EXPECT_EQ(events, QStringList({"click", "dbl", "click"}));
}

TEST(RadioButton, ClickOnlyWhenTheUserChecksIt) {
  TForm form(nullptr);
  TRadioButton* radios[3];
  Counter clicks[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = new TRadioButton(&form);
    // The radios stand 100 px apart, so a click at (6, 8) lands inside just one of them.
    radios[i]->SetBounds(10 + 100 * i, 20, 90, 17);
    radios[i]->SetCaption(QString::fromUtf8("Жанр"));
    radios[i]->OnClick = clicks[i].Handler();
  }
  radios[0]->SetChecked(true);
  form.Show();

  // Checking from code unchecks radios[0] and raises no click.
  radios[1]->SetChecked(true);  // from code
  EXPECT_FALSE(radios[0]->Checked());
  // Clicking a radio that is already checked raises no click either. Only the click that checks
  // radios[2] counts.
  QTest::mouseClick(radios[1]->Widget(), Qt::LeftButton, {}, QPoint(6, 8));  // already checked
  QTest::mouseClick(radios[2]->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_FALSE(radios[1]->Checked()) << "one exclusive group per parent";
  EXPECT_EQ(clicks[0].count, 0);
  EXPECT_EQ(clicks[1].count, 0);
  EXPECT_EQ(clicks[2].count, 1);

  // Unchecking the last checked radio from code must leave all three unchecked.
  radios[2]->SetChecked(false);
  EXPECT_FALSE(radios[0]->Checked() || radios[1]->Checked() || radios[2]->Checked());
}

TEST(RadioGroup, ItemIndexIncludingNone) {
  TForm form(nullptr);
  auto* group = new TRadioGroup(&form);
  group->SetCaption(QString::fromUtf8("Поиск по лексеме"));
  group->Items()->Add(QString::fromUtf8("С любой частью"));
  group->Items()->Add(QString::fromUtf8("Целиком"));
  EXPECT_EQ(group->ItemIndex(), -1);
  // With two items, the steps trace as 1→1, 0→0, -1→-1, 5 (out of range)→-1 and 1→1. An index past
  // the end clears the selection rather than keeping the old one.
  const int steps[] = {1, 0, -1, 5, 1};
  const int expected[] = {1, 0, -1, -1, 1};
  for (int i = 0; i < 5; ++i) {
    group->SetItemIndex(steps[i]);
    EXPECT_EQ(group->ItemIndex(), expected[i]) << steps[i];
  }
}

class ListBoxTest : public ::testing::Test {
 protected:
  // The list lies at x 970 and is 40 wide, so its right edge is at 1010. The client width of 1100
  // keeps the whole list inside the window, where the mouse clicks can reach it.
  void SetUp() override {
    list = new TListBox(&form);
    list->SetBounds(970, 21, 40, 410);
    list->SetItemHeight(14);
    for (const char* letter : {"А", "Б", "В", "Г"}) list->Items()->Add(QString::fromUtf8(letter));
    list->OnClick = clicks.Handler();
    form.SetClientWidth(1100);
    form.SetClientHeight(500);
    form.Show();
  }
  // Returns the centre of a row in the view's viewport coordinates, which is where the mouse
  // clicks in these tests are sent.
  QPoint ItemCentre(int row) {
    auto* widget = static_cast<QListView*>(list->Widget());
    return widget->visualRect(widget->model()->index(row, 0)).center();
  }
  TForm form{nullptr};
  TListBox* list = nullptr;
  Counter clicks;
};

TEST_F(ListBoxTest, CodeChangesRaiseNothingAndMinusOneMeansNoSelection) {
  EXPECT_EQ(list->ItemIndex(), -1);
  // With four items the valid indexes are 0 to 3, so 4 clears the selection. Setting 2 twice keeps
  // 2, and none of these code changes raises a click.
  const int steps[] = {2, 2, -1, 4, 0};
  const int expected[] = {2, 2, -1, -1, 0};
  for (int i = 0; i < 5; ++i) {
    list->SetItemIndex(steps[i]);
    EXPECT_EQ(list->ItemIndex(), expected[i]) << steps[i];
  }
  EXPECT_EQ(clicks.count, 0);
}

TEST_F(ListBoxTest, EveryUserSelectionClicksAlsoTheCurrentItemAgain) {
  auto* viewport = static_cast<QListView*>(list->Widget())->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, ItemCentre(1));
  EXPECT_EQ(list->ItemIndex(), 1);
  // Clicking the row that is already selected still clicks, so the count is 2.
  QTest::mouseClick(viewport, Qt::LeftButton, {}, ItemCentre(1));
  EXPECT_EQ(clicks.count, 2);
  QTest::keyClick(list->Widget(), Qt::Key_Down);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(clicks.count, 3);
  // The event carries key code 0 and only the text. The view's keyboard search then matches the
  // lower-case letter against the upper-case first item.
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("а"));
  QApplication::sendEvent(list->Widget(), &typed);  // type-ahead, without regard to case
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks.count, 4);
  // Clearing the selection from code adds no click.
  list->SetItemIndex(-1);
  EXPECT_EQ(clicks.count, 4);
}

// The items as the view shows them, row by row.
QStringList Shown(TListBox* list) {
  // Reads through the view's model rather than Items(), so the tests see what the view really
  // holds.
  const QAbstractItemModel* model = static_cast<QListView*>(list->Widget())->model();
  QStringList shown;
  for (int row = 0; row < model->rowCount(); ++row)
    shown.append(model->index(row, 0).data().toString());
  return shown;
}

TEST_F(ListBoxTest, ChangesToTheItemsReachTheViewAndTheSelection) {
  const auto letters = [](const char* text) { return QString::fromUtf8(text).split(u' '); };
  list->SetItemIndex(1);
  // Trace: А Б В Г with Б selected becomes А Ё В Г, and the insert at 0 gives Я А Ё В Г. The
  // selected item moves from row 1 to row 2.
  list->Items()->SetStrings(1, QString::fromUtf8("Ё"));
  list->Items()->Insert(0, QString::fromUtf8("Я"));
  EXPECT_EQ(Shown(list), letters("Я А Ё В Г"));
  EXPECT_EQ(list->ItemIndex(), 2) << "the selected item is followed";
  list->Items()->Delete(2);
  EXPECT_EQ(Shown(list), letters("Я А В Г"));
  // After the delete there are four items. Indexes -1 and 4 are refused by get, set and delete,
  // while Insert accepts up to the count, so only 5 is refused there.
  for (const int bad : {-1, 4}) {
    EXPECT_THROW(list->Items()->Strings(bad), EStringListError) << bad;
    EXPECT_THROW(list->Items()->SetStrings(bad, QString()), EStringListError) << bad;
    EXPECT_THROW(list->Items()->Delete(bad), EStringListError) << bad;
  }
  EXPECT_THROW(list->Items()->Insert(5, QString()), EStringListError);

  // Emptied and filled again, as a list of results is: nothing of the old items or their
  // selection stays. Lines added at once keep the caller's list as it was.
  list->SetItemIndex(3);
  // Clearing drops both the items and the selection at row 3, so ItemIndex falls back to -1.
  list->Items()->Clear();
  EXPECT_EQ(Shown(list), QStringList());
  EXPECT_EQ(list->ItemIndex(), -1);
  const QStringList source = letters("Д Е");
  list->Items()->AddStrings(source);
  list->Items()->AddStrings(letters("Ж"));
  // Replacing the first item leaves `source` unchanged, so AddStrings copies the caller's lines
  // rather than sharing them.
  list->Items()->SetStrings(0, QString::fromUtf8("З"));
  EXPECT_EQ(Shown(list), letters("З Е Ж"));
  EXPECT_EQ(list->Items()->ToStringList(), letters("З Е Ж"));
  EXPECT_EQ(source, letters("Д Е"));
  QTest::mouseClick(static_cast<QListView*>(list->Widget())->viewport(), Qt::LeftButton, {},
                    ItemCentre(2));
  EXPECT_EQ(list->ItemIndex(), 2);
  // This is the first user click since the fixture was set up, so the count is 1. Every change
  // before it came from code.
  EXPECT_EQ(clicks.count, 1);
}

TEST(StatusBar, PanelsHoldTheirTexts) {
  TForm form(nullptr);
  auto* bar = new TStatusBar(&form);
  // Add returns the new panel, so its width can be set in the same statement.
  bar->Panels().Add().SetWidth(120);
  bar->Panels().Add().SetWidth(50);
  bar->Panels()[0].SetText(QString::fromUtf8(" Запись: 1"));
  EXPECT_EQ(bar->Panels()[0].Text(), QString::fromUtf8(" Запись: 1"));
  EXPECT_EQ(bar->Panels()[1].Text(), QString());
  EXPECT_EQ(bar->Panels()[0].Width(), 120);
  // Only panels 0 and 1 exist, so index 2 throws EListError.
  EXPECT_THROW(bar->Panels()[2], EListError);
}

TEST(SaveDialog, ScriptAnswersAndTheFilterTranslates) {
  TSaveDialog dialog(nullptr);
  dialog.SetFilter(QString::fromUtf8("Документ Word|*.doc|Обычный текст|*.txt"));
  dialog.SetDefaultExt("txt");
  // Each "name|pattern" pair becomes "name (pattern)", and the pairs are joined with ";;".
  EXPECT_EQ(QtFilterFromFilter(dialog.Filter()),
            QString::fromUtf8("Документ Word (*.doc);;Обычный текст (*.txt)"));
  TModalScript script;
  // While a TModalScript lives, Execute shows nothing. With no OnSaveDialog set, the dialog is
  // cancelled.
  EXPECT_FALSE(dialog.Execute()) << "no answer cancels";
  script.OnSaveDialog = [](TSaveDialog& d) -> std::optional<QString> {
    EXPECT_EQ(d.DefaultExt(), QStringLiteral("txt"));
    return QStringLiteral("/tmp/out.txt");
  };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/out.txt"));
  // A cancelled dialog returns false and keeps the file name from the earlier answer.
  script.OnSaveDialog = [](TSaveDialog&) { return std::nullopt; };
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/out.txt")) << "a cancel keeps the name";
}

// The dialog opens in a folder that is there, whatever is gone: the folder of the file chosen
// last, the working folder, the nearest folder above the removed working folder, the home folder.
TEST(SaveDialog, StartsInTheFirstFolderThatIsThere) {
  QTemporaryDir dir;
  const QString kept = dir.filePath("сохранено");
  const QString work = dir.filePath("рабочая");
  const QString gone = dir.filePath("удалена");
  // A link to the kept folder stands where a removed working folder was.
  const QString link = dir.filePath("ссылка");
  // The link points at `kept`, so a path through the link leads to a folder that is there.
  ASSERT_TRUE(QDir().mkdir(kept) && QDir().mkdir(work) && QFile::link(kept, link));
  const struct {
    const char* what;
    QString lastFile, workingFolder, removedFolder, opens;
  } cases[] = {
      {"first opening", "", work, "", work},
      {"file chosen last", kept + "/a.txt", work, "", kept},
      {"its folder gone", gone + "/a.txt", work, "", work},
      // The dialog gives a relative name from "Компьютер"; "." is not where it was.
      {"a relative name", "./a.txt", work, "", work},
      {"working folder removed", "", "", gone, dir.path()},
      {"removed, and the folder above it too", gone + "/a.txt", "", gone + "/ниже/ещё", dir.path()},
      // Whatever stands at the removed folder's path now is not where the reader was.
      {"removed, and made again", "", "", kept, dir.path()},
      {"removed, and made again, the file chosen last in it", kept + "/a.txt", "", kept,
       dir.path()},
      {"removed, and made again, the file chosen last below it", kept + "/ниже/a.txt", "", kept,
       dir.path()},
      {"removed, a link in its place", link + "/a.txt", "", link, dir.path()},
      {"removed, a folder whose name begins with its name", work + "/a.txt", "", work.chopped(2),
       work},
      {"no working folder known", "", "", "", QDir::homePath()},
  };
  // Each case gives the last chosen file, the working folder and the removed working folder. For
  // example, "its folder gone" names a file in `gone`, which was never made, so the dialog falls
  // back to `work`. In the prefix case the removed path is `work` minus its last two characters,
  // and a file in `work` still opens `work`, because a shared name prefix does not place it inside
  // the removed folder.
  for (const auto& c : cases) {
    EXPECT_EQ(SaveDialogStartFolder(c.lastFile, c.workingFolder, c.removedFolder), c.opens)
        << c.what;
  }
  const QByteArray home = qgetenv("HOME");
  // With HOME pointing at a folder that does not exist and nothing else known, the dialog falls
  // back to "/". The old value is put back afterwards for the tests that follow.
  qputenv("HOME", QFile::encodeName(gone));
  EXPECT_EQ(SaveDialogStartFolder("", "", ""), "/") << "no home folder";
  qputenv("HOME", home);
}

// The dialog's own start folder follows the working folder as it is now and the file chosen last.
TEST(SaveDialog, StartFolderFollowsTheWorkingFolderAndTheFileChosenLast) {
  TSaveDialog dialog(nullptr);
  // With nothing chosen yet, the start folder is the current working folder.
  EXPECT_EQ(dialog.StartFolder(), QDir::currentPath());
  RemovedWorkingFolder removed;
  // Once the working folder is removed, the dialog opens in the folder above it.
  EXPECT_EQ(dialog.StartFolder(), QFileInfo(removed.Path()).path());
  QTemporaryDir kept;
  TModalScript script;
  script.OnSaveDialog = [&](TSaveDialog&) -> std::optional<QString> {
    return kept.filePath("a.txt");
  };
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.StartFolder(), kept.path());
}

// A working folder that is there is never taken for a removed one, whatever its name; one made
// again where the removed one was is never opened.
TEST(SaveDialog, TakesTheWorkingFolderForRemovedOnlyWhenItIs) {
  // As the system tells it: getcwd's error, and where /proc/self/cwd leads.
  const struct {
    const char* what;
    int cwdError;
    QString cwdLink, removed;
  } told[] = {
      {"there", 0, "/t/рабочая", ""},
      {"there, its name ending as a removed one's", 0, "/t/рабочая (deleted)", ""},
      // The same whatever its link count says: on overlayfs, a removed folder of the lower layer
      // keeps 2 (1 once written into).
      {"removed", ENOENT, "/t/рабочая (deleted)", "/t/рабочая"},
      {"removed, its path not known", ENOENT, "", ""},
      {"outside the process's root", ENOENT, "/t/рабочая", ""},
  };
  // Only ENOENT from getcwd counts as removed. The " (deleted)" suffix on the link is then
  // stripped to give the path. With error 0, the suffix is just part of the name. An empty link,
  // or one without the suffix, yields no path.
  for (const auto& c : told)
    EXPECT_EQ(RemovedWorkingFolderPath(c.cwdError, c.cwdLink), c.removed) << c.what;

  QTemporaryDir dir;
  const QString named = dir.filePath("рабочая (deleted)");
  ASSERT_TRUE(QDir().mkdir(named));
  const QString previous = QDir::currentPath();
  // A real folder whose name ends in " (deleted)" is made the working folder. It must be neither
  // reported removed nor refused as a place to save.
  ASSERT_TRUE(QDir::setCurrent(named));
  EXPECT_EQ(RemovedWorkingFolderPath(), "");
  EXPECT_EQ(TSaveDialog(nullptr).StartFolder(), named);
  EXPECT_EQ(ResolveChosenFileName(named + "/a.txt"), named + "/a.txt");
  QDir::setCurrent(previous);

  RemovedWorkingFolder removed;
  // A new folder made at the removed folder's path does not undo the removal. The path is still
  // reported, and the dialog still opens above it.
  ASSERT_TRUE(QDir().mkdir(removed.Path()));
  EXPECT_EQ(RemovedWorkingFolderPath(), removed.Path());
  EXPECT_EQ(TSaveDialog(nullptr).StartFolder(), QFileInfo(removed.Path()).path());
  QDir().rmdir(removed.Path());
}

// On overlayfs a removed folder of the lower layer keeps its link count; it is known removed all
// the same: the dialog opens in the folder above it, and a name in it is refused until a folder
// is made again in its place.
TEST(SaveDialog, KnowsTheWorkingFolderRemovedFromAnOverlay) {
  OverlayMount overlay;
  ASSERT_TRUE(QDir(overlay.Lower()).mkpath("рабочая") && QDir(overlay.Lower()).mkpath("записана"));
  // Mount reports why it could not mount, and the test is skipped with that reason rather than
  // failed.
  if (const std::string why = overlay.Mount(); !why.empty()) GTEST_SKIP() << why;
  const struct {
    const char* what;
    QString folder;
    bool writtenInto;  // a file made and removed in it first
  } cases[] = {
      {"a folder of the lower layer", overlay.Merged() + "/рабочая", false},
      {"a folder of the lower layer, written into", overlay.Merged() + "/записана", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Writing and removing a file first covers the folder whose link count changes once it is
    // written into.
    if (c.writtenInto) {
      QFile file(c.folder + "/b.txt");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.close();
      ASSERT_TRUE(file.remove());
    }
    RemovedWorkingFolder removed(c.folder);
    EXPECT_EQ(RemovedWorkingFolderPath(), c.folder);
    EXPECT_EQ(TSaveDialog(nullptr).StartFolder(), overlay.Merged());
    const QString name = c.folder + "/a.txt";
    try {
      // A name in the removed folder must throw EFNoWorkingFolder with the helper's refusal text.
      // If it returns instead, the test fails.
      ResolveChosenFileName(name);
      ADD_FAILURE() << "a name in the removed folder is taken";
    } catch (const EFNoWorkingFolder& e) {
      EXPECT_EQ(e.Message(), removed.Refusal(name));
    }
    // Once a folder exists again at that path, the same name is accepted unchanged. The folder is
    // then removed again before the next case.
    ASSERT_TRUE(QDir().mkdir(c.folder));
    EXPECT_EQ(ResolveChosenFileName(name), name);
    ASSERT_TRUE(QDir().rmdir(c.folder));
  }
}

}  // namespace
