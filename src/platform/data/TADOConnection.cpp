/*
 * Holds a connection string together with its parsed key/value pairs, and connects lazily: Store()
 * calls Open(), which reads the file and the password from those pairs. A read-ahead set before
 * connecting is handed to the store that Open creates. The string can change only while the
 * connection is closed.
 */
#include "platform/data/TADOConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/ReadAhead.h"
#include "platform/rtl/FileIo.h"

namespace {

// Splits text into pairs in their order. A key is the trimmed text before '='. A bare value runs
// to the next ';' and is trimmed. A quoted value ends at the first quote that is not doubled, so
// Password="a;""b" gives a;"b. Text after the closing quote is dropped, and a pair with an empty
// key is skipped.
QList<QPair<QString, QString>> ParseConnectionString(const QString& text) {
  QList<QPair<QString, QString>> pairs;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype equals = text.indexOf(u'=', i);
    if (equals < 0) break;
    const QString key = text.mid(i, equals - i).trimmed();
    QString value;
    i = equals + 1;
    while (i < text.size() && text.at(i) == u' ') ++i;
    if (i < text.size() && text.at(i) == u'"') {
      for (++i; i < text.size(); ++i) {
        if (text.at(i) == u'"') {
          if (i + 1 < text.size() && text.at(i + 1) == u'"') {
            value += u'"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        value += text.at(i);
      }
      const qsizetype semicolon = text.indexOf(u';', i);
      i = semicolon < 0 ? text.size() : semicolon + 1;
    } else {
      const qsizetype semicolon = text.indexOf(u';', i);
      const qsizetype end = semicolon < 0 ? text.size() : semicolon;
      value = text.mid(i, end - i).trimmed();
      i = end + 1;
    }
    if (!key.isEmpty()) pairs.append({key, value});
  }
  return pairs;
}

}  // namespace

TADOConnection::TADOConnection() = default;
TADOConnection::~TADOConnection() = default;

void TADOConnection::SetConnectionString(const QString& text) {
  // Giving the same text again is accepted even while connected; only a different text is refused.
  if (text == connectionString_) return;
  if (Connected())
    throw EDatabaseError(
        QStringLiteral("Cannot change the connection string of an open connection"));
  connectionString_ = text;
  parameters_ = ParseConnectionString(text);
}

QString TADOConnection::Parameter(const QString& key) const {
  for (const auto& [name, value] : parameters_)
    if (name.compare(key, Qt::CaseInsensitive) == 0) return value;
  return {};
}

void TADOConnection::Open() {
  if (Connected()) return;
  const QString source = Parameter(QStringLiteral("Data Source"));
  if (source.isEmpty())
    throw EDatabaseError(QStringLiteral("The connection names no database file"));
  // The pending read is taken out before DataStore::Open; if Open throws, the read is destroyed
  // with this local pointer.
  std::unique_ptr<ReadAhead> readAhead = std::move(readAhead_);
  store_ = DataStore::Open(ResolveFileName(source),
                           Parameter(QStringLiteral("Jet OLEDB:Database Password")));
  store_->SetReadAhead(std::move(readAhead));
}

void TADOConnection::Close() {
  readAhead_.reset();
  store_.reset();
}

void TADOConnection::SetReadAhead(std::unique_ptr<ReadAhead> read) {
  if (Connected())
    store_->SetReadAhead(std::move(read));
  else
    readAhead_ = std::move(read);
}

DataStore& TADOConnection::Store() {
  Open();
  return *store_;
}

// For example, a"b becomes "a""b", which ParseConnectionString reads back as a"b.
QString ConnectionStringValue(const QString& value) {
  return u'"' + QString(value).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString DatabasePasswordSetting(const QString& settingsFileName) {
  const QSettings settings(QDir(QCoreApplication::applicationDirPath()).filePath(settingsFileName),
                           QSettings::IniFormat);
  return settings.value(QStringLiteral("Database/Password")).toString();
}
