// A memo showing one field of the current record. Its Lines() are the display lines of its text
// at the memo's width in its font (see DisplayLines), computed also while hidden; without word
// wrap they are the text's own lines. They break at blanks whatever the text: a shown memo whose
// text holds a run too long for that (see LongRunWrap) ends each of its lines where it is full.
#pragma once

#include <QStringList>
#include <memory>
#include <optional>

#include "platform/data/controls/FieldLink.h"
#include "platform/vcl/TMemo.h"

class TDBMemo : public TMemo {
 public:
  explicit TDBMemo(TComponent* owner);
  ~TDBMemo() override;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  const QString& DataField() const { return link_.DataField(); }
  void SetDataField(const QString& name) { link_.SetDataField(name); }
  TField* Field() const { return link_.Field(); }

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) override;

  // The display lines; read-only.
  TStrings* Lines() override;

  // While the memo is hidden its text is kept aside and handed to the widget when it is shown:
  // a hidden memo (the source of the context renderer) never pays for laying out its text.
  QString Text() const override;
  void SetText(const QString& text) override;

 protected:
  void UserChangedText() override;

 private:
  class DisplayLineList;
  void Refresh();

  bool readOnly_ = false;
  bool writing_ = false;
  std::optional<QString> hiddenText_;  // the text not yet in the widget, with LF line breaks
  std::unique_ptr<DisplayLineList> lines_;
  FieldLink link_;
};
