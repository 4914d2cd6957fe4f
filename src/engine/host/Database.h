#pragma once

#include "engine/core/Error.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace skyrowan {

/// The file holds something other than a whole database.
class DamagedDatabase : public Error {
public:
    using Error::Error;
};

/// The disk refused a write: it is full, it may only be read, or it fails.
class RefusedWrite : public Error {
public:
    enum class Cause { Full, ReadOnly, Failing };

    RefusedWrite(Cause cause, const std::string& message) : Error(message), _cause(cause) {}

    Cause cause() const { return _cause; }

private:
    Cause _cause;
};

/// One connection to an SQLite file, which is made when it is absent. Every failure throws.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with texts in place of its question marks.
    std::vector<Row> run(const std::string& statement, std::initializer_list<std::string_view> parameters = {});
    bool isInTransaction() const;
    /// Closing leaves the write-ahead log as it is, instead of folding it into the file.
    void keepLogOnClose();

private:
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace skyrowan
