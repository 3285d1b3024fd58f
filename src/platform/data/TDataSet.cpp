#include "platform/data/TDataSet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "platform/data/store/DatabaseError.h"
#include "platform/rtl/SysUtils.h"

namespace {

// A selection of at least this many rows is freed on a thread of its own.
constexpr size_t kRowsFreedAside = 4096;
// Freeing fewer rows than this is over early in the step that closed them (9,232 rows take 2 to 7
// ms, while the step's fetch reads its first rows on one thread); freeing more lasts through it.
constexpr size_t kRowsHeldForTheStep = 32768;

// Below every priority the toolkit posts its events with: such an event is delivered after every
// other event posted before it or with it, the repaint of the step that posted it among them.
constexpr int kAfterEveryOtherEvent = std::numeric_limits<int>::min();

// A held selection waits for the step to be shown only while the step's new selection can hold
// no more than this share of its rows.
constexpr size_t kHeldRowsShare = 8;

}  // namespace

// Tells its data set that the step which closed a large selection has been shown.
class TDataSet::StepShown final : public QObject {
 public:
  explicit StepShown(TDataSet* dataSet) : dataSet_(dataSet) {}
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    dataSet_->FreeHeld();
    return true;
  }

 private:
  TDataSet* dataSet_;
};

TDataSet::TDataSet() = default;
TDataSet::~TDataSet() {
  const auto observers = observers_;
  for (TDataSetObserver* observer : observers) observer->DataSetDestroyed();
  // A pending event goes with its receiver; the rows still held go the way of any others.
  stepShown_.reset();
  FreeHeld();
  // The end of `freeing_` waits for the rows of the large selections closed to be freed.
}

// Freeing a large selection's rows (a string or two and a block for each) takes long enough to
// hold up the step that replaced it; nothing else refers to them, so another thread frees them.
// Those of a very large selection (the whole fiction table: 50 to 100 ms of processor time, more
// than a letter click takes) are not freed beside a short step, though: that thread would contend
// with the step's own threads for the cores and the allocator all along (the first letter click,
// which replaces the start-up's selection, cost 1.2 to 1.4 times a later one). Where a message loop
// runs on this thread, they are held until it has delivered every event posted so far (the step's
// repaint included), and are freed then, unless the step goes on to fetch a selection that can hold
// more than an eighth of their number, or one the store cannot bound (NewRowsAtMost): that step
// needs memory on their scale, and they are freed beside it; where no loop runs (before the
// program's loop starts, or in a program without one), they are freed at once. Only the selection
// closed last is held: an earlier one still held is freed when another is closed. A freeing still
// under way is not waited for; those that have ended are joined here. Anything that fails here
// frees the rows on this thread, as a small selection's are.
void TDataSet::Discard(QueryResult rows) noexcept {
  if (rows.rows.size() < kRowsFreedAside) return;
  FreeHeld();
  held_ = std::move(rows);
  try {
    if (held_.rows.size() >= kRowsHeldForTheStep && QThread::currentThread()->loopLevel() > 0) {
      if (!stepShown_) stepShown_ = std::make_unique<StepShown>(this);
      QCoreApplication::postEvent(stepShown_.get(), new QEvent(QEvent::User),
                                  kAfterEveryOtherEvent);
      return;
    }
  } catch (...) {
  }
  FreeHeld();
}

void TDataSet::NewRowsAtMost(size_t most) noexcept {
  if (!held_.rows.empty() && most > held_.rows.size() / kHeldRowsShare) FreeHeld();
}

void TDataSet::FreeHeld() noexcept {
  if (held_.rows.empty()) return;
  QueryResult rows = std::exchange(held_, QueryResult());
  try {
    std::erase_if(freeing_, [](const WorkThread& freeing) { return freeing.Finished(); });
    // The work holds the rows; they go on its thread as the work ends.
    freeing_.emplace_back([old = std::move(rows)] {});
  } catch (...) {
  }
}

EDatabaseError TDataSet::Error(const QString& text) const {
  return EDatabaseError(name_.isEmpty() ? text : name_ + QStringLiteral(": ") + text);
}

void TDataSet::CheckActive() const {
  if (!Active()) throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckInactive() const {
  if (Active()) throw Error(QStringLiteral("Cannot perform this operation on an open dataset"));
}

// A move posts a pending edit, or drops it when nothing was typed.
void TDataSet::CheckBrowseMode() {
  if (state_ != dsEdit) return;
  if (modified_)
    Post();
  else
    Cancel();
}

// Typed values leave only through the save step, which writes them or asks the reader first: a
// close or a refilter that would drop them, or write them unasked, is a step that went past it.
void TDataSet::CheckNoTypedEdit(const QString& what) const {
  if (state_ != dsEdit || !modified_) return;
  const QString text =
      what + QStringLiteral(
                 ": в текущей записи есть несохранённое изменение, которое было бы "
                 "потеряно или записано без вопроса. Изменение осталось в поле.");
  if (OnPendingEditRefusal) OnPendingEditRefusal(text);
  throw EDatabaseError(text);
}

void TDataSet::Open() {
  if (Active()) return;
  QueryResult fetched = Fetch();
  std::vector<size_t> view;
  if (filtered_ && !filter_.isEmpty()) {
    const RecordFilter filter(filter_, fetched.columns);
    for (size_t i = 0; i < fetched.rows.size(); ++i)
      if (filter.Matches(fetched.rows[i])) view.push_back(i);
  } else {
    view.resize(fetched.rows.size());
    std::iota(view.begin(), view.end(), 0);
  }
  rows_ = std::move(fetched);
  // Field objects survive a reopen on the same columns, so a caller may keep them.
  const auto& columns = rows_.columns;
  const bool sameFields =
      fields_.size() == static_cast<size_t>(columns.size()) &&
      std::equal(fields_.begin(), fields_.end(), columns.begin(),
                 [](const auto& field, const QString& name) { return field->FieldName() == name; });
  if (!sameFields) {
    fields_.clear();
    for (int i = 0; i < columns.size(); ++i)
      fields_.push_back(std::make_unique<TField>(this, i, columns[i]));
  }
  state_ = dsBrowse;
  view_ = std::move(view);
  current_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  Notify();
  if (AfterOpen) AfterOpen(this);
  if (!view_.empty() && AfterScroll) AfterScroll(this);
}

void TDataSet::Close() {
  if (!Active()) return;
  CheckNoTypedEdit(QStringLiteral("Выборку нельзя закрыть"));
  editBuffer_.reset();
  state_ = dsInactive;
  Discard(std::exchange(rows_, QueryResult()));
  view_.clear();
  current_ = -1;
  bof_ = eof_ = true;
  Notify();
}

void TDataSet::First() {
  CheckActive();
  CheckBrowseMode();
  current_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  Scrolled();
}

void TDataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  current_ = static_cast<int>(view_.size()) - 1;
  eof_ = true;
  bof_ = view_.empty();
  Scrolled();
}

void TDataSet::Next() {
  CheckActive();
  CheckBrowseMode();
  if (eof_) return;
  bof_ = false;
  if (current_ + 1 < static_cast<int>(view_.size()))
    ++current_;
  else
    eof_ = true;
  Scrolled();
}

void TDataSet::Prior() {
  CheckActive();
  CheckBrowseMode();
  if (bof_) return;
  eof_ = false;
  if (current_ > 0)
    --current_;
  else
    bof_ = true;
  Scrolled();
}

int TDataSet::RecNo() const {
  CheckActive();
  if (state_ == dsInsert || current_ < 0) return -1;
  return current_ + 1;
}

void TDataSet::SetRecNo(int recNo) {
  CheckActive();
  if (recNo == RecNo()) return;
  if (recNo < 1 || recNo > static_cast<int>(view_.size()))
    throw Error(QStringLiteral("Record number %1 is out of range: the selection holds %2 "
                               "record(s)")
                    .arg(recNo)
                    .arg(view_.size()));
  CheckBrowseMode();
  current_ = recNo - 1;
  bof_ = eof_ = false;
  Scrolled();
}

int TDataSet::RecordCount() const {
  CheckActive();
  return static_cast<int>(view_.size());
}

TField* TDataSet::Fields(int index) const {
  // A closed data set has no fields to give by position (the kept objects are for a reopen).
  if (!Active() || index < 0 || index >= FieldCount())
    throw EListError(ListIndexOutOfBoundsText(index));
  return fields_[index].get();
}

TField* TDataSet::FindField(const QString& name) const {
  for (const auto& field : fields_)
    if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0) return field.get();
  return nullptr;
}

TField* TDataSet::FieldByName(const QString& name) const {
  TField* field = FindField(name);
  if (!field) throw Error(QStringLiteral("Field '%1' not found").arg(name));
  return field;
}

std::vector<size_t> TDataSet::FilteredView(const QString& filter) const {
  std::vector<size_t> view;
  if (filter.isEmpty()) {
    view.resize(rows_.rows.size());
    std::iota(view.begin(), view.end(), 0);
    return view;
  }
  const RecordFilter compiled(filter, rows_.columns);
  for (size_t i = 0; i < rows_.rows.size(); ++i)
    if (compiled.Matches(rows_.rows[i])) view.push_back(i);
  return view;
}

void TDataSet::SetFilter(const QString& filter) {
  if (filter == filter_) return;
  if (!Active() || !filtered_) {
    filter_ = filter;
    return;
  }
  CheckNoTypedEdit(QStringLiteral("Фильтр выборки нельзя изменить"));
  std::vector<size_t> view = FilteredView(filter);
  CheckBrowseMode();
  filter_ = filter;
  ApplyView(std::move(view));
}

void TDataSet::SetFiltered(bool filtered) {
  if (filtered == filtered_) return;
  if (!Active()) {
    filtered_ = filtered;
    return;
  }
  CheckNoTypedEdit(QStringLiteral("Фильтр выборки нельзя изменить"));
  std::vector<size_t> view = FilteredView(filtered ? filter_ : QString());
  CheckBrowseMode();
  filtered_ = filtered;
  ApplyView(std::move(view));
}

void TDataSet::ApplyView(std::vector<size_t> view) {
  view_ = std::move(view);
  current_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  Scrolled();
}

void TDataSet::SetDisplayLabel(const QString& fieldName, const QString& label) {
  displayLabels_.insert(fieldName.toLower(), label);
}

QString TDataSet::DisplayLabel(const QString& fieldName) const {
  return displayLabels_.value(fieldName.toLower(), fieldName);
}

bool TDataSet::CanModify() const {
  return Active() && CanWrite(rows_);
}

void TDataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit) return;
  if (!CanWrite(rows_)) throw Error(QStringLiteral("Cannot modify a read-only dataset"));
  if (current_ < 0) throw Error(QStringLiteral("Cannot edit: there is no current record"));
  editBuffer_ = rows_.rows[view_[current_]].Values();
  modified_ = false;
  state_ = dsEdit;
  Notify();
}

// A typed text becomes a value of its column's type, as a field of that type takes it: an integer
// column takes a 32-bit whole number written in decimal (a reader who types "x10" means no
// hexadecimal 16), and an empty text clears a number. A text that does not convert, or an empty
// value in a column that requires one, is refused and nothing is written; the refusal tells the
// reader which text the field cannot take.
QVariant TDataSet::StoredValue(int column, const QVariant& value, bool several) const {
  const ColumnInfo info = static_cast<size_t>(column) < rows_.columnInfo.size()
                              ? rows_.columnInfo[column]
                              : ColumnInfo{};
  // With values typed into several fields, the refusal names the one it is about.
  const QString label = DisplayLabel(rows_.columns[column]);
  const QString inField =
      several ? QStringLiteral("в поле «%1»").arg(label) : QStringLiteral("в этом поле");
  QVariant stored = value;
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString();
    const bool number = info.type == ColumnType::Integer || info.type == ColumnType::Real;
    if (number && text.isEmpty()) {
      stored = QVariant();
    } else if (info.type == ColumnType::Integer) {
      try {
        stored = static_cast<qint64>(DecimalStrToInt(text));
      } catch (const EConvertError&) {
        throw EConvertError(
            QStringLiteral("Запись не сохранена: «%1» — не целое число от -2147483648 до "
                           "2147483647, а %2 могут быть только такие числа.")
                .arg(text, inField));
      }
    } else if (info.type == ColumnType::Real) {
      bool ok = false;
      const double real = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(real))
        throw EConvertError(
            QStringLiteral("Запись не сохранена: «%1» — не число, а %2 могут быть только числа.")
                .arg(text, inField));
      stored = real;
    }
  }
  if (info.required && (stored.isNull() || stored.toString().isEmpty()))
    throw EDatabaseError(
        QStringLiteral("Запись не сохранена: %1, которое вы очистили, должно быть заполнено.")
            .arg(several ? QStringLiteral("поле «%1»").arg(label) : QStringLiteral("поле")));
  return stored;
}

void TDataSet::Post() {
  if (state_ != dsEdit) return;
  const size_t row = view_[current_];
  if (modified_) {
    QStringList columns;
    QVariantList values;
    std::vector<int> typed;
    for (int c = 0; c < rows_.columns.size(); ++c)
      if ((*editBuffer_)[c] != rows_.rows[row][c]) typed.push_back(c);
    for (const int c : typed) {
      columns.append(rows_.columns[c]);
      values.append(StoredValue(c, (*editBuffer_)[c], typed.size() > 1));
    }
    if (!columns.isEmpty()) {
      Row stored;
      try {
        stored = Write(rows_, row, columns, values);
      } catch (const ERecordChanged& changed) {
        TakeNewerRecord(row, changed.Stored());
        throw;
      }
      rows_.rows[row] =
          stored.size() == rows_.columns.size() ? std::move(stored) : Row(*editBuffer_);
    }
  }
  editBuffer_.reset();
  modified_ = false;
  state_ = dsBrowse;
  Notify();
}

// The record as stored now becomes the one the edit started from: the fields the reader left
// show the newer values, the changed ones keep the reader's text, and the next save writes them
// over the newer ones knowingly.
void TDataSet::TakeNewerRecord(size_t row, const Row& stored) {
  if (stored.size() != rows_.columns.size()) return;
  for (int c = 0; c < stored.size(); ++c)
    if ((*editBuffer_)[c] == rows_.rows[row][c]) (*editBuffer_)[c] = stored[c];
  rows_.rows[row] = stored;
  Notify();
}

void TDataSet::Cancel() {
  if (state_ != dsEdit) return;
  editBuffer_.reset();
  modified_ = false;
  state_ = dsBrowse;
  Notify();
}

void TDataSet::UpdateBatch() {
  CheckActive();
  Post();
}

QVariant TDataSet::CurrentValue(int column) const {
  if (!Active() || current_ < 0 || column < 0 || column >= rows_.columns.size()) return {};
  return editBuffer_ ? (*editBuffer_)[column] : rows_.rows[view_[current_]][column];
}

QVariant TDataSet::OldValue(int column) const {
  if (!Active() || current_ < 0 || column < 0 || column >= rows_.columns.size()) return {};
  return rows_.rows[view_[current_]][column];
}

void TDataSet::SetCurrentValue(int column, const QVariant& value) {
  if (state_ != dsEdit) throw Error(QStringLiteral("Dataset not in edit or insert mode"));
  if ((*editBuffer_)[column] == value) return;
  (*editBuffer_)[column] = value;
  modified_ = true;
  Notify();
}

void TDataSet::AddObserver(TDataSetObserver* observer) {
  observers_.push_back(observer);
}

void TDataSet::RemoveObserver(TDataSetObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TDataSet::Scrolled() {
  Notify();
  if (AfterScroll) AfterScroll(this);
}

void TDataSet::EnableControls() {
  if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) Notify();
}

void TDataSet::Notify() {
  if (controlsDisabled_ > 0) return;
  const auto observers = observers_;
  for (TDataSetObserver* observer : observers) observer->DataSetChanged();
}
