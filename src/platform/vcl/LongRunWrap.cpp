#include "platform/vcl/LongRunWrap.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <utility>

namespace {

bool IsBlank(QChar c) {
  return c.isSpace() && c != QChar::Nbsp && c != u'\u2007' && c != u'\u202F';
}

// Whether the blocks from `first` up to and including `last` (all to the end when invalid) hold a
// long run; a run never crosses a block.
bool BlocksHoldLongRun(QTextBlock first, const QTextBlock& last) {
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    if (block.length() > kLongestWrappedRun && HoldsLongRun(block.text())) return true;
    if (block == last) break;
  }
  return false;
}

}  // namespace

bool HoldsLongRun(QStringView text) {
  qsizetype run = 0;
  for (QChar c : text) {
    run = IsBlank(c) ? 0 : run + 1;
    if (run > kLongestWrappedRun) return true;
  }
  return false;
}

QTextOption::WrapMode WrapModeFor(bool holdsLongRun) {
  return holdsLongRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

LongRunWrap::LongRunWrap(QTextDocument* document, QObject* owner,
                         std::function<void(QTextOption::WrapMode)> setWrapMode)
    : QObject(owner), document_(document), setWrapMode_(std::move(setWrapMode)) {
  connect(document, &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { Changed(position, added); });
  anywhere_ = BlocksHoldLongRun(document->firstBlock(), QTextBlock());
  setWrapMode_(WrapModeFor(anywhere_));
}

void LongRunWrap::Replace(QStringView text, const std::function<void()>& replace) {
  const QScopedValueRollback<bool> replacing(replacing_, true);
  document_->clear();
  SetAnywhere(HoldsLongRun(text));
  replace();
}

// The mode is set before the toolkit lays the changed text out. A change can only make a long run
// in the blocks it touched, but it can end the last one anywhere: while the text holds one, all of
// it is looked at again.
void LongRunWrap::Changed(int position, int added) {
  if (replacing_) return;
  SetAnywhere(anywhere_ ? BlocksHoldLongRun(document_->firstBlock(), QTextBlock())
                        : BlocksHoldLongRun(document_->findBlock(position),
                                            document_->findBlock(position + added)));
}

void LongRunWrap::SetAnywhere(bool anywhere) {
  if (anywhere == anywhere_) return;
  anywhere_ = anywhere;
  setWrapMode_(WrapModeFor(anywhere_));
}
