// The query data set: command text rules, parameters, fields, edits written back, and the
// connection string.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <functional>

#include "platform/data/DataFixture.h"
#include "platform/data/store/DatabaseError.h"

TEST(DataSet, CommandTextIsFixedWhileOpen) {
  DataFixture f;
  f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
  // Setting the same text again is accepted even while the set is open.
  EXPECT_NO_THROW(f.dataSet.SetCommandText(QStringLiteral("SELECT * FROM two ORDER BY Word")));
  try {
    f.dataSet.SetCommandText(QStringLiteral("SELECT * FROM one"));
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Cannot perform this operation on an open dataset"));
  }
  EXPECT_EQ(f.dataSet.CommandText(), QStringLiteral("SELECT * FROM two ORDER BY Word"));
  // Parameters are fixed while open, just like the command text.
  EXPECT_THROW(f.dataSet.SetParameters({1}), EDatabaseError);
  f.dataSet.SetFilter(QStringLiteral("Number = 2"));
  f.dataSet.SetFiltered(true);
  EXPECT_NO_THROW(f.dataSet.Close());
  // A second Close on an already closed set raises nothing.
  EXPECT_NO_THROW(f.dataSet.Close());
  // Filter and Filtered can be set while open, and both survive a close.
  EXPECT_EQ(f.dataSet.Filter(), QStringLiteral("Number = 2"));
  EXPECT_TRUE(f.dataSet.Filtered());
  EXPECT_EQ(f.dataSet.State(), dsInactive);
  EXPECT_THROW(f.dataSet.Next(), EDatabaseError);
}

TEST(DataSet, FieldsReadTheCurrentRecord) {
  DataFixture f;
  // The new row has a NULL Word and 7 as Address. SQLite sorts NULL first, so ORDER BY Word makes
  // this row the current record.
  f.db.Exec(QStringLiteral("INSERT INTO one VALUES (NULL, 7, NULL, 'x', NULL, NULL, NULL)"));
  f.OpenQuery(QStringLiteral("SELECT * FROM one ORDER BY Word"));
  ASSERT_EQ(f.dataSet.FieldCount(), 7);
  EXPECT_EQ(f.dataSet.Fields(1)->FieldName(), QStringLiteral("Address"));
  // Field names are matched without regard to case: "word" finds Word.
  TField* word = f.dataSet.FieldByName(QStringLiteral("word"));
  TField* address = f.dataSet.FieldByName(QStringLiteral("Address"));
  EXPECT_TRUE(word->IsNull());
  EXPECT_EQ(word->AsString(), QString());
  EXPECT_EQ(address->AsString(), QStringLiteral("7"));
  EXPECT_EQ(address->AsInteger(), 7);
  EXPECT_THROW(f.dataSet.FieldByName(QStringLiteral("Nope")), EDatabaseError);
  // Field indices run from 0 to FieldCount() - 1, so 7 is past the end of the seven fields.
  EXPECT_THROW(f.dataSet.Fields(7), EListError);
  // This row's Number cannot be read as an integer, so AsInteger raises EConvertError.
  EXPECT_THROW(f.dataSet.FieldByName(QStringLiteral("Number"))->AsInteger(), EConvertError);
  f.dataSet.Close();
  // The field pointer taken while open is still used after Close; with no current record, it reads
  // as empty.
  EXPECT_EQ(address->AsString(), QString()) << "no current record once closed";
}

// Integers are read whole, at and past 2^31 and 2^32, from integer columns, from text and from
// reals; only what has no 64-bit reading is refused, never cut.
TEST(DataSet, IntegerFieldsAreReadWhole) {
  struct Case {
    const char* stored;  // an SQL literal in the Frequency (INTEGER) or Number (TEXT) column
    const char* column;
    qint64 value;
    const char* refusedText;  // the text the conversion error names, when refused
  };
  // Covers values on both sides of 2^31 and 2^32, negative values, the int64 maximum, a real with
  // no fraction, and integers stored as text. The two refused cases are text past the int64
  // maximum and a real with a fraction.
  const Case cases[] = {
      {"2147483647", "Frequency", 2147483647LL, nullptr},
      {"2147483648", "Frequency", 2147483648LL, nullptr},
      {"3000000000", "Frequency", 3000000000LL, nullptr},
      {"4294967297", "Frequency", 4294967297LL, nullptr},
      {"-2147483649", "Frequency", -2147483649LL, nullptr},
      {"9223372036854775807", "Frequency", 9223372036854775807LL, nullptr},
      {"3000000000.0", "Frequency", 3000000000LL, nullptr},
      {"'4294967297'", "Number", 4294967297LL, nullptr},
      {"'-4294967296'", "Number", -4294967296LL, nullptr},
      {"'9223372036854775808'", "Number", 0, "9223372036854775808"},
      {"2.5", "Frequency", 0, "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    DataFixture f;
    // The literal is put in as written; the text cases carry their own quotes.
    f.db.Exec(QStringLiteral("UPDATE one SET %1 = %2").arg(c.column, c.stored));
    f.OpenQuery(QStringLiteral("SELECT * FROM one"));
    TField* field = f.dataSet.FieldByName(QString::fromLatin1(c.column));
    if (!c.refusedText) {
      EXPECT_EQ(field->AsInteger(), c.value);
      // AsString gives the digits of the integer, so the stored 3000000000.0 reads as
      // "3000000000".
      EXPECT_EQ(field->AsString(), QString::number(c.value));
      continue;
    }
    // A refused value must raise EConvertError, and the message must quote the stored text.
    try {
      field->AsInteger();
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value")
                                 .arg(QString::fromLatin1(c.refusedText)));
    }
  }
}

TEST(DataSet, ParametersCarryTheUsersTextAsAPattern) {
  DataFixture f;
  f.dataSet.SetCommandText(QStringLiteral("SELECT * FROM three WHERE Word Like ? ORDER BY Word"));
  // The pattern has a capital О and still matches "бор", so Like ignores case for Cyrillic
  // letters. Of "ад", "бор" and "век", only "бор" holds an о.
  f.dataSet.SetParameters({QStringLiteral("%О%")});
  f.dataSet.Open();
  EXPECT_EQ(f.Words(), QStringLiteral("бор"));
  // Each value is bound as a parameter and not built into the SQL, so quotes, brackets and a
  // statement separator match nothing and run nothing. Only the 10000 '%' pattern matches, and it
  // matches all three rows.
  for (const QString& hostile :
       {QStringLiteral("a'b"), QStringLiteral("%' OR '1'='1"),
        QStringLiteral("'; DROP TABLE three; --"), QStringLiteral("["), QString(10000, u'%')}) {
    f.dataSet.Close();
    f.dataSet.SetParameters({hostile});
    f.dataSet.Open();
    EXPECT_EQ(f.dataSet.RecordCount(), hostile.startsWith(u'%') && hostile.size() > 100 ? 3 : 0)
        << hostile.left(30).toStdString();
  }
  // All three rows are still there after the hostile values.
  f.OpenQuery(QStringLiteral("SELECT * FROM three"));
  EXPECT_EQ(f.dataSet.RecordCount(), 3);
  f.dataSet.Close();
  // Command text holding two statements is refused at Open, and the set stays closed.
  f.dataSet.SetCommandText(QStringLiteral("SELECT * FROM three; DELETE FROM three"));
  EXPECT_THROW(f.dataSet.Open(), EDatabaseError);
  EXPECT_FALSE(f.dataSet.Active());
}

TEST(DataSet, EditIsPostedBeforeAMoveAndWrittenToTheFile) {
  DataFixture f;
  f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
  EXPECT_TRUE(f.dataSet.CanModify());
  // Edit works on the first record, "ад".
  f.dataSet.Edit();
  EXPECT_EQ(f.dataSet.State(), dsEdit);
  f.dataSet.FieldByName(QStringLiteral("Word"))->SetAsString(QStringLiteral("ах"));
  f.dataSet.FieldByName(QStringLiteral("Address"))->SetAsString(QStringLiteral("7"));
  // Next posts the pending edit before it moves, which returns the set to browse.
  f.dataSet.Next();
  EXPECT_EQ(f.dataSet.State(), dsBrowse);
  f.dataSet.Edit();
  f.dataSet.FieldByName(QStringLiteral("Word"))->SetAsString(QStringLiteral("discarded"));
  // Cancel drops "discarded", so it never reaches the file.
  f.dataSet.Cancel();
  f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
  EXPECT_EQ(f.Words(), QStringLiteral("ах,бор"));
  // Address was set from the string "7" but reads back as LongLong, so the posted value took its
  // column's integer type.
  EXPECT_EQ(f.dataSet.FieldByName(QStringLiteral("Address"))->Value().typeId(),
            QMetaType::LongLong);
  EXPECT_EQ(f.dataSet.FieldByName(QStringLiteral("Address"))->AsString(), QStringLiteral("7"));

  // A UNION is not modifiable, so Edit raises.
  f.OpenQuery(QStringLiteral("SELECT * FROM one UNION ALL SELECT * FROM two ORDER BY Word"));
  EXPECT_FALSE(f.dataSet.CanModify());
  EXPECT_THROW(f.dataSet.Edit(), EDatabaseError);
  // An empty result has no record, so Edit raises there too.
  f.OpenQuery(QStringLiteral("SELECT * FROM none"));
  EXPECT_THROW(f.dataSet.Edit(), EDatabaseError);
}

// Two windows on one database: the later save of a field that the earlier one has changed is
// refused; the edit stays over the record as stored now and the next save writes it.
TEST(DataSet, TheLaterOfTwoSavesOfTheSameFieldIsRefusedAndKeepsItsEdit) {
  DataFixture first;
  TADOConnection connection;
  // A second connection with the same string, so the two sets read the same file independently.
  connection.SetConnectionString(first.connection.ConnectionString());
  TADODataSet second;
  second.SetConnection(&connection);
  first.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
  second.SetCommandText(QStringLiteral("SELECT * FROM two ORDER BY Word"));
  second.Open();
  const auto field = [](TDataSet& d, const char* name) {
    return d.FieldByName(QString::fromLatin1(name));
  };

  first.dataSet.Edit();
  field(first.dataSet, "Word")->SetAsString(QStringLiteral("первое"));
  field(first.dataSet, "Meaning")->SetAsString(QStringLiteral("значение первого"));
  // The first set saves a new Word and Meaning for "ад".
  first.dataSet.Post();

  // The second set still holds "ад" as it was first read. Its Post changes Word, which the first
  // set has already changed, so it raises ERecordChanged.
  second.Edit();
  field(second, "Word")->SetAsString(QStringLiteral("второе"));
  try {
    second.Post();
    ADD_FAILURE() << "the later save went through";
  } catch (const ERecordChanged& e) {
    EXPECT_TRUE(e.Message().startsWith(
        "Запись не сохранена: после того как она была прочитана, её изменили в базе данных "))
        << e.what();
  }
  // After the refusal, the second set stays in edit with its typed Word, and Meaning shows the
  // value the first set saved. The record under the edit has been read again.
  EXPECT_EQ(second.State(), dsEdit);
  EXPECT_EQ(field(second, "Word")->AsString(), QStringLiteral("второе"));
  EXPECT_EQ(field(second, "Meaning")->AsString(), QStringLiteral("значение первого"));
  first.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Address"));
  // The file still holds the first save; ordered by Address, the edited row comes first.
  EXPECT_EQ(first.Words(), QStringLiteral("первое,бор"));

  // Saved again, knowingly: the reader's text over the newer record, the newer meaning kept.
  second.Post();
  // This Post goes through and ends the edit.
  EXPECT_EQ(second.State(), dsBrowse);
  first.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Address"));
  EXPECT_EQ(first.Words(), QStringLiteral("второе,бор"));
  // Only the typed Word was written over the newer record; the first set's Meaning stays.
  EXPECT_EQ(field(first.dataSet, "Meaning")->AsString(), QStringLiteral("значение первого"));
}

// Typed values leave only through a save or a cancel: a close or a change of the view is refused,
// loudly, and leaves the set open in the edit; an edit with nothing typed goes with them.
TEST(DataSet, ATypedEditIsNeitherClosedNorRefilteredAway) {
  // Each case gives the step, the start of its refusal text, and the words shown once the step
  // goes through; an empty string stands for a closed set.
  const struct {
    const char* what;
    std::function<void(TDataSet&)> run;
    const char* refusal;  // the start of the error's text
    const char* words;    // the view after it went through
  } cases[] = {
      {"close", [](TDataSet& d) { d.Close(); }, "Выборку нельзя закрыть: ", ""},
      {"another filter", [](TDataSet& d) { d.SetFilter(QStringLiteral("Address = 2")); },
       "Фильтр выборки нельзя изменить: ", "бор"},
      {"filter off", [](TDataSet& d) { d.SetFiltered(false); },
       "Фильтр выборки нельзя изменить: ", "ад,бор"},
  };
  // OnPendingEditRefusal is a static hook shared by all data sets. It is saved here and restored
  // after the loop so later checks see the original, and meanwhile it collects each refusal text
  // in told.
  const auto saved = TDataSet::OnPendingEditRefusal;
  QStringList told;
  TDataSet::OnPendingEditRefusal = [&told](const QString& text) { told << text; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    told.clear();
    DataFixture f;
    // The filter is set before the query opens and is on during the edit.
    f.dataSet.SetFilter(QStringLiteral("Meaning = 'm'"));
    f.dataSet.SetFiltered(true);
    f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
    TField* word = f.dataSet.FieldByName(QStringLiteral("Word"));
    f.dataSet.Edit();
    word->SetAsString(QStringLiteral("ах"));
    // With a typed value pending, the step raises EDatabaseError, and the hook receives exactly
    // that message, once.
    try {
      c.run(f.dataSet);
      ADD_FAILURE() << "went through";
    } catch (const EDatabaseError& e) {
      EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.refusal))) << e.what();
      EXPECT_EQ(told, QStringList{e.Message()});
    }
    EXPECT_EQ(f.dataSet.State(), dsEdit);
    EXPECT_EQ(word->AsString(), QStringLiteral("ах"));
    // The refused step leaves both the filter text and Filtered as they were.
    EXPECT_EQ(f.dataSet.Filter(), QStringLiteral("Meaning = 'm'"));
    EXPECT_TRUE(f.dataSet.Filtered());

    // Once saved or given up, or with nothing typed, the step goes through.
    f.dataSet.Cancel();
    // An edit with nothing typed does not block the step.
    f.dataSet.Edit();
    c.run(f.dataSet);
    EXPECT_NE(f.dataSet.State(), dsEdit);
    EXPECT_EQ(f.dataSet.Active() ? f.Words() : QString(), QString::fromUtf8(c.words));
    // told still holds one message, so the step that went through made no further call to the
    // hook.
    EXPECT_EQ(told.size(), 1);
    f.OpenQuery(QStringLiteral("SELECT * FROM two ORDER BY Word"));
    // The cancelled "ах" never reached the file.
    EXPECT_FALSE(f.Words().contains(QStringLiteral("ах")));

    // A data set that goes with an edit pending raises nothing.
    f.dataSet.Edit();
    // f is destroyed at the end of each iteration with this typed edit still pending.
    f.dataSet.FieldByName(QStringLiteral("Word"))->SetAsString(QStringLiteral("ах"));
  }
  TDataSet::OnPendingEditRefusal = saved;
}

TEST(Connection, ConnectionStringKeysAndPasswordSetting) {
  TADOConnection c;
  c.SetConnectionString(QStringLiteral(
      "Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";User ID=Admin;Data Source=slovar.mdb;"
      "Mode=Share Deny None;Extended Properties=\"\";Jet OLEDB:Database Password=\"a;b\"\"c\";"
      "Jet OLEDB:Engine Type=5;Jet OLEDB:SFP=False"));
  // Keys are matched without regard to case: "data source" finds Data Source.
  EXPECT_EQ(c.Parameter(QStringLiteral("data source")), QStringLiteral("slovar.mdb"));
  // A value of "" reads back as empty.
  EXPECT_EQ(c.Parameter(QStringLiteral("Password")), QString());
  EXPECT_EQ(c.Parameter(QStringLiteral("Mode")), QStringLiteral("Share Deny None"));
  // Inside quotes, a semicolon is part of the value and a doubled quote reads as one quote, so
  // "a;b""c" gives a;b"c.
  EXPECT_EQ(c.Parameter(QStringLiteral("Jet OLEDB:Database Password")), QStringLiteral("a;b\"c"));
  EXPECT_EQ(c.Parameter(QStringLiteral("Jet OLEDB:Engine Type")), QStringLiteral("5"));
  EXPECT_FALSE(c.Connected());
  c.SetConnectionString(QStringLiteral("Jet OLEDB:Database Password=") +
                        ConnectionStringValue(QStringLiteral("q\"1;x")) +
                        QStringLiteral(";Jet OLEDB:Engine Type=5"));
  // ConnectionStringValue quotes a value so that Parameter gives back exactly the text it was
  // given, quote and semicolon included.
  EXPECT_EQ(c.Parameter(QStringLiteral("Jet OLEDB:Database Password")), QStringLiteral("q\"1;x"));
  EXPECT_EQ(c.Parameter(QStringLiteral("Jet OLEDB:Engine Type")), QStringLiteral("5"));

  // The settings file is looked up next to the executable. The check stops rather than write over
  // a file that is already there.
  const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/Tavrine.ini");
  ASSERT_FALSE(QFile::exists(ini)) << "the test would overwrite " << ini.toStdString();
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Database]\nPassword=secret10ch\n");
  file.close();
  // DatabasePasswordSetting reads Password from the [Database] section of that file.
  EXPECT_EQ(DatabasePasswordSetting(QStringLiteral("Tavrine.ini")), QStringLiteral("secret10ch"));
  QFile::remove(ini);
  // Once the file is removed, the setting reads as empty.
  EXPECT_EQ(DatabasePasswordSetting(QStringLiteral("Tavrine.ini")), QString());
}

TEST(Connection, MissingFileFailsTheOpenAndLeavesTheDataSetClosed) {
  TADOConnection c;
  c.SetConnectionString(QStringLiteral("Data Source=/nonexistent/slovar.mdb"));
  TADODataSet d;
  d.SetConnection(&c);
  d.SetCommandText(QStringLiteral("SELECT * FROM bl"));
  try {
    d.Open();
    FAIL();
  } catch (const EDatabaseError& e) {
    // The message names the missing file.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("slovar.mdb")));
  }
  EXPECT_FALSE(d.Active());
  // A failed open leaves both the data set and its connection closed.
  EXPECT_FALSE(c.Connected());
}

TEST(DataSetErrors, CarryTheComponentsName) {
  DataFixture f;
  f.dataSet.SetName(QStringLiteral("ADODataSet1"));
  try {
    f.dataSet.First();
    FAIL() << "First on a closed data set must raise";
  } catch (const EDatabaseError& e) {
    // The message starts with the component's name and ": ".
    EXPECT_EQ(e.Message(), "ADODataSet1: Cannot perform this operation on a closed dataset");
  }
}
