/*
 * Wraps one prepared SQLite statement: the constructor prepares exactly one statement from the
 * text or throws EDatabaseError, Bind, Step and Reset act on it, and the destructor finalizes it.
 * Values of the current row become QVariants, and text is decoded by a local UTF-8 decoder that
 * sizes each string to its characters. Short texts can be shared through SharedShortTexts.
 * AppendRaw instead copies a row's cells into RawRows, which decodes a cell only when
 * RawRows::Value asks for it. Readers of values need a Step that returned true; column counts,
 * names and declarations come from the prepared statement alone.
 */
#include "platform/data/store/SqliteStatement.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/data/store/DatabaseError.h"

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
  QString error;
  if (TryPrepare(db, sql, &statement_, &error) != SQLITE_OK) throw EDatabaseError(error);
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

// Prepares the first statement of the text, then prepares whatever follows it piece by piece to
// prove no second statement is there; on failure it returns an SQLite code, puts the message in
// error and leaves statement null.
int SqliteStatement::TryPrepare(sqlite3* db, const QString& sql, sqlite3_stmt** statement,
                                QString* error) {
  const QByteArray utf8 = sql.toUtf8();
  const char* tail = nullptr;
  *statement = nullptr;
  // tail is left pointing just past the first statement inside utf8, which stays alive while the
  // loop below reads it.
  int rc =
      sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), statement, &tail);
  if (rc != SQLITE_OK) {
    *error = QString::fromUtf8(sqlite3_errmsg(db));
    return rc;
  }
  // An empty text, or one of comments only, prepares without error yet yields no statement.
  if (!*statement) {
    *error = QStringLiteral("The query text holds no statement");
    return SQLITE_ERROR;
  }
  // Whatever follows the first statement must be blanks, comments or semicolons only.
  sqlite3_stmt* next = nullptr;
  // For SELECT 1; -- note, the rest prepares to no statement and leaves rest at the end, so the
  // loop stops; for SELECT 1; SELECT 2, a second statement is prepared and the text is refused.
  while (tail && *tail) {
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(db, tail, -1, &next, &rest) != SQLITE_OK || next) {
      sqlite3_finalize(next);
      sqlite3_finalize(*statement);
      *statement = nullptr;
      *error = QStringLiteral("A query text may hold one statement only");
      return SQLITE_ERROR;
    }
    // A rest that did not move would otherwise repeat forever.
    if (rest == tail) break;
    tail = rest;
  }
  return SQLITE_OK;
}

int SqliteStatement::ParameterCount() const {
  return sqlite3_bind_parameter_count(statement_);
}

bool SqliteStatement::ReadOnly() const {
  return sqlite3_stmt_readonly(statement_) != 0;
}

// Positions count from 1. An invalid QVariant, or a null one of a type not listed, binds NULL;
// ints, unsigned ints and bools bind as 64-bit integers, true as 1; every other value binds as its
// toString text.
void SqliteStatement::Bind(int position, const QVariant& value) {
  int rc = SQLITE_OK;
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      rc = sqlite3_bind_null(statement_, position);
      break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
      rc = sqlite3_bind_int64(statement_, position, value.toLongLong());
      break;
    case QMetaType::Double:
      rc = sqlite3_bind_double(statement_, position, value.toDouble());
      break;
    default:
      if (value.isNull()) {
        rc = sqlite3_bind_null(statement_, position);
      } else {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when this block
        // ends.
        rc = sqlite3_bind_text(statement_, position, utf8.constData(),
                               static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
      }
  }
  if (rc != SQLITE_OK) throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db_)));
}

// SQLITE_STATIC binds the caller's bytes without a copy, so they must stay unchanged until the
// parameter is bound again, Reset clears the bindings or the statement is finalized.
void SqliteStatement::BindText(int position, std::string_view utf8) {
  if (sqlite3_bind_text(statement_, position, utf8.data(), static_cast<int>(utf8.size()),
                        SQLITE_STATIC) != SQLITE_OK)
    throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db_)));
}

// Returns true for a row and false once the statement is done; every other result throws with
// SQLite's message.
bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  const QString reason = QString::fromUtf8(sqlite3_errmsg(db_));
  // Damage found while reading is told with the file it was found in.
  const QString file = QString::fromUtf8(sqlite3_db_filename(db_, "main"));
  // The primary code in the low byte covers the extended codes too; an in-memory or temporary
  // database has an empty file name, so its damage is reported without one.
  if (!file.isEmpty() && ((rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB))
    throw EDatabaseError(QStringLiteral("The database file %1 is damaged: %2").arg(file, reason));
  throw EDatabaseError(reason);
}

// Clearing the bindings after the reset makes every parameter NULL until it is bound again, so no
// value from the last run is reused.
void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnCount() const {
  return sqlite3_column_count(statement_);
}

QString SqliteStatement::ColumnName(int column) const {
  return QString::fromUtf8(sqlite3_column_name(statement_, column));
}

namespace {

// A stored text as a string that holds no more room than its characters, decoded straight into
// it. Well-formed one-, two- and three-byte sequences (every Cyrillic and Latin letter, the dashes
// and quotes) are one character each, decoded here; anything else goes to Qt's decoder, which
// gives the same string for these sequences. A fetch keeps its texts while the data set is open:
// Qt's decoder reserves a character for every byte, twice what Cyrillic needs.
QString TextOfUtf8(const char* text, int bytes) {
  // Zero bytes take Qt's path, so the pointer is never read.
  if (bytes == 0) return QString::fromUtf8(text, 0);
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  const auto* end = in + bytes;
  // A character for every byte that does not continue a sequence (10xxxxxx), eight at a time.
  qsizetype characters = bytes;
  const auto* p = in;
  for (; end - p >= 8; p += 8) {
    quint64 word;
    std::memcpy(&word, p, 8);
    // Bit 7 of a byte survives the mask only when bit 6 is clear (the shift moves each byte's bit
    // 6 into its bit 7), which marks a 10xxxxxx byte; the right shift leaves a 1 in each such
    // byte, and the multiply adds all eight into the top byte, at most 8.
    const quint64 continuing = (word & ~(word << 1) & 0x8080808080808080ull) >> 7;
    characters -= static_cast<qsizetype>((continuing * 0x0101010101010101ull) >> 56);
  }
  // The last bytes, up to seven, are counted one by one.
  for (; p < end; ++p) characters -= (*p & 0xC0) == 0x80;
  // For the two bytes D0 96 of Ж, one is a continuation byte, so characters is 1 and the loop
  // below writes the single character U+0416.
  QString value(characters, Qt::Uninitialized);
  auto* out = reinterpret_cast<char16_t*>(value.data());
  const auto* outEnd = out + characters;
  // Also stops at the string's end, so input that does not match the count cannot write past it.
  while (in < end && out < outEnd) {
    const unsigned b0 = in[0];
    const unsigned b1 = end - in >= 2 ? in[1] : 0;
    // Single bytes and two-byte sequences (Cyrillic) without a branch between them.
    const bool single = b0 < 0x80;
    // The unsigned subtraction wraps for bytes below 0xC2, so this one comparison holds only for
    // 0xC2 to 0xDF, the lead bytes of two-byte sequences that are not overlong.
    const bool pair = b0 - 0xC2u <= 0xDFu - 0xC2u && (b1 & 0xC0) == 0x80;
    if (single || pair) {
      *out++ = static_cast<char16_t>(single ? b0 : ((b0 & 0x1F) << 6) | (b1 & 0x3F));
      in += single ? 1 : 2;
    } else if ((b0 & 0xF0) == 0xE0 && end - in >= 3 && (b1 & 0xC0) == 0x80 &&
               (in[2] & 0xC0) == 0x80) {
      const char16_t c =
          static_cast<char16_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (in[2] & 0x3F));
      // Values below 0x800 are overlong forms and D800 to DFFF are surrogates; both are left to
      // Qt's decoder, as are four-byte sequences.
      if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) break;
      *out++ = c;
      in += 3;
    } else {
      break;
    }
  }
  // Any sequence not decoded here ends the loop early, and then Qt decodes the whole text again;
  // squeeze drops the extra room its decoder reserves.
  if (in != end || out != outEnd) {
    value = QString::fromUtf8(text, bytes);
    value.squeeze();
  }
  return value;
}

}  // namespace

// Texts of at most 64 bytes are looked up by their bytes, so equal short texts return copies of
// one QVariant that share its string; longer texts are decoded anew each time.
QVariant SharedShortTexts::Text(const char* data, int bytes) {
  // Texts up to this many bytes are shared when equal.
  constexpr int kSharedTextBytes = 64;
  if (bytes > kSharedTextBytes) return QVariant(TextOfUtf8(data, bytes));
  const std::string_view key(data, static_cast<size_t>(bytes));
  if (const auto known = texts_.find(key); known != texts_.end()) return known->second;
  return texts_.emplace(key, QVariant(TextOfUtf8(data, bytes))).first->second;
}

// Reads the current row from column first onward: text columns go through texts, and other types
// go through Value.
Row SqliteStatement::Values(int first, SharedShortTexts& texts) const {
  QVariantList row;
  const int columns = ColumnCount();
  row.reserve(columns - first);
  for (int c = first; c < columns; ++c) {
    if (sqlite3_column_type(statement_, c) != SQLITE_TEXT) {
      row.append(Value(c));
      continue;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, c));
    row.append(texts.Text(text, sqlite3_column_bytes(statement_, c)));
  }
  return Row(row);
}

// Integers come back as qint64, NULL as an invalid QVariant and blobs as a QByteArray copy of
// their bytes; any other type is read as text.
QVariant SqliteStatement::Value(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qint64>(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(statement_, column));
    case SQLITE_NULL:
      return QVariant();
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                                 sqlite3_column_bytes(statement_, column)));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
      return QVariant(TextOfUtf8(text, sqlite3_column_bytes(statement_, column)));
    }
  }
}

// Appends one row of rows.columns cells to cells, so the rows lie one after another; text and blob
// bytes are copied to the end of the one bytes buffer, and each cell keeps their offset and
// length. The type is read first and the pointer before its byte count, the order SQLite asks for,
// since fetching text or a blob can convert the stored value.
void SqliteStatement::AppendRaw(RawRows& rows) const {
  for (int c = 0; c < rows.columns; ++c) {
    RawRows::Cell cell{sqlite3_column_type(statement_, c), 0, 0, 0, 0};
    switch (cell.type) {
      case SQLITE_INTEGER:
        cell.integer = sqlite3_column_int64(statement_, c);
        break;
      case SQLITE_FLOAT:
        cell.real = sqlite3_column_double(statement_, c);
        break;
      case SQLITE_NULL:
        break;
      default: {
        const char* data = cell.type == SQLITE_BLOB
                               ? static_cast<const char*>(sqlite3_column_blob(statement_, c))
                               : reinterpret_cast<const char*>(sqlite3_column_text(statement_, c));
        cell.bytes = sqlite3_column_bytes(statement_, c);
        cell.offset = rows.bytes.size();
        // An empty text or blob copies nothing and keeps the buffer's current end as its offset.
        if (cell.bytes > 0) rows.bytes.append(data, static_cast<size_t>(cell.bytes));
      }
    }
    rows.cells.push_back(cell);
  }
}

// A cell's place is row × columns + column: with 3 columns, row 2 column 1 is cell 7.
QVariant RawRows::Value(size_t row, int column) const {
  const Cell& cell = cells[row * static_cast<size_t>(columns) + static_cast<size_t>(column)];
  switch (cell.type) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qint64>(cell.integer));
    case SQLITE_FLOAT:
      return QVariant(cell.real);
    case SQLITE_NULL:
      return QVariant();
    case SQLITE_BLOB:
      return QVariant(QByteArray(bytes.data() + cell.offset, cell.bytes));
    default:
      return QVariant(TextOfUtf8(bytes.data() + cell.offset, cell.bytes));
  }
}

namespace {

// SQLite's rules for the affinity of a declared type, in their order.
ColumnType TypeOfDeclaration(const QString& declared) {
  // The checks run in SQLite's order, so FLOATING POINT is Integer because POINT holds INT, and
  // VARCHAR(20) is Text; a declaration matching none of the rules gives Any.
  const QString type = declared.toUpper();
  if (type.contains(QLatin1String("INT"))) return ColumnType::Integer;
  if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
      type.contains(QLatin1String("TEXT")))
    return ColumnType::Text;
  if (type.isEmpty() || type.contains(QLatin1String("BLOB"))) return ColumnType::Any;
  if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
      type.contains(QLatin1String("DOUB")))
    return ColumnType::Real;
  return ColumnType::Any;
}

}  // namespace

// Only a result column taken straight from a table column has a database, table and origin name;
// an expression, or a failed metadata lookup, returns the default ColumnInfo. Otherwise the
// declared type is mapped by affinity and required follows NOT NULL.
ColumnInfo SqliteStatement::DeclaredColumn(int column) const {
  ColumnInfo info;
  const char* database = sqlite3_column_database_name(statement_, column);
  const char* table = sqlite3_column_table_name(statement_, column);
  const char* origin = sqlite3_column_origin_name(statement_, column);
  if (!database || !table || !origin) return info;
  const char* declared = nullptr;
  int notNull = 0;
  if (sqlite3_table_column_metadata(db_, database, table, origin, &declared, nullptr, &notNull,
                                    nullptr, nullptr) != SQLITE_OK)
    return info;
  info.type = TypeOfDeclaration(QString::fromUtf8(declared ? declared : ""));
  info.required = notNull != 0;
  return info;
}
