// Links data-aware controls to a data set: each control registers a TDataLink and is told when
// the data set opens, closes, moves, changes state or changes a value.
#pragma once

#include <vector>

#include "platform/data/TDataSet.h"

class TDataLink {
 public:
  virtual ~TDataLink() = default;
  virtual void DataChanged() = 0;
  // The data source is being destroyed: forget it.
  virtual void DataSourceDestroyed() = 0;
};

class TDataSource : private TDataSetObserver {
 public:
  TDataSource() = default;
  ~TDataSource() override;
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  // When on, typing into a data-aware control puts the data set into edit state.
  bool AutoEdit() const { return autoEdit_; }
  void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

  void AddLink(TDataLink* link);
  void RemoveLink(TDataLink* link);

 private:
  void DataSetChanged() override;
  void DataSetDestroyed() override;

  TDataSet* dataSet_ = nullptr;
  bool autoEdit_ = true;
  std::vector<TDataLink*> links_;
};
