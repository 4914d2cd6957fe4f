#pragma once

#include "engine/core/Error.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace skyrowan {

/// The file holds something other than a whole database.
class DamagedDatabase : public Error {
public:
    using Error::Error;
};

/// One connection to an SQLite file, which is made when it is absent. Every failure throws.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with texts in place of its question marks. A statement is compiled the first time it runs
    /// and kept for the next, since a save's commit runs the same few again and again. Runs on several threads take
    /// turns, each with the whole of its statement.
    std::vector<Row> run(const std::string& statement, std::initializer_list<std::string_view> parameters = {});
    bool isInTransaction() const;
    /// Closing leaves the write-ahead log as it is, instead of folding it into the file.
    void keepLogOnClose();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    [[noreturn]] void fail() const;
    sqlite3_stmt* compiled(const std::string& statement);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::mutex _running;
    /// Declared after the connection, so that they are finalised before it closes: a connection with statements
    /// left would not close.
    std::unordered_map<std::string, Statement> _statements;
};

} // namespace skyrowan
