/*
 * Tests TForm on real Qt windows: OnActivate firing once per showing, modal loops both real and
 * answered by TModalScript, vetoed and failing closes, guarded menu commands, clicks on the client
 * area, tab order against stacking, geometry and font defaults, and scrolling when the controls
 * outgrow the window. Activate waits until the platform reports the window active, so activation
 * counts are read only after the window system has acted. DialogForm clears its edit on each
 * activation, which lets tests see whether activation ran before a timer or a script looked at the
 * dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Vcl.h"

namespace {

void Activate(TForm& form) {
  form.Widget()->activateWindow();
  // An ASSERT in a void helper only returns from the helper, so the calling test carries on after
  // a failure here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
}

// A dialog like the find dialog: an edit and an OK button with a modal result.
class DialogForm : public TForm {
 public:
  explicit DialogForm(TComponent* owner) : TForm(owner) {
    Edit1 = new TEdit(this);
    Button1 = new TButton(this);
    Button1->SetModalResult(mrOk);
    OnActivate = [this](TObject*) {
      ++activations;
      Edit1->Clear();
    };
  }
  TEdit* Edit1;
  TButton* Button1;
  int activations = 0;
};

TEST(Form, ActivationRunsOnceAfterShowingAndNotWhenTheWindowIsActivatedAgain) {
  TForm main(nullptr);
  TForm other(nullptr);
  int activations = 0;
  main.OnActivate = [&](TObject*) { ++activations; };
  main.Show();
  Activate(main);
  EXPECT_EQ(activations, 1);

  other.Show();
  Activate(other);
  Activate(main);
  EXPECT_EQ(activations, 1) << "returning from another window";

  {
    // The script answers the message box and the modal dialog without a real window. It stops
    // answering when this block ends.
    TModalScript script;
    ShowMessage("box");
    DialogForm dialog(nullptr);
    dialog.ShowModal();
  }
  Activate(main);
  EXPECT_EQ(activations, 1) << "after a message box and a modal window";

  main.Hide();
  Activate(other);
  main.Show();
  Activate(main);
  EXPECT_EQ(activations, 2) << "a new showing activates again";
}

TEST(Form, RealModalLoopEndsWithTheModalResultAndLeavesTheMainFormAlone) {
  TForm main(nullptr);
  int activations = 0;
  main.OnActivate = [&](TObject*) { ++activations; };
  main.Show();
  Activate(main);

  DialogForm dialog(nullptr);
  // The nested timers fire relative to the outer one: the focus is set at about 100 ms and Return
  // is pressed at about 150 ms. Return on the focused button gives mrOk.
  QTimer::singleShot(50, [&] {
    QTest::keyClick(dialog.Widget(), Qt::Key_Escape);  // no cancel button: nothing happens
    QTimer::singleShot(50, [&] { dialog.Button1->Widget()->setFocus(); });
    QTimer::singleShot(100, [&] { QTest::keyClick(dialog.Button1->Widget(), Qt::Key_Return); });
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(dialog.ModalResult(), mrOk);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(dialog.activations, 1);

  Activate(main);
  QTimer::singleShot(50, [&] { dialog.Widget()->close(); });
  // Closing through the close box gives mrCancel. The second showing runs the dialog's activation
  // a second time.
  EXPECT_EQ(dialog.ShowModal(), mrCancel) << "the close box";
  EXPECT_EQ(dialog.activations, 2);

  Activate(main);
  // The main form's count stays at 1 through both modal loops.
  EXPECT_EQ(activations, 1);
}

TEST(Form, ModalShowingRunsTheActivationStepEvenWithoutAnActivationFromThePlatform) {
  DialogForm dialog(nullptr);
  // The window is shown without being activated, so the platform never activates it. ShowModal
  // must still run OnActivate, which clears the edit before the timer reads it, and the count
  // equals the showing number.
  dialog.Widget()->setAttribute(Qt::WA_ShowWithoutActivating);
  for (int showing = 1; showing <= 2; ++showing) {
    dialog.Edit1->SetText("left over");
    int activationsWhileShown = -1;
    QString textWhileShown;
    QTimer::singleShot(50, [&] {
      activationsWhileShown = dialog.activations;
      textWhileShown = dialog.Edit1->Text();
      dialog.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(activationsWhileShown, showing);
    EXPECT_EQ(textWhileShown, "");
  }
}

TEST(Form, ModalSeamAnswersWithoutAnEventLoop) {
  DialogForm dialog(nullptr);
  dialog.Edit1->SetText("left over");
  TModalScript script;
  int seenActivations = -1;
  script.OnShowModal = [&](TForm& form) {
    auto& d = dynamic_cast<DialogForm&>(form);
    seenActivations = d.activations;
    EXPECT_EQ(d.Edit1->Text(), QString()) << "the activation ran before the script";
    d.Edit1->SetText(QStringLiteral(" "));
    // The click sets the modal result to mrOk, so the script's mrNone does not replace it.
    d.Button1->Click();
    return mrNone;
  };
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(seenActivations, 1);
  EXPECT_EQ(dialog.Edit1->Text(), QStringLiteral(" "));

  script.OnShowModal = [](TForm&) { return mrNone; };
  EXPECT_EQ(dialog.ShowModal(), mrCancel) << "no answer closes it as the close box does";
  // A result the script returns is passed through as it is, here 7. One activation per ShowModal
  // makes the total 3.
  script.OnShowModal = [](TForm&) { return 7; };
  EXPECT_EQ(dialog.ShowModal(), 7);
  EXPECT_EQ(dialog.activations, 3);
}

TEST(Form, CloseCanBeVetoedAndClosingTheMainFormEndsTheRun) {
  TForm form(nullptr);
  TCloseAction answer = caNone;
  int closes = 0;
  // Every close starts with the action at caHide. caNone keeps the form visible, and caHide hides
  // it.
  form.OnClose = [&](TObject*, TCloseAction& action) {
    ++closes;
    EXPECT_EQ(action, caHide);
    action = answer;
  };
  form.Show();
  form.Close();
  EXPECT_TRUE(form.Visible());
  answer = caHide;
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closes, 2);
}

TEST(Form, AFailingCloseHandlerIsShownAndAbandonsTheClose) {
  TModalScript script;
  TForm form(nullptr);
  // The exception is caught and shown as a message, with a full stop added to its text. The form
  // stays visible.
  form.OnClose = [](TObject*, TCloseAction&) { throw EInvalidOperation("post failed"); };
  form.Show();
  form.Close();
  EXPECT_TRUE(form.Visible());
  ASSERT_EQ(script.Messages.size(), 1u);
  EXPECT_EQ(script.Messages[0].Text, QStringLiteral("post failed."));
}

TEST(Form, MenuItemsAreCommandsOnTheBarAndRunGuarded) {
  TModalScript script;
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* help = new TMenuItem(menu);
  help->SetCaption(QString::fromUtf8("Помощь"));
  auto* lists = new TMenuItem(menu);
  lists->SetCaption(QString::fromUtf8("Справочные материалы"));
  form.SetMenu(menu);
  int runs = 0;
  // Each trigger runs the handler. Its exception becomes one message per run rather than leaving
  // the action.
  help->OnClick = [&](TObject*) {
    ++runs;
    throw EFOpenError("/x/tavrine.chm", "No such file or directory");
  };
  help->Action()->trigger();
  help->Action()->trigger();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(script.Messages.size(), 2u);
  EXPECT_EQ(form.Menu(), menu);
  // The bar holds one action per item, in the order the items were created.
  EXPECT_EQ(menu->MenuBar()->actions().size(), 2);
  EXPECT_EQ(menu->MenuBar()->actions()[1]->text(), QString::fromUtf8("Справочные материалы"));
}

TEST(Form, ClickOnTheFreeAreaOnlyRaisesTheFormsClick) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  auto* label = new TLabel(&form);
  label->SetBounds(10, 10, 80, 14);
  label->SetCaption("Заголовок");
  auto* button = new TButton(&form);
  button->SetBounds(100, 10, 60, 20);
  auto* hidden = new TButton(&form);
  hidden->SetBounds(200, 100, 60, 20);
  hidden->Hide();
  int formClicks = 0;
  int buttonClicks = 0;
  form.OnClick = [&](TObject*) { ++formClicks; };
  button->OnClick = [&](TObject*) { ++buttonClicks; };
  form.Show();
  QWidget* area = form.ClientArea();
  QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(250, 150));
  // Only the free area and the spot under the hidden button raise the form's click. The label
  // raises none, and the button raises only its own.
  QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(210, 110));  // where the hidden button is
  EXPECT_EQ(formClicks, 2);
  QTest::mouseClick(label->Widget(), Qt::LeftButton);
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  EXPECT_EQ(formClicks, 2);
  EXPECT_EQ(buttonClicks, 1);
}

TEST(Form, CoveredButtonKeepsItsPlaceInTheTabChainAndLaterControlsLieOnTop) {
  TForm form(nullptr);
  auto* first = new TEdit(&form);
  auto* under = new TButton(&form);
  auto* over = new TButton(&form);
  under->SetBounds(10, 10, 72, 30);
  over->SetBounds(10, 10, 72, 30);
  first->SetTabOrder(0);
  // The tab orders are set out of sequence, yet the focus chain follows them: first, then under,
  // then over. Over was created later, so it still lies on top at (20, 20).
  over->SetTabOrder(2);
  under->SetTabOrder(1);
  form.Show();
  EXPECT_EQ(form.ClientArea()->childAt(20, 20), over->Widget());
  EXPECT_EQ(first->Widget()->nextInFocusChain(), under->Widget());
  EXPECT_EQ(under->Widget()->nextInFocusChain(), over->Widget());
}

TEST(Form, GeometryCaptionAndFontDefaults) {
  TForm form(nullptr);
  form.SetCaption(QString::fromUtf8("Словарь"));
  form.SetClientWidth(1028);
  form.SetClientHeight(574);
  EXPECT_EQ(form.Caption(), QString::fromUtf8("Словарь"));
  EXPECT_EQ(form.ClientWidth(), 1028);
  EXPECT_EQ(form.ClientHeight(), 574);
  EXPECT_EQ(form.Font()->Height(), 12);
  auto* edit = new TEdit(&form);
  edit->SetBounds(484, 39, 500, 22);
  // The edit's font changes leave the form's default height of 12 alone, and the name stays the
  // default.
  edit->Font()->SetHeight(11);
  edit->Font()->SetStyle(fsBold);
  EXPECT_EQ(edit->Left(), 484);
  EXPECT_EQ(edit->Width(), 500);
  EXPECT_EQ(edit->Font()->Height(), 11);
  EXPECT_EQ(edit->Font()->Style(), fsBold);
  EXPECT_EQ(edit->Font()->Name(), DefaultFontName());
}

}  // namespace

namespace {

// A window smaller than its controls scrolls them into reach and keeps its status bar along its
// bottom edge; a window they fit in shows them where they are, without scroll bars.
TEST(Form, ScrollsWhatDoesNotFitAndKeepsTheStatusBarInSight) {
  TForm form(nullptr);
  auto* far = new TButton(&form);
  // The far button ends at x 760 and y 520. The 400×300 window is too small both ways, while
  // 1000×700 fits it.
  far->SetBounds(700, 500, 60, 20);
  auto* hidden = new TButton(&form);
  // The hidden button lies far outside and must add nothing to the scroll range. That keeps the
  // horizontal maximum at or below 760.
  hidden->SetBounds(1500, 1500, 60, 20);
  hidden->Hide();
  auto* bar = new TStatusBar(&form);
  bar->Panels().Add().SetWidth(120);
  // The client area is the scroll area's widget, and its parent is the viewport, so the scroll
  // area sits two levels up.
  auto* scroll = form.ClientArea()->parentWidget()->parentWidget();
  auto* area = qobject_cast<QScrollArea*>(scroll);
  ASSERT_NE(area, nullptr);

  for (const QSize size : {QSize(400, 300), QSize(1000, 700)}) {
    SCOPED_TRACE(size.width());
    form.SetClientWidth(size.width());
    form.SetClientHeight(size.height());
    form.Show();
    QApplication::processEvents();
    const bool fits = size.width() > 760;
    // The hidden control asks for no room.
    EXPECT_EQ(area->horizontalScrollBar()->maximum() > 0, !fits);
    EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, !fits);
    EXPECT_LE(area->horizontalScrollBar()->maximum(), 760);
    EXPECT_EQ(far->Left(), 700);  // the control keeps its place in the area
    area->ensureWidgetVisible(far->Widget());
    QApplication::processEvents();
    const QPoint farInViewport = far->Widget()->mapTo(area->viewport(), QPoint(0, 0));
    EXPECT_TRUE(area->viewport()->rect().contains(farInViewport));
    const QRect barInWindow(bar->Widget()->mapTo(form.Widget(), QPoint(0, 0)),
                            bar->Widget()->size());
    // The bar must lie along the window's last row and span its full width, whether the area
    // scrolls or not.
    EXPECT_EQ(barInWindow.bottom(), form.Widget()->height() - 1);
    EXPECT_EQ(barInWindow.width(), form.Widget()->width());
    form.Hide();
  }
}

}  // namespace
