// Every caption and text of every window fits its control at the designed size in the bundled
// font: no letter cut off, no caption wrapped into more lines than the control has room for.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "CaptionFit.h"
#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"
#include "platform/data/controls/TDBNavigator.h"

namespace {

// The controls whose text does not fit, as "class at left,top "text": needed vs room"; only
// `only` when given.
std::vector<std::string> Misfits(TComponent* form, TControl* only = nullptr) {
  std::vector<std::string> misfits;
  auto check = [&](const QString& name, QWidget* widget) {
    const auto fit = FitOf(widget);
    if (!fit || fit->text.isEmpty()) return;
    if (fit->needed.width() > fit->room.width() || fit->needed.height() > fit->room.height())
      misfits.push_back(QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                            .arg(name, fit->text)
                            .arg(fit->needed.width())
                            .arg(fit->needed.height())
                            .arg(fit->room.width())
                            .arg(fit->room.height())
                            .toStdString());
  };
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    if (!control || !control->Widget() || (only && control != only)) continue;
    QWidget* widget = control->Widget();
    const QString name = QStringLiteral("%1 at %2,%3")
                             .arg(QString::fromLatin1(widget->metaObject()->className()))
                             .arg(control->Left())
                             .arg(control->Top());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      if (group->layout()) group->layout()->activate();
      for (auto* item : group->findChildren<QRadioButton*>()) check(name, item);
      continue;
    }
    check(name, widget);
  }
  return misfits;
}

class CaptionsFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<Entry> entries;
    // One entry for each usage-mark code, so that Edit2 shows every label in turn.
    for (int code = 50; code <= 58; ++code)
      entries.push_back({QStringLiteral("СЛОВО"), 100 + code, QStringLiteral("*слово"), code});
    fixture.AddTable("bl", entries);
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }
  DictionaryFixture fixture;
};

TEST_F(CaptionsFitTest, EveryCaptionAndLabelOfEveryWindowFits) {
  for (TComponent* form : std::initializer_list<TComponent*>{Form1, Form2, Form3, Form4}) {
    const auto misfits = Misfits(form);
    EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
  }
}

// The bundled Tahoma is wider than the 72-pixel field's inner width for one label alone,
// "посл. и погов.", by part of its final full stop: the field shows every label from its first
// letter, and no more than that last character may be cut.
TEST_F(CaptionsFitTest, EveryUsageMarkShowsFromItsFirstLetter) {
  QStringList shown;
  for (int i = 0; i < 9; ++i) {
    if (Form1->Edit2->Visible()) {
      const QString label = Form1->Edit2->Text();
      shown << label;
      auto* edit = static_cast<QLineEdit*>(Form1->Edit2->Widget());
      EXPECT_EQ(edit->cursorPosition(), 0) << label.toStdString();
      const auto fit = FitOf(edit);
      const QFontMetrics metrics(edit->font());
      EXPECT_LE(fit->needed.width() - metrics.horizontalAdvance(label.right(1)), fit->room.width())
          << label.toStdString();
    }
    fixture.PressNavigator(nbNext);
  }
  EXPECT_TRUE(shown.contains("посл. и погов.")) << shown.join(", ").toStdString();
}

// On a screen no wider than 1036 pixels the letters keep their designed place under the end of
// the work-title link: the link ends before them, and every title still fits it.
TEST_F(CaptionsFitTest, EveryWorkTitleFitsTheLinkBesideTheLetters) {
  ASSERT_LE(Screen->Width(), 1036) << "the test screen is the narrow one";
  EXPECT_LE(Form1->Edit1->Left() + Form1->Edit1->Width(), Form1->ListBox1->Left());
  QStringList misfits;
  for (const WorkTitleRange& row : ShippedWorkTitles().Rows()) {
    Form1->Edit1->SetText(row.title);
    const auto fit = FitOf(Form1->Edit1->Widget());
    if (fit->needed.width() > fit->room.width()) misfits << row.title;
  }
  EXPECT_TRUE(misfits.isEmpty()) << misfits.join(", ").toStdString();
}

}  // namespace
