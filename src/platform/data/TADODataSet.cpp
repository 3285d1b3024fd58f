/*
 * Supplies TDataSet's fetch and write steps from a TADOConnection. Fetch runs the command text
 * with its parameters on the connection's store, opening the connection if needed. Write saves one
 * row's changed columns through that same store.
 */
#include "platform/data/TADODataSet.h"

#include "platform/data/TADOConnection.h"
#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"

void TADODataSet::SetConnection(TADOConnection* connection) {
  if (connection == connection_) return;
  CheckInactive();
  connection_ = connection;
}

void TADODataSet::SetCommandText(const QString& text) {
  if (text == commandText_) return;
  CheckInactive();
  commandText_ = text;
  // The parameters are cleared even on a closed data set, so SetParameters has to come after
  // SetCommandText.
  parameters_.clear();
}

void TADODataSet::SetParameters(const QVariantList& parameters) {
  if (parameters == parameters_) return;
  CheckInactive();
  parameters_ = parameters;
}

QueryResult TADODataSet::Fetch() {
  if (!connection_) throw EDatabaseError(QStringLiteral("Missing Connection or ConnectionString"));
  // Through this callback the store reports how many rows the new selection can hold at most,
  // which may free the rows still held from the previous selection.
  return connection_->Store().Select(commandText_, parameters_,
                                     [this](size_t most) { NewRowsAtMost(most); });
}

bool TADODataSet::CanWrite(const QueryResult& rows) const {
  // Connected is checked before Store(), because Store() would otherwise open the connection; rows
  // with no table name cannot be written.
  return connection_ && connection_->Connected() && connection_->Store().Writable() &&
         !rows.table.isEmpty();
}

Row TADODataSet::Write(const QueryResult& rows, size_t row, const QStringList& columns,
                       const QVariantList& values) {
  return connection_->Store().UpdateRow(rows.table, rows.rowIds[row], rows.rows[row], columns,
                                        values, IdentityFields());
}
