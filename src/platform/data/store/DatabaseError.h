// The error of the database and the data sets: a failed open, a rejected query, a refused edit.
#pragma once

#include "platform/rtl/Exceptions.h"

class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};
