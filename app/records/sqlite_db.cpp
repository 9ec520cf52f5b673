/*
 * Thin wrappers over the SQLite C API. A Statement prepares, binds, steps and reads columns, and
 * finalizes in its destructor. A Connection opens, runs text and reads single numbers. A
 * WriteTransaction begins at once on construction and rolls back in its destructor unless Commit
 * succeeded. A failed prepare leaves the statement null: binds then do nothing and Step reports
 * the error.
 */
#include "app/records/sqlite_db.h"

namespace quarrion::sql {

Statement::Statement(sqlite3* db, const char* text) : db_(db) {
  if (db_ == nullptr) {
    prepareError_ = SQLITE_MISUSE;
    return;
  }
  // A length of -1 reads the text up to its terminator. On failure the handle is finalized and
  // nulled, so Ok, the binds and Step all see no statement.
  prepareError_ = sqlite3_prepare_v2(db_, text, -1, &statement_, nullptr);
  if (prepareError_ != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, int64_t value) {
  if (statement_ != nullptr) sqlite3_bind_int64(statement_, index, value);
  return *this;
}

Statement& Statement::Bind(int index, const std::string& value) {
  if (statement_ != nullptr)
    sqlite3_bind_text(statement_, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
  return *this;
}

int Statement::Step() {
  // A statement that never compiled returns its prepare error, or SQLITE_MISUSE if that error was
  // somehow SQLITE_OK.
  if (statement_ == nullptr) return prepareError_ == SQLITE_OK ? SQLITE_MISUSE : prepareError_;
  return sqlite3_step(statement_);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(statement_, column)));
}

Connection::~Connection() { Close(); }

int Connection::Open(const std::string& path, int flags) {
  Close();
  // sqlite3_open_v2 can hand back a handle even when it fails. Its extended code is read before
  // Close releases it.
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    const int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : code;
    Close();
    return extended;
  }
  sqlite3_extended_result_codes(db_, 1);
  return SQLITE_OK;
}

void Connection::Close() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int Connection::Execute(const char* text) {
  if (db_ == nullptr) return SQLITE_MISUSE;
  return sqlite3_exec(db_, text, nullptr, nullptr, nullptr);
}

int64_t Connection::Number(const char* text, int64_t fallback, int* code) {
  Statement statement(db_, text);
  const int step = statement.Step();
  // Both ROW and DONE count as success, so a query with no rows gives fallback while the code is
  // SQLITE_OK.
  if (code != nullptr) *code = step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_OK : step;
  return step == SQLITE_ROW ? statement.Int(0) : fallback;
}

std::string Connection::ErrorText() const { return db_ != nullptr ? sqlite3_errmsg(db_) : "no connection"; }

WriteTransaction::WriteTransaction(Connection& connection)
    : connection_(connection), beginCode_(connection.Execute("BEGIN IMMEDIATE")), open_(beginCode_ == SQLITE_OK) {}

WriteTransaction::~WriteTransaction() {
  if (open_) connection_.Execute("ROLLBACK");
}

bool WriteTransaction::Commit() {
  if (!open_) return false;
  if (connection_.Execute("COMMIT") != SQLITE_OK) return false;  // the destructor rolls back
  open_ = false;
  return true;
}

}  // namespace quarrion::sql
