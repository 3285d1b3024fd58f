// The record navigator: First, Prior, Next and Last buttons. A press asks BeforeAction, moves the
// data set, then raises OnClick with the button. First and Prior are enabled only while the
// navigator is enabled and the data set is open and not at its beginning; Next and Last only while
// it is enabled, open and not at its end.
#pragma once

#include <QStringList>
#include <array>
#include <functional>

#include "platform/data/TDataSource.h"
#include "platform/vcl/TControl.h"

class QToolButton;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast };

using TNavClickEvent = std::function<void(TObject* Sender, TNavigateBtn Button)>;
// Returns whether the button's move may go on.
using TNavBeforeActionEvent = std::function<bool(TObject* Sender, TNavigateBtn Button)>;

class TDBNavigator : public TCustomControl, private TDataLink {
 public:
  explicit TDBNavigator(TComponent* owner);
  ~TDBNavigator() override;

  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* source);
  // Tooltips of the four buttons, in button order.
  void SetHints(const QStringList& hints);

  bool ButtonEnabled(TNavigateBtn button) const;
  // Asks BeforeAction, performs the button's move, then raises OnClick; an error of the move
  // goes to the caller.
  void BtnClick(TNavigateBtn button);

  // Before a button's move, while the data set still stands where it was (with a pending edit,
  // which the move would post): false ends the press there, with no move and no OnClick.
  TNavBeforeActionEvent BeforeAction;
  // After a button's move (this hides TControl's OnClick, which has no button).
  TNavClickEvent OnClick;

 private:
  void DataChanged() override;
  void DataSourceDestroyed() override;
  bool RuleAllows(TNavigateBtn button) const;

  TDataSource* source_ = nullptr;
  std::array<QToolButton*, 4> buttons_{};
};
