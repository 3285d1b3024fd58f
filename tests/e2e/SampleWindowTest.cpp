// The program's windows on the bundled sample data, driven with mouse events as a reader would:
// reveal the browse controls, pick a letter, step with the navigator, and look at the pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QListView>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include "DictionaryFixture.h"
#include "SampleWindows.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "main_window/MainWindow.h"
#include "support/QtPrinters.h"

namespace {

class SampleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { sample.CreateWindows(true); }

  static void Click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }

  static int RedPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++count;
      }
    return count;
  }

  SampleWindows sample;
  TModalScript& script = sample.script;
};

TEST_F(SampleWindowTest, LetterClickShowsItsFirstEntryWithTheHeadwordInRed) {
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), "Запись: 1");
  EXPECT_FALSE(Form1->RichEdit1->Visible());

  Click(Form1->ClientArea(), QPoint(700, 470));  // the free area
  ASSERT_TRUE(Form1->RichEdit1->Visible());
  ASSERT_TRUE(Form1->DBNavigator1->Visible());

  auto* letters = static_cast<QListView*>(Form1->ListBox1->Widget());
  Click(letters->viewport(), letters->visualRect(letters->model()->index(3, 0)).center());  // Г
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), 3);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM blg ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Запись: 1");
  EXPECT_TRUE(Form1->DBEdit1->Text().startsWith(u'Г'));
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_TRUE(Form1->Edit1->Text().startsWith(u'<'));
  EXPECT_TRUE(script.Messages.empty());

  const QImage shot = Form1->Widget()->grab().toImage();
  const QRect context(Form1->RichEdit1->Widget()->mapTo(Form1->Widget(), QPoint(0, 0)),
                      Form1->RichEdit1->Widget()->size());
  EXPECT_GT(RedPixels(shot, context), 20) << "the headword is not drawn in red";

  const auto buttons = Form1->DBNavigator1->Widget()->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 4);
  Click(buttons[nbNext], buttons[nbNext]->rect().center());
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Запись: 2");
  EXPECT_GT(RedPixels(Form1->Widget()->grab().toImage(), context), 20);
}

// A verse keeps its lines: the line break stored after the headword's line ends that line in the
// context view, and the red run ends with it.
TEST_F(SampleWindowTest, AVerseIsShownLineByLine) {
  Click(Form1->ClientArea(), QPoint(700, 470));
  Form1->ListBox1->SetItemIndex(13);  // О
  Form1->ListBox1->UserSelected();
  Form1->RadioGroup1->SetItemIndex(1);
  script.OnShowModal = [](TForm&) {
    Form2->Edit1->SetText(QStringLiteral("отзовётся"));
    return mrOk;
  };
  Form1->Button2->Pressed();
  ASSERT_TRUE(script.Messages.empty());
  ASSERT_TRUE(Form1->ADODataSet1->FieldByName("Context")->AsString().contains(u'\n'));

  QTextDocument* view = Form1->RichEdit1->Document();
  ASSERT_GE(view->blockCount(), 2);
  EXPECT_EQ(view->begin().text(), QStringLiteral("Эхо дальнее отзовётся,"));
  EXPECT_TRUE(view->begin().next().text().startsWith(QStringLiteral("Ель ")));
  const auto runs = ColourRuns(Form1->RichEdit1);
  ASSERT_GE(runs.size(), 3u);
  EXPECT_EQ(runs[1], (ColourRun{"отзовётся", kRed}));
  EXPECT_TRUE(runs[2].text.startsWith(",\nЕль ")) << runs[2].text.toStdString();
}

// The reference-lists window has no caption, and its title bar stays empty: the window system
// would otherwise title it after the program.
TEST_F(SampleWindowTest, TheReferenceWindowsTitleBarIsEmpty) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "the title bar is the window system's";
  Form3->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3->Widget()));
  QProcess name;
  name.start(QStringLiteral("xdotool"),
             {QStringLiteral("getwindowname"), QString::number(Form3->Widget()->winId())});
  ASSERT_TRUE(name.waitForFinished(10000));
  EXPECT_EQ(QString::fromUtf8(name.readAllStandardOutput()).trimmed(), QString());
  EXPECT_EQ(name.exitCode(), 0);
  Form3->SetVisible(false);
}

}  // namespace
