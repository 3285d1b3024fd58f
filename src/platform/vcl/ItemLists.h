// TStrings views of the items of Qt's list widgets and combo boxes.
#pragma once

#include <QPointer>

#include "platform/rtl/TStrings.h"

#include <QComboBox>
#include <QListWidget>

class TListWidgetItems : public TStrings {
 public:
  explicit TListWidgetItems(QListWidget* list) : list_(list) {}
  int Count() const override;
  QString Strings(int index) const override;
  void SetStrings(int index, const QString& text) override;
  void Insert(int index, const QString& text) override;
  // One insertion for all the lines, so that a long list fills at once.
  void AddStrings(const QStringList& lines) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  QPointer<QListWidget> list_;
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
