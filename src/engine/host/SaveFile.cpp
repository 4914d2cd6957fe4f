#include "engine/host/SaveFile.h"

#include "engine/core/Json.h"
#include "engine/host/Database.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

constexpr auto SAVE = "save.db";
constexpr auto BACKUP = "save.backup.db";
constexpr auto NEXT_BACKUP = "save.backup.new";

/// A store's name as an SQL identifier.
std::string tableOf(std::string_view name) {
    std::string quoted = "\"";
    for (const char character : name) {
        quoted.append(character == '"' ? 2 : 1, character);
    }
    return quoted + '"';
}

} // namespace

SaveFile::SaveFile(fs::path folder, Notice tellPlayer)
    : _folder(std::move(folder)), _tellPlayer(std::move(tellPlayer)) {
    lockFolder();
    if (isCutToNothing() || !tryToOpen()) {
        setAside();
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::lockFolder() {
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    _lock.reset(std::fopen((_folder / "save.lock").c_str(), "ae"));
    if (!_lock || access(_folder.c_str(), W_OK) != 0) {
        throw Error("Cannot write to the save folder {}: {}.", _folder.string(), std::strerror(errno));
    }
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw Error("Skyrowan is already running with the save folder {}.", _folder.string());
    }
}

bool SaveFile::isCutToNothing() const {
    // SQLite takes an empty file for a new database, whose first sync would then replace the backup.
    std::error_code error;
    return fs::file_size(_folder / SAVE, error) == 0 && fs::exists(_folder / BACKUP);
}

bool SaveFile::tryToOpen() {
    try {
        open();
        return true;
    } catch (const DamagedDatabase&) {
        return false;
    } catch (const Error& error) {
        throw Error("Cannot open the save in {}: {}.", _folder.string(), error.what());
    }
}

void SaveFile::open() {
    for (auto& [name, store] : _stores) {
        store = {};
    }
    _database = std::make_unique<Database>(_folder / SAVE);
    _database->run("PRAGMA locking_mode = EXCLUSIVE");
    if (_database->run("PRAGMA quick_check") != std::vector<Database::Row>{{"ok"}}) {
        throw DamagedDatabase("the check failed");
    }
    for (const Database::Row& table : _database->run("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        readTable(table[0]);
    }
    _database->run("PRAGMA journal_mode = WAL");
    _database->run("PRAGMA synchronous = NORMAL");
}

void SaveFile::readTable(const std::string& name) {
    for (const Database::Row& row : _database->run("SELECT key, value FROM " + tableOf(name))) {
        try {
            _stores[name]._values.set(row[0], Json::parse(row[1]));
        } catch (const Error& error) {
            throw DamagedDatabase(error.what());
        }
    }
}

void SaveFile::setAside() {
    if (!std::exchange(_isBackupTried, true) && fs::exists(_folder / BACKUP) && tryBackup()) {
        _tellPlayer(fmt::format("Your save could not be read, so the game goes on from its last backup. "
                                "The damaged file is kept in {}.",
                                _folder.string()));
        return;
    }
    keepDamagedFile();
    open();
    _tellPlayer(fmt::format("Your save could not be read and has no good backup, so the game starts afresh. "
                            "The damaged file is kept in {}.",
                            _folder.string()));
}

bool SaveFile::tryBackup() {
    // Copying comes first: if it failed with the save already moved, the next launch would start afresh.
    std::error_code error;
    if (!fs::copy_file(_folder / BACKUP, _folder / NEXT_BACKUP, fs::copy_options::overwrite_existing, error)) {
        throw Error("The save in {} is damaged, and its backup cannot be restored: {}.", _folder.string(),
                    error.message());
    }
    keepDamagedFile();
    fs::rename(_folder / NEXT_BACKUP, _folder / SAVE);
    return tryToOpen();
}

void SaveFile::keepDamagedFile() {
    _database.reset();
    std::string name;
    for (int number = 1; name.empty() || fs::exists(_folder / name); ++number) {
        name = fmt::format("save.damaged-{}.db", number);
    }
    for (const std::string suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(_folder / (SAVE + suffix))) {
            fs::rename(_folder / (SAVE + suffix), _folder / (name + suffix));
        }
    }
}

bool SaveFile::hasChanges() const {
    return std::ranges::any_of(_stores, [](const auto& entry) { return !entry.second._changedKeys.empty(); });
}

void SaveFile::commit() {
    if (!hasChanges()) {
        return;
    }
    try {
        writeChanges();
        _isFailing = false;
        _isBackupStale = true;
    } catch (const Error& error) {
        if (!std::exchange(_isFailing, true)) {
            _tellPlayer(fmt::format("Your progress cannot be saved in {}: {}. What was saved before is safe, and "
                                    "the game keeps trying.",
                                    _folder.string(), error.what()));
        }
    }
}

void SaveFile::writeChanges() {
    if (_database->isInTransaction()) {
        _database->run("ROLLBACK");
    }
    _database->run("BEGIN");
    for (const auto& [name, store] : _stores) {
        const std::string table = tableOf(name);
        _database->run("CREATE TABLE IF NOT EXISTS " + table + " (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const std::string& key : store._changedKeys) {
            if (store.has(key)) {
                _database->run("REPLACE INTO " + table + " VALUES (?, ?)", {key, Json::write(store.get(key))});
            } else {
                _database->run("DELETE FROM " + table + " WHERE key = ?", {key});
            }
        }
    }
    _database->run("COMMIT");
    for (auto& [name, store] : _stores) {
        store._changedKeys.clear();
    }
}

void SaveFile::sync() {
    commit();
    if (_isFailing || !_isBackupStale) {
        return;
    }
    try {
        _database->run("PRAGMA wal_checkpoint(TRUNCATE)");
        renewBackup();
        _isBackupStale = false;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The backup of the save was not renewed: {}\n", error.what());
    }
}

void SaveFile::renewBackup() {
    fs::remove(_folder / NEXT_BACKUP);
    _database->run("VACUUM INTO ?", {(_folder / NEXT_BACKUP).string()});
    fs::rename(_folder / NEXT_BACKUP, _folder / BACKUP);
}

} // namespace skyrowan
