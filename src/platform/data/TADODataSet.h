// The data set of a query on an ADO-style connection. The query text is fixed while the data set
// is open; a user's text goes into Parameters, bound to the '?' places of the query in order,
// never into the text itself. Rows from one table of a writable database can be edited.
#pragma once

#include <QString>
#include <QVariantList>

#include "platform/data/TDataSet.h"

class TADOConnection;

class TADODataSet : public TDataSet {
 public:
  TADOConnection* Connection() const { return connection_; }
  void SetConnection(TADOConnection* connection);

  const QString& CommandText() const { return commandText_; }
  // The same text does nothing; another text while open raises EDatabaseError "Cannot perform
  // this operation on an open dataset". A new text drops the parameters of the old one.
  void SetCommandText(const QString& text);

  const QVariantList& Parameters() const { return parameters_; }
  // The values of the text's '?' places, in order; set after the command text, before Open.
  // Same rule as the command text while open.
  void SetParameters(const QVariantList& parameters);

 protected:
  QueryResult Fetch() override;
  bool CanWrite(const QueryResult& rows) const override;
  Row Write(const QueryResult& rows, size_t row, const QStringList& columns,
            const QVariantList& values) override;

 private:
  TADOConnection* connection_ = nullptr;
  QString commandText_;
  QVariantList parameters_;
};
