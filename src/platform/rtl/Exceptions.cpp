/*
 * Builds the platform exceptions' messages, each kept as a QString and as UTF-8 bytes, so that
 * what() returns a pointer that lives as long as the exception.
 */
#include "platform/rtl/Exceptions.h"

Exception::Exception(const QString& message) {
  SetMessage(message);
}

void Exception::SetMessage(const QString& message) {
  // Both copies change together, so what() always matches Message(), also after a later
  // SetMessage().
  message_ = message;
  utf8_ = message.toUtf8();
}

QString ListIndexOutOfBoundsText(int index) {
  return QStringLiteral("List index out of bounds (%1)").arg(index);
}

EFOpenError::EFOpenError(const QString& fullPath, const QString& systemText)
    : Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(fullPath, systemText)) {}

EFCreateError::EFCreateError(const QString& fullPath, const QString& systemText)
    : Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath, systemText)) {}
