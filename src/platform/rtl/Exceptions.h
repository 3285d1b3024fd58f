// The platform's exception classes: every error the application shows or catches is one of these.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of the platform's exceptions; the application's handler shows Message().
class Exception : public std::exception {
 public:
  explicit Exception(const QString& message);

  const QString& Message() const { return message_; }
  void SetMessage(const QString& message);
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

// A text that is not a number of the expected kind.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// "List index out of bounds (%d)", the message of an index outside a list.
QString ListIndexOutOfBoundsText(int index);

class EStringListError : public EListError {
 public:
  using EListError::EListError;
};

// An operation the object cannot do in its present state.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened for reading; the message names the full path and the system's
// reason.
class EFOpenError : public Exception {
 public:
  EFOpenError(const QString& fullPath, const QString& systemText);
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
 public:
  EFCreateError(const QString& fullPath, const QString& systemText);
};

// A file named relative to the working folder when that folder is gone (removed while the program
// runs) or its path cannot be found, or a file chosen in that removed folder: nothing is read or
// written by that name; the message names the file as it was given.
class EFNoWorkingFolder : public Exception {
 public:
  using Exception::Exception;
};

// An output refused because it would replace a file the program reads; the message is the text
// that the reader is given for that file.
class EFReadFileProtected : public Exception {
 public:
  using Exception::Exception;
};
