/*
 * Passes the data set's observer calls on to every registered link. It registers itself with
 * whichever set it is given and unregisters when that set changes or the source is destroyed.
 */
#include "platform/data/TDataSource.h"

#include <algorithm>

TDataSource::~TDataSource() {
  if (dataSet_) dataSet_->RemoveObserver(this);
  // Iterates a copy, so a link that removes itself while being told does not disturb the loop.
  const auto links = links_;
  for (TDataLink* link : links) link->DataSourceDestroyed();
}

void TDataSource::DataSetDestroyed() {
  dataSet_ = nullptr;
  DataSetChanged();
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  // The same set again neither registers twice nor tells the links.
  if (dataSet == dataSet_) return;
  if (dataSet_) dataSet_->RemoveObserver(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AddObserver(this);
  DataSetChanged();
}

void TDataSource::AddLink(TDataLink* link) {
  links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TDataSource::DataSetChanged() {
  const auto links = links_;
  for (TDataLink* link : links) link->DataChanged();
}
