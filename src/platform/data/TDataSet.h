// A data set: a static, fully fetched snapshot of rows with a current record, a client-side
// filter and an edit of the current record. RecNo counts 1-based within the filtered view and is
// -1 when the view is empty. AfterScroll is raised inside the operation that moved the record:
// an open with rows, First and Last, Next and Prior unless already at the end or beginning, an
// assignment of another RecNo, and an effective change of Filter or Filtered on an open set.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/RecordFilter.h"
#include "platform/data/TField.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/QueryResult.h"
#include "platform/data/store/WorkThread.h"

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TDataSet;
using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;

// Told whenever the data set opens, closes, moves, changes state or changes a value.
class TDataSetObserver {
 public:
  virtual ~TDataSetObserver() = default;
  virtual void DataSetChanged() = 0;
  // The data set is being destroyed: forget it.
  virtual void DataSetDestroyed() = 0;
};

class TDataSet {
 public:
  TDataSet();
  virtual ~TDataSet();
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  // The component's name, put before the text of the errors the data set raises
  // ("ADODataSet1: Cannot perform this operation on a closed dataset").
  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }

  void Open();
  // Keeps Filter and Filtered. An edit pending with nothing typed goes; one with typed values is
  // never dropped unasked: the close is refused (EDatabaseError, see OnPendingEditRefusal) and the
  // data set stays open in the edit. Raises nothing else.
  void Close();
  bool Active() const { return state_ != dsInactive; }
  TDataSetState State() const { return state_; }

  void First();
  void Prior();
  void Next();
  void Last();
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  bool IsEmpty() const { return view_.empty(); }
  int RecNo() const;
  void SetRecNo(int recNo);
  int RecordCount() const;

  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // Raises EListError "List index out of bounds (%d)" outside the columns and on a closed set.
  TField* Fields(int index) const;
  // Raises EDatabaseError "Field 'Name' not found" for an unknown name.
  TField* FieldByName(const QString& name) const;
  TField* FindField(const QString& name) const;

  // A change of the view of an open set with typed values pending is refused as Close is: the
  // edit is neither written nor dropped unasked.
  const QString& Filter() const { return filter_; }
  void SetFilter(const QString& filter);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool filtered);

  // Told the error's text whenever a close or a refilter is refused for a pending edit, before the
  // error is raised: a step has gone past the save of the edit, which an event guard may then
  // report as a mere message. The tests make it a failure.
  static inline std::function<void(const QString& text)> OnPendingEditRefusal;

  // True when the current selection can be written back to its database.
  bool CanModify() const;
  void Edit();
  // Writes the edit. Typed text is converted to each column's declared type first; a text that
  // does not convert raises EConvertError, an empty value in a required column EDatabaseError,
  // and the record then stays in edit with its stored values untouched. A record changed in the
  // database since it was read is not written (ERecordChanged): the edit stays, over the record
  // as it is stored now, and the next Post writes it. A row that holds another record now (see
  // IdentityFields) is never written: the save is refused on every try, and the edit stays over
  // the record as read.
  void Post();
  void Cancel();
  // Writes a pending edit of the current record.
  void UpdateBatch();

  // The columns that say which record a row holds, as against what the record says, and their
  // name in a refusal; no columns by default. A save finds its row holding another record when
  // the row as stored differs from the row as read in one of them.
  const RecordIdentity& IdentityFields() const { return identity_; }
  void SetIdentityFields(const RecordIdentity& identity) { identity_ = identity; }

  // The reader's name of a column (matched without regard to case), which its field's
  // DisplayLabel gives and which a refusal of a text typed into it names when values were typed
  // into more than one field; the column's own name when none is set. Kept over every open.
  void SetDisplayLabel(const QString& fieldName, const QString& label);
  QString DisplayLabel(const QString& fieldName) const;

  TDataSetNotifyEvent AfterScroll;
  // Raised by every successful Open, an empty one included, before its AfterScroll.
  TDataSetNotifyEvent AfterOpen;

  // While disabled (calls nest) the data-aware controls are not told of moves and changes; the
  // last EnableControls tells them once. AfterScroll is raised as usual.
  void DisableControls() { ++controlsDisabled_; }
  void EnableControls();
  bool ControlsDisabled() const { return controlsDisabled_ > 0; }

  void AddObserver(TDataSetObserver* observer);
  void RemoveObserver(TDataSetObserver* observer);

  // The value of a column in the current record or its edit buffer; null without a record.
  QVariant CurrentValue(int column) const;
  // The value of a column in the current record as stored, under an edit too; null without a
  // record.
  QVariant OldValue(int column) const;
  void SetCurrentValue(int column, const QVariant& value);

 protected:
  // Fetches the rows of the selection; raises on failure. May tell NewRowsAtMost before it reads.
  virtual QueryResult Fetch() = 0;
  // The most rows the selection about to be fetched can hold. The selection closed last, held
  // until the step that closed it has been shown, waits on only when the new one has at most an
  // eighth of its rows; otherwise it is freed beside the fetch, whose rows may then need memory on
  // the scale of its own and can take its memory as it is freed.
  void NewRowsAtMost(size_t most) noexcept;
  // Whether the fetched rows can be written back.
  virtual bool CanWrite(const QueryResult& rows) const = 0;
  // Writes the changed columns of one fetched row and returns the row as stored; raises
  // ERecordChanged when the row is no longer as fetched.
  virtual Row Write(const QueryResult& rows, size_t row, const QStringList& columns,
                    const QVariantList& values) = 0;
  void CheckInactive() const;
  EDatabaseError Error(const QString& text) const;

 private:
  void CheckActive() const;
  void CheckBrowseMode();
  // Refuses a close or a refilter (`what`, the start of the error's text) while typed values are
  // pending: it would drop them, or write them, unasked.
  void CheckNoTypedEdit(const QString& what) const;
  std::vector<size_t> FilteredView(const QString& filter) const;
  // `several`: values were typed into more than one column, so a refusal names the column's field.
  QVariant StoredValue(int column, const QVariant& value, bool several) const;
  void TakeNewerRecord(size_t row, const Row& stored);
  void ApplyView(std::vector<size_t> view);
  void Scrolled();
  void Notify();
  void Discard(QueryResult rows) noexcept;
  // Frees the rows held since the last large selection closed, if any, as Discard frees others.
  void FreeHeld() noexcept;

  QString name_;
  TDataSetState state_ = dsInactive;
  QueryResult rows_;
  std::vector<size_t> view_;
  int current_ = -1;  // index into view_
  bool bof_ = true;
  bool eof_ = true;
  std::vector<std::unique_ptr<TField>> fields_;
  QString filter_;
  bool filtered_ = false;
  std::optional<QVariantList> editBuffer_;
  bool modified_ = false;
  RecordIdentity identity_;
  QHash<QString, QString> displayLabels_;  // by the column's name in lower case
  std::vector<TDataSetObserver*> observers_;
  int controlsDisabled_ = 0;
  // Free the rows of the large selections closed; its end waits for them.
  std::vector<WorkThread> freeing_;
  // The large selection closed last, held until the step that closed it has been shown, and the
  // receiver of the event that says so.
  class StepShown;
  QueryResult held_;
  std::unique_ptr<StepShown> stepShown_;
};
