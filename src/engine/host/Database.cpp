/*
 * Runs SQL statements on one SQLite connection and returns their rows as texts. Each failed open,
 * prepare or step ends in `fail`, which turns the connection's last error into an exception.
 */
#include "engine/host/Database.h"

#include <sqlite3.h>

namespace skyrowan {
namespace {

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is read after the text, since fetching the text may convert the value. A NULL
        // column becomes an empty string.
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the check: SQLite usually gives a handle even when opening fails, and it must
    // be closed and can tell the error.
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        fail();
    }
}

std::vector<Database::Row> Database::run(const std::string& statement,
                                         std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        fail();
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, &sqlite3_finalize);
    int place = 0;
    for (const std::string_view text : parameters) {
        // SQLite makes no copy here, so the callers' texts must last until the statement has run,
        // as they do within this call.
        sqlite3_bind_text(prepared, ++place, text.empty() ? "" : text.data(), static_cast<int>(text.size()), nullptr);
    }
    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows.push_back(readRow(prepared));
    }
    if (result != SQLITE_DONE) {
        fail();
    }
    return rows;
}

bool Database::isInTransaction() const {
    // SQLite turns autocommit off between BEGIN and its COMMIT or ROLLBACK.
    return !sqlite3_get_autocommit(_connection.get());
}

void Database::keepLogOnClose() {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::fail() const {
    // Reads the latest call's error, so no other call on the connection may come between the
    // failure and this.
    const int code = sqlite3_errcode(_connection.get());
    const std::string message = sqlite3_errmsg(_connection.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw DamagedDatabase(message);
    }
    if (code == SQLITE_FULL) {
        throw RefusedWrite(RefusedWrite::Cause::Full, message);
    }
    if (code == SQLITE_READONLY || code == SQLITE_PERM) {
        throw RefusedWrite(RefusedWrite::Cause::ReadOnly, message);
    }
    if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) {
        throw RefusedWrite(RefusedWrite::Cause::Failing, message);
    }
    throw Error(message);
}

} // namespace skyrowan
