// The few SQLite calls the record store makes, each owning what it opens: a connection and its
// prepared statements, closed on every path out.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace quarrion::sql {

class Statement {
 public:
  Statement(sqlite3* db, const char* text);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // False when the text did not compile (a damaged or foreign schema); Step then fails too.
  bool Ok() const { return statement_ != nullptr; }
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, const std::string& value);
  // SQLITE_ROW, SQLITE_DONE or the error code.
  int Step();
  // Runs a statement that returns no rows; true on SQLITE_DONE.
  bool Run() { return Step() == SQLITE_DONE; }
  int64_t Int(int column) const;
  bool IsNull(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  int prepareError_ = SQLITE_OK;
};

// One connection. Open never throws; the result code says what happened.
class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int Open(const std::string& path, int flags);
  void Close();
  sqlite3* Handle() const { return db_; }
  // Runs statements that return no rows, or whose rows are of no interest; the code of the first failure.
  int Execute(const char* text);
  // The first column of the first row of a query as a number, or fallback.
  int64_t Number(const char* text, int64_t fallback, int* code = nullptr);
  std::string ErrorText() const;

 private:
  sqlite3* db_ = nullptr;
};

// A write transaction, taken at once (BEGIN IMMEDIATE) so a second writer waits on the busy
// timeout instead of failing halfway; rolled back unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(Connection& connection);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  int BeginCode() const { return beginCode_; }
  bool Began() const { return beginCode_ == SQLITE_OK; }
  bool Commit();

 private:
  Connection& connection_;
  int beginCode_;
  bool open_;
};

}  // namespace quarrion::sql
