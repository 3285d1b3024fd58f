// The connection to the dictionary's database, described by an OLE DB style connection string
// ("Key=Value;..."). It connects when a data set first opens on it; "Data Source" names the file,
// resolved like every bare file name of the program, and "Jet OLEDB:Database Password" is the
// password an Access file must carry.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class DataStore;
class ReadAhead;

class TADOConnection {
 public:
  TADOConnection();
  ~TADOConnection();
  TADOConnection(const TADOConnection&) = delete;
  TADOConnection& operator=(const TADOConnection&) = delete;

  const QString& ConnectionString() const { return connectionString_; }
  // Values may be double-quoted ("" inside for a quote); "" alone is the empty value. Raises
  // EDatabaseError while connected.
  void SetConnectionString(const QString& text);
  // The value of one key, matched without regard to case; empty when the key is absent.
  QString Parameter(const QString& key) const;

  bool Connected() const { return store_ != nullptr; }
  void Open();
  void Close();

  // The open database; connects first if needed.
  DataStore& Store();

  // A read of the start-up load begun before the connection: the store the connection opens
  // takes it (DataStore::SetReadAhead). A connection that closes or ends first, or whose file
  // cannot be opened, ends that read and waits for it.
  void SetReadAhead(std::unique_ptr<ReadAhead> read);

 private:
  QString connectionString_;
  QList<QPair<QString, QString>> parameters_;
  std::unique_ptr<DataStore> store_;
  std::unique_ptr<ReadAhead> readAhead_;
};

// A value written for a connection string: in double quotes, a quote inside doubled.
QString ConnectionStringValue(const QString& value);

// The database password setting from the settings file of that name beside the program
// ([Database] Password); empty when the file or the key is missing.
QString DatabasePasswordSetting(const QString& settingsFileName);
