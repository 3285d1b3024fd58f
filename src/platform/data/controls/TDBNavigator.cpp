/*
 * Builds a row of four tool buttons and keeps them in step with a data source: the navigator
 * registers itself as that source's link, and each data change sets every button's enabled state
 * from RuleAllows. A click goes through UserEvent to BtnClick, which asks BeforeAction, moves the
 * data set and raises OnClick. The link is dropped when the source is replaced or the navigator is
 * destroyed, and forgotten without removal when the source itself is destroyed.
 */
#include "platform/data/controls/TDBNavigator.h"

#include <QHBoxLayout>
#include <QToolButton>

TDBNavigator::TDBNavigator(TComponent* owner) : TCustomControl(owner) {
  auto* layout = new QHBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Glyph order matches the TNavigateBtn values 0 to 3, so the loop index doubles as the button's
  // enum value.
  const char* glyphs[] = {"|◀", "◀", "▶", "▶|"};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QToolButton(Widget());
    button->setText(QString::fromUtf8(glyphs[i]));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFocusPolicy(Qt::NoFocus);
    const auto which = static_cast<TNavigateBtn>(i);
    QObject::connect(button, &QToolButton::clicked, button,
                     [this, which] { UserEvent([this, which] { BtnClick(which); }); });
    layout->addWidget(button);
    buttons_[i] = button;
  }
  DataChanged();
}

TDBNavigator::~TDBNavigator() {
  if (source_) source_->RemoveLink(this);
}

void TDBNavigator::SetDataSource(TDataSource* source) {
  // Setting the same source again is a no-op, so the link is never removed and re-added
  // needlessly.
  if (source == source_) return;
  if (source_) source_->RemoveLink(this);
  source_ = source;
  if (source_) source_->AddLink(this);
  DataChanged();
}

void TDBNavigator::SetHints(const QStringList& hints) {
  for (int i = 0; i < 4 && i < hints.size(); ++i) buttons_[i]->setToolTip(hints[i]);
}

bool TDBNavigator::RuleAllows(TNavigateBtn button) const {
  const TDataSet* dataSet = source_ ? source_->DataSet() : nullptr;
  if (!dataSet || !dataSet->Active()) return false;
  // First and Prior go off while Bof() is true; Next and Last go off while Eof() is true; a closed
  // or missing data set disables all four.
  return button == nbFirst || button == nbPrior ? !dataSet->Bof() : !dataSet->Eof();
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const {
  return Enabled() && RuleAllows(button);
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
  // A false answer ends the press with no move and no OnClick.
  if (BeforeAction && !BeforeAction(this, button)) return;
  TDataSet* dataSet = source_ ? source_->DataSet() : nullptr;
  // Without a data set nothing moves, but OnClick is still raised.
  if (dataSet) {
    switch (button) {
      case nbFirst:
        dataSet->First();
        break;
      case nbPrior:
        dataSet->Prior();
        break;
      case nbNext:
        dataSet->Next();
        break;
      case nbLast:
        dataSet->Last();
        break;
    }
  }
  if (OnClick) OnClick(this, button);
}

// Each button's own enabled state follows the rule; disabling the navigator's widget disables
// all four with it.
void TDBNavigator::DataChanged() {
  for (int i = 0; i < 4; ++i) buttons_[i]->setEnabled(RuleAllows(static_cast<TNavigateBtn>(i)));
}

void TDBNavigator::DataSourceDestroyed() {
  // The source is going away, so the pointer is cleared without RemoveLink, and every button turns
  // off.
  source_ = nullptr;
  DataChanged();
}
