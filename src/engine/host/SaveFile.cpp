#include "engine/host/SaveFile.h"

#include "engine/core/ErrorOutput.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/host/Database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

constexpr auto SAVE = "save.db";
constexpr auto BACKUP = "save.backup.db";
constexpr auto NEXT_BACKUP = "save.backup.new";
constexpr auto RESTORING = "save.restoring.db";
constexpr auto CREATING = "save.creating.db";
/// Counts each store's rows as of the last commit, so that a save that lost rows or tables is known.
constexpr auto CONTENTS = "@contents";

using Reason = SaveFile::Reason;

constexpr Reason DISK_FULL{"notice_reason_disk_full", "the disk is full, and freeing space on it mends that"};
constexpr Reason READ_ONLY{"notice_reason_read_only",
                           "the folder may only be read, and allowing writes to it mends that"};
constexpr Reason DISK_FAILING{"notice_reason_disk_failing",
                              "the disk reports an error, and checking the disk mends that"};

Reason reasonOf(const RefusedWrite& refusal) {
    switch (refusal.cause()) {
    case RefusedWrite::Cause::Full:
        return DISK_FULL;
    case RefusedWrite::Cause::ReadOnly:
        return READ_ONLY;
    case RefusedWrite::Cause::Failing:
        break;
    }
    return DISK_FAILING;
}

Reason reasonOf(int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return DISK_FULL;
    }
    return error == EROFS || error == EACCES || error == EPERM ? READ_ONLY : DISK_FAILING;
}

/// A notice with the folder as its "{0}" and a reason as its "{1}", in English where it stands alone.
PlayerNotice noticeOf(std::string key, std::string_view english, const fs::path& folder, const Reason& reason) {
    PlayerNotice notice{std::move(key), {folder.string(), std::string(reason.key)}, std::string(english)};
    const auto fill = [&notice](std::string_view mark, std::string_view text) {
        if (const auto found = notice.english.find(mark); found != std::string::npos) {
            notice.english.replace(found, mark.size(), text);
        }
    };
    fill("{0}", notice.arguments[0]);
    fill("{1}", reason.english);
    return notice;
}

/// A store's name as an SQL identifier.
std::string tableOf(std::string_view name) {
    std::string quoted = "\"";
    for (const char character : name) {
        quoted.append(character == '"' ? 2 : 1, character);
    }
    return quoted + '"';
}

/// Waits until the disk holds what was written to the file or the folder.
void syncToDisk(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

SaveFile::SaveFile(fs::path folder, Notice tellPlayer, Step atStep)
    : SaveFile(std::move(folder), std::move(tellPlayer), ReadLater{}, std::move(atStep)) {
    read();
}

SaveFile::SaveFile(fs::path folder, Notice tellPlayer, ReadLater, Step atStep)
    : _folder(std::move(folder)), _tellPlayer(std::move(tellPlayer)), _atStep(std::move(atStep)) {
    lockFolder();
}

void SaveFile::read() {
    if (!tryToOpen()) {
        setAside();
    }
}

SaveFile::~SaveFile() {
    awaitLog();
}

void SaveFile::beginLogAside() {
    if (_isLogging || _logBeginning.valid() || !_database) {
        return;
    }
    try {
        if (_database->run("SELECT count(*) FROM sqlite_schema") != std::vector<Database::Row>{{"0"}}) {
            _isLogBegunOnAccepting = true;
            return;
        }
    } catch (const Error&) {
        return;
    }
    startLogAside();
}

void SaveFile::accept() {
    _isHeld = false;
    if (std::exchange(_isLogBegunOnAccepting, false) && !_isLogging && !_logBeginning.valid() && _database) {
        startLogAside();
    }
}

void SaveFile::startLogAside() {
    // The switch waits for the disk several times, and the log's first page once more with its folder.
    _logBeginning = std::async(std::launch::async, [this] {
        try {
            reach("log beginning");
            beginLog();
        } catch (const Error&) {
            // The first commit tries again, and tells the player if it fails too.
        }
    });
}

bool SaveFile::isLogBeginning() const {
    return _logBeginning.valid() && _logBeginning.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SaveFile::awaitLog() const {
    if (_logBeginning.valid()) {
        _logBeginning.get();
    }
}

void SaveFile::beginLog() {
    _database->run("PRAGMA journal_mode = WAL");
    // The same value again: the first page goes into the log as it stands, so the file holds what it held.
    const std::string version = _database->run("PRAGMA user_version")[0][0];
    _database->run("PRAGMA user_version = " + std::to_string(std::stoi(version)));
    _isLogging = true;
}

void SaveFile::lockFolder() {
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    _lock.reset(std::fopen((_folder / "save.lock").c_str(), "ae"));
    if (!_lock || access(_folder.c_str(), W_OK) != 0) {
        const int error = errno;
        printErrorLine("The save folder {} cannot be written: {}", _folder.string(), std::strerror(error));
        throw NoticeError(noticeOf("notice_save_folder_refused", "Cannot write to the save folder {0}: {1}.", _folder,
                                   reasonOf(error)));
    }
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw NoticeError({"notice_already_running",
                           {_folder.string()},
                           fmt::format("Skyrowan is already running with the save folder {}. Closing the other copy "
                                       "mends that.",
                                       _folder.string())});
    }
}

Store& SaveFile::store(const std::string& name) {
    if (name == CONTENTS) {
        throw Error("\"{}\" is the save's own table, not a store", name);
    }
    return _stores[name];
}

void SaveFile::reach(std::string_view step) const {
    if (_atStep) {
        _atStep(step);
    }
}

bool SaveFile::tryToOpen() {
    // SQLite would make a new database of a missing file, and apply a log that was left beside it to that.
    const bool isMissing = !fs::exists(_folder / SAVE);
    if (isMissing && (fs::exists(_folder / BACKUP) || fs::exists(_folder / (std::string(SAVE) + "-wal")))) {
        return false;
    }
    try {
        if (isMissing) {
            makeEmptyFile();
        }
        open(false, isMissing);
        return true;
    } catch (const DamagedDatabase&) {
        return false;
    } catch (const RefusedWrite& refusal) {
        printErrorLine("The save in {} cannot be opened: {}", _folder.string(), refusal.what());
        throw NoticeError(
            noticeOf("notice_save_cannot_open", "Cannot open the save in {0}: {1}.", _folder, reasonOf(refusal)));
    } catch (const Error& error) {
        printErrorLine("The save in {} cannot be opened: {}", _folder.string(), error.what());
        throw NoticeError(
            noticeOf("notice_save_cannot_open", "Cannot open the save in {0}: {1}.", _folder, DISK_FAILING));
    }
}

void SaveFile::makeEmptyFile() {
    // Whole before it takes the save's name, so that a save of no bytes is never one that a launch was making.
    std::error_code ignored;
    fs::remove(_folder / CREATING, ignored);
    {
        Database database(_folder / CREATING);
        database.run("PRAGMA user_version = 0");
    }
    fs::rename(_folder / CREATING, _folder / SAVE);
}

void SaveFile::open(bool isAfresh, bool isNew) {
    for (auto& [name, store] : _stores) {
        store = {};
    }
    forgetCommitted();
    _unreadable.clear();
    _database = std::make_unique<Database>(_folder / SAVE);
    _database->run("PRAGMA locking_mode = EXCLUSIVE");
    if (_database->run("PRAGMA quick_check") != std::vector<Database::Row>{{"ok"}}) {
        throw DamagedDatabase("the check failed");
    }
    checkContents(isAfresh, isNew);
    for (const Database::Row& table : _database->run("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        if (table[0] != CONTENTS) {
            readTable(table[0]);
        }
    }
    _database->run("PRAGMA synchronous = NORMAL");
    _isLogging = false;
}

void SaveFile::checkContents(bool isAfresh, bool isNew) {
    std::map<std::string, std::string> rowsByTable;
    bool isEmpty = true;
    for (const Database::Row& table : _database->run("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        const std::string rows = _database->run("SELECT count(*) FROM " + tableOf(table[0]))[0][0];
        rowsByTable[table[0]] = rows;
        isEmpty = isEmpty && (table[0] == CONTENTS || rows == "0");
    }
    // Only a commit makes a backup, and no game empties all its stores.
    if (isEmpty && !isAfresh && fs::exists(_folder / BACKUP)) {
        throw DamagedDatabase("the save holds nothing, but its backup does");
    }
    // A new player's file has no tables until its first commit; one that holds nothing else lost what it held.
    const bool wasWritten = !rowsByTable.empty() || fs::file_size(_folder / SAVE) == 0;
    if (isEmpty && !isAfresh && !isNew && wasWritten) {
        tell("notice_save_empty", "Your save in {0} holds nothing and has no backup, so the game starts afresh.");
    }
    if (!rowsByTable.contains(CONTENTS)) {
        return; // a save from before the rows were counted
    }
    // Rows that a hand beside the game added are no loss: only fewer rows than were counted show a damaged file.
    for (const Database::Row& entry : _database->run(std::string("SELECT name, rows FROM ") + tableOf(CONTENTS))) {
        const auto found = rowsByTable.find(entry[0]);
        if (found == rowsByTable.end() || parseNumber(found->second) < parseNumber(entry[1])) {
            throw DamagedDatabase(fmt::format("the store \"{}\" lost rows", entry[0]));
        }
    }
}

void SaveFile::readTable(const std::string& name) {
    Store& store = _stores[name];
    for (const Database::Row& row : _database->run("SELECT key, value FROM " + tableOf(name))) {
        try {
            store._values.set(row[0], Json::parse(row[1]));
        } catch (const Error& error) {
            // One value costs only itself. Counted as changed, it goes from the file with the next commit, which
            // counts the rows without it.
            _unreadable.push_back({name, row[0], error.what()});
            store._changedKeys.insert(row[0]);
            printErrorLine("The value \"{}\" of the store \"{}\" cannot be read, and is left out: {}", row[0], name,
                           error.what());
        }
    }
}

void SaveFile::setAside() {
    awaitLog();
    if (!std::exchange(_isBackupTried, true) && fs::exists(_folder / BACKUP) && tryBackup()) {
        tell("notice_save_restored", "Your save could not be read, so the game goes on from its last backup. The "
                                     "damaged file is kept in {0}.");
        return;
    }
    keepDamagedFile();
    open(true);
    tell("notice_save_lost", "Your save could not be read and has no good backup, so the game starts afresh. The "
                             "damaged file is kept in {0}.");
}

bool SaveFile::tryBackup() {
    // Copying comes first: if it failed with the save already moved, the next launch would start afresh. A kill at
    // any step leaves the backup whole and the save damaged or missing, which the next launch mends the same way.
    std::error_code error;
    fs::remove(_folder / RESTORING, error);
    if (!fs::copy_file(_folder / BACKUP, _folder / RESTORING, fs::copy_options::overwrite_existing, error)) {
        printErrorLine("The backup of the save in {} cannot be restored: {}", _folder.string(), error.message());
        throw NoticeError(noticeOf("notice_backup_cannot_restore",
                                   "The save in {0} is damaged, and its backup cannot be restored: {1}.", _folder,
                                   reasonOf(error.value())));
    }
    syncToDisk(_folder / RESTORING);
    reach("backup copied");
    keepDamagedFile();
    fs::rename(_folder / RESTORING, _folder / SAVE);
    syncToDisk(_folder);
    reach("backup restored");
    return tryToOpen();
}

void SaveFile::keepDamagedFile() {
    if (_database) {
        // A log is kept beside its file as it was found, not folded into it.
        _database->keepLogOnClose();
    }
    _database.reset();
    std::string name;
    for (int number = 1; name.empty() || fs::exists(_folder / name) || fs::exists(_folder / (name + "-wal"));
         ++number) {
        name = fmt::format("save.damaged-{}.db", number);
    }
    // The file goes first: a log left without it is never applied to another file.
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(_folder / (SAVE + suffix))) {
            fs::rename(_folder / (SAVE + suffix), _folder / (name + suffix));
            reach("damaged file kept" + suffix);
        }
    }
}

void SaveFile::release() {
    awaitLog();
    commit();
    _database.reset();
    _lock.reset();
}

void SaveFile::retake() {
    // The file may have been written while it was let go.
    forgetCommitted();
    lockFolder();
    _database = std::make_unique<Database>(_folder / SAVE);
    _database->run("PRAGMA locking_mode = EXCLUSIVE");
    _database->run("PRAGMA synchronous = NORMAL");
    _isLogging = false;
}

void SaveFile::copyInto(const fs::path& folder) {
    awaitLog();
    commit();
    fs::create_directories(folder);
    fs::remove(folder / SAVE);
    _database->run("VACUUM INTO ?", {(folder / SAVE).string()});
}

bool SaveFile::hasChanges() const {
    return std::ranges::any_of(_stores, [](const auto& entry) { return !entry.second._changedKeys.empty(); });
}

void SaveFile::commit() {
    // Changes made while the log is begun aside wait for a later commit, rather than the game for the disk.
    if (_isHeld || !hasChanges() || isLogBeginning()) {
        return;
    }
    awaitLog();
    if (_isWritingNothing) {
        passChanges();
        return;
    }
    try {
        writeChanges();
        _isFailing = false;
        _isBackupStale = true;
    } catch (const Error& error) {
        const auto* refusal = dynamic_cast<const RefusedWrite*>(&error);
        _failure = refusal ? reasonOf(*refusal) : DISK_FAILING;
        if (!std::exchange(_isFailing, true)) {
            printErrorLine("The save in {} cannot be written: {}", _folder.string(), error.what());
            tell(
                "notice_save_failing",
                "Your progress cannot be saved in {0}: {1}. What was saved before is safe, and the game keeps trying.");
        }
    }
}

bool SaveFile::remindOfUnsavedProgress(bool isLeaving) {
    if (!_isFailing) {
        return false;
    }
    if (isLeaving) {
        tell("notice_save_lost_at_exit",
             "Your latest progress could not be saved in {0}: {1}. What was saved before is safe.");
    } else {
        tell("notice_save_still_failing",
             "Your latest progress is still not saved in {0}: {1}. The game saves it as soon as the disk takes it.");
    }
    return true;
}

void SaveFile::tell(std::string key, std::string_view english) const {
    _tellPlayer(noticeOf(std::move(key), english, _folder, _failure));
}

Value SaveFile::savedValue(const std::string& store, const std::string& key) const {
    awaitLog();
    try {
        const auto rows = _database->run("SELECT value FROM " + tableOf(store) + " WHERE key = ?", {key});
        return rows.empty() ? Value() : Json::parse(rows[0][0]);
    } catch (const Error&) {
        return {};
    }
}

void SaveFile::writeChanges() {
    if (_database->isInTransaction()) {
        _database->run("ROLLBACK");
    }
    if (!std::exchange(_isLogging, true)) {
        // Only now, since it changes the file: one that turns out to be damaged is kept as it was found.
        _database->run("PRAGMA journal_mode = WAL");
    }
    // Made before the transaction, since making may read other stores.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> texts = prepareTexts();
    // What this commit writes, taken as committed once it is: a failed one leaves the file as it was.
    std::map<std::string, std::map<std::string, std::optional<std::string>, std::less<>>, std::less<>> rows;
    std::map<std::string, std::size_t, std::less<>> counts;
    _database->run("BEGIN");
    for (const auto& [name, store] : _stores) {
        const std::string table = tableOf(name);
        auto& written = texts.at(name);
        const auto& committed = _committedRows[name];
        _database->run("CREATE TABLE IF NOT EXISTS " + table + " (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const std::string& key : store._changedKeys) {
            std::optional<std::string> text;
            if (const auto given = written.find(key); given != written.end()) {
                text = std::move(given->second);
            } else if (store.has(key)) {
                text = Json::write(store.get(key));
            }
            if (const auto last = committed.find(key); text && last != committed.end() && last->second == *text) {
                continue;
            }
            if (text) {
                _database->run("REPLACE INTO " + table + " VALUES (?, ?)", {key, *text});
            } else {
                _database->run("DELETE FROM " + table + " WHERE key = ?", {key});
            }
            rows[name].insert_or_assign(key, std::move(text));
        }
    }
    _database->run(std::string("CREATE TABLE IF NOT EXISTS ") + tableOf(CONTENTS) +
                   " (name TEXT PRIMARY KEY, rows INTEGER NOT NULL)");
    for (const auto& [name, store] : _stores) {
        const std::size_t count = store.size();
        if (const auto last = _committedCounts.find(name); last != _committedCounts.end() && last->second == count) {
            continue;
        }
        _database->run("REPLACE INTO " + tableOf(CONTENTS) + " VALUES (?, ?)", {name, std::to_string(count)});
        counts[name] = count;
    }
    _database->run("COMMIT");
    for (auto& [name, store] : _stores) {
        store._changedKeys.clear();
    }
    noteCommitted(std::move(rows), std::move(counts));
}

void SaveFile::noteCommitted(
    std::map<std::string, std::map<std::string, std::optional<std::string>, std::less<>>, std::less<>> rows,
    std::map<std::string, std::size_t, std::less<>> counts) {
    for (auto& [name, texts] : rows) {
        auto& committed = _committedRows[name];
        for (auto& [key, text] : texts) {
            if (text) {
                committed.insert_or_assign(key, std::move(*text));
            } else {
                committed.erase(key);
            }
        }
    }
    for (const auto& [name, count] : counts) {
        _committedCounts[name] = count;
    }
}

void SaveFile::forgetCommitted() {
    _committedRows.clear();
    _committedCounts.clear();
}

std::map<std::string, std::map<std::string, std::string, std::less<>>> SaveFile::prepareTexts() const {
    std::map<std::string, std::map<std::string, std::string, std::less<>>> texts;
    for (const auto& [name, store] : _stores) {
        texts[name] = store.prepareChanges();
    }
    return texts;
}

void SaveFile::passChanges() {
    // As `writeChanges` leaves the stores: what is read later is read from the texts that it would have written.
    prepareTexts();
    for (auto& [name, store] : _stores) {
        store._changedKeys.clear();
    }
}

void SaveFile::sync() {
    awaitLog();
    commit();
    if (_isHeld || _isWritingNothing) {
        return;
    }
    try {
        // Also while writes fail: the log grows with every try, and a checkpoint may still find room.
        _database->run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const Error&) {
        // What the log holds is committed; the next sync tries again.
    }
    if (_isFailing || !_isBackupStale) {
        return;
    }
    try {
        renewBackup();
        _isBackupStale = false;
    } catch (const std::exception& error) {
        printErrorLine("The backup of the save was not renewed: {}", error.what());
    }
}

void SaveFile::renewBackup() {
    // The old backup stays until the new one is whole on the disk, and a rename replaces it in one step.
    fs::remove(_folder / NEXT_BACKUP);
    _database->run("VACUUM INTO ?", {(_folder / NEXT_BACKUP).string()});
    syncToDisk(_folder / NEXT_BACKUP);
    reach("backup written");
    fs::rename(_folder / NEXT_BACKUP, _folder / BACKUP);
    syncToDisk(_folder);
    reach("backup renewed");
}

} // namespace skyrowan
