#pragma once

#include "engine/host/Store.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace skyrowan {

class Database;

/// The file that holds all stores, one to a table, with its backup and the lock on their folder.
class SaveFile {
public:
    using Notice = std::function<void(const std::string&)>;

    /// Throws a sentence for the player when the folder cannot be used. Trouble that the game can go on with, now
    /// or later, is told through `tellPlayer`.
    SaveFile(std::filesystem::path folder, Notice tellPlayer);
    ~SaveFile();

    /// The reference stays good for as long as the file.
    Store& store(const std::string& name) { return _stores[name]; }

    /// Writes all changes as one transaction. When that fails they stay pending, and the player is told once.
    void commit();
    /// Commits, waits for the disk and renews the backup.
    void sync();
    /// For a save that cannot be understood: keeps the file under another name and goes on from the backup. When
    /// that is no better, a second call goes on from nothing.
    void setAside();

private:
    void lockFolder();
    bool isCutToNothing() const;
    bool tryToOpen();
    void open();
    void readTable(const std::string& name);
    bool tryBackup();
    void keepDamagedFile();
    void writeChanges();
    void renewBackup();
    bool hasChanges() const;

    std::filesystem::path _folder;
    Notice _tellPlayer;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock{nullptr, &std::fclose};
    std::unique_ptr<Database> _database;
    std::map<std::string, Store> _stores;
    bool _isFailing = false;
    bool _isBackupStale = false;
    bool _isBackupTried = false;
};

} // namespace skyrowan
