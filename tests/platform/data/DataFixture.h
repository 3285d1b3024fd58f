// A data set on a small SQLite dictionary made in the test, with its connection.
#pragma once

#include "platform/data/TADOConnection.h"
#include "platform/data/TADODataSet.h"
#include "platform/data/store/EntryDatabase.h"
#include "support/QtPrinters.h"
#include "support/SettingsPassword.h"

// Fills the test database with four tables: one has a single row, two has two rows, none is empty,
// and three has three rows created with integerNumber set. The connection string points at the
// database's path. The password from settings goes through ConnectionStringValue, so quotes or
// semicolons in it stay part of the value.
struct DataFixture {
  DataFixture() {
    db.AddTable(QStringLiteral("one"), {{"кот", 1, "c1", "1"}});
    db.AddTable(QStringLiteral("two"), {{"ад", 1, "c1", "1"}, {"бор", 2, "c2", "2"}});
    db.AddTable(QStringLiteral("none"), {});
    db.AddTable(QStringLiteral("three"),
                {{"ад", 1, "c1", "1"}, {"бор", 2, "c2", "50"}, {"век", 3, "c3", "1"}},
                /*integerNumber=*/true);
    connection.SetConnectionString(
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;"
                       "Jet OLEDB:Database Password=%2")
            .arg(db.Path(), ConnectionStringValue(SettingsDatabasePassword())));
    dataSet.SetConnection(&connection);
  }

  // The set is closed first, because command text cannot change while it is open.
  void OpenQuery(const QString& sql) {
    dataSet.Close();
    dataSet.SetCommandText(sql);
    dataSet.Open();
  }

  // Walks from First to Eof and joins the Word values with commas. It then returns to the record
  // it started on when RecNo was positive; otherwise the cursor is left at Eof.
  QString Words() {
    QStringList words;
    const int keep = dataSet.RecNo();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
      words.append(dataSet.FieldByName(QStringLiteral("Word"))->AsString());
    if (keep > 0) dataSet.SetRecNo(keep);
    return words.join(u',');
  }

  EntryDatabase db;
  TADOConnection connection;
  TADODataSet dataSet;
};
