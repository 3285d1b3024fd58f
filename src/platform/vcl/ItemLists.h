// TStrings views of the items of Qt's list views and combo boxes.
#pragma once

#include <QPointer>

#include "platform/rtl/TStrings.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QListView>
#include <QStringList>

// A list of texts as a model of one column: each text shows as it stands, selectable and enabled,
// not editable. Changes come through the items below and tell the views as they happen.
class TextListModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const QStringList& Lines() const { return lines_; }
  void Set(int row, const QString& text);
  void Insert(int row, const QString& text);
  // Appends the lines at once; into an empty list they are shared with the caller, not copied.
  void Append(const QStringList& lines);
  void Remove(int row);
  void Clear();

 private:
  QStringList lines_;
};

// The items of a list view, held by a model of their own that the view reads as it draws: an item
// costs its text and nothing more, so that a list of tens of thousands of items is cheap. The
// view takes the model at construction and owns it.
class TListViewItems : public TStrings {
 public:
  explicit TListViewItems(QListView* view);
  int Count() const override;
  QString Strings(int index) const override;
  void SetStrings(int index, const QString& text) override;
  void Insert(int index, const QString& text) override;
  // One insertion for all the lines.
  void AddStrings(const QStringList& lines) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  QPointer<TextListModel> model_;
};

class TComboBoxItems : public TStrings {
 public:
  explicit TComboBoxItems(QComboBox* box) : box_(box) {}
  int Count() const override;
  QString Strings(int index) const override;
  void SetStrings(int index, const QString& text) override;
  void Insert(int index, const QString& text) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  QPointer<QComboBox> box_;
};
