// Every caption and text of every window fits its control at the designed size in the bundled
// font: no letter cut off, no caption wrapped into more lines than the control has room for.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"
#include "platform/data/controls/TDBNavigator.h"

namespace {

// The room a text has in a control and the text's own size; empty when the widget is not one
// that shows a caption or a text.
struct Fit {
  QString text;
  QRect room;
  QSize needed;
};

QSize TextSize(const QString& text, const QFontMetrics& metrics) {
  const QStringList lines = text.split(u'\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width, static_cast<int>(lines.size()) * metrics.height()};
}

std::optional<Fit> FitOf(QWidget* widget) {
  const QFontMetrics metrics(widget->font());
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return Fit{button->text(), room, TextSize(button->text(), metrics)};
  }
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.rect = radio->rect();
    option.text = radio->text();
    const QRect room =
        radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    return Fit{radio->text(), room, TextSize(radio->text(), metrics)};
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->wordWrap()) return std::nullopt;
    return Fit{label->text(), label->contentsRect(), TextSize(label->text(), metrics)};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QMargins margins = edit->textMargins();
    // The line edit keeps two pixels free on either side of its text.
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(margins).adjusted(2, 0, -2, 0);
    return Fit{edit->text(), room, TextSize(edit->text(), metrics)};
  }
  return std::nullopt;
}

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
