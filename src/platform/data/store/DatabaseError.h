// The error of the database and the data sets: a failed open, a rejected query, a refused edit.
#pragma once

#include <utility>

#include "platform/data/store/QueryResult.h"
#include "platform/rtl/Exceptions.h"

class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

// A save refused because the record was changed in the database after it was read; carries the
// record as it is stored now.
class ERecordChanged : public EDatabaseError {
 public:
  ERecordChanged(const QString& message, Row stored)
      : EDatabaseError(message), stored_(std::move(stored)) {}
  const Row& Stored() const { return stored_; }

 private:
  Row stored_;
};
