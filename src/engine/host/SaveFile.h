#pragma once

#include "engine/host/PlayerNotice.h"
#include "engine/host/Store.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class Database;

/// The file that holds all stores, one to a table, with its backup and the lock on their folder.
class SaveFile {
public:
    using Notice = std::function<void(const PlayerNotice&)>;

    /// Why the disk refuses the save, as a notice names it: the key of its text among the game's, which fills the
    /// notice's "{1}", and its English.
    struct Reason {
        std::string_view key;
        std::string_view english;
    };

    /// A value of a store that could not be read, and was left out of it.
    struct Unreadable {
        std::string store;
        std::string key;
        std::string reason;
    };

    /// Called at each point of a renewal or a recovery where the files stand between two states, and as a log begun
    /// aside starts (on that thread); tests end the process there to show that every such state is safe, or hold it.
    /// None in the game.
    using Step = std::function<void(std::string_view step)>;

    /// For a save that is read later, perhaps on another thread: `read` is the rest of the making.
    struct ReadLater {};

    /// Throws a sentence for the player when the folder cannot be used. Trouble that the game can go on with, now
    /// or later, is told through `tellPlayer`.
    SaveFile(std::filesystem::path folder, Notice tellPlayer, Step atStep = {});
    /// Takes the folder's lock at once, and so refuses a second copy of the game as the other constructor does.
    SaveFile(std::filesystem::path folder, Notice tellPlayer, ReadLater, Step atStep = {});
    ~SaveFile();

    /// Opens the file, checks it and reads its stores, or sets it aside as the other constructor does; once, before
    /// any other call. Throws as that constructor does.
    void read();
    /// For a save read that holds nothing yet: begins its log on a thread of its own, so that the first commit finds
    /// it made and written to the disk, and does not wait for the disk itself. A save that holds anything is left as
    /// it was found until the game has understood it, and its log is begun so once it is accepted. Does nothing for a
    /// save whose log is begun.
    void beginLogAside();

    const std::filesystem::path& folder() const { return _folder; }
    /// The reference stays good for as long as the file.
    Store& store(const std::string& name);

    /// Writes all changes as one transaction. When that fails they stay pending, and the player is told once. While
    /// the log is begun aside they stay pending too, for a commit after it.
    void commit();
    /// Commits, waits for the disk and renews the backup.
    void sync();
    /// For a save that cannot be understood: keeps the file under another name and goes on from the backup. When
    /// that is no better, a second call goes on from nothing.
    void setAside();
    /// Commits and lets go of the files and the folder's lock, keeping the stores as they are, so that another
    /// process can take them; nothing may be written until `retake`.
    void release();
    /// Takes the files again as `release` left them, or as a copy of this process that released them found them.
    void retake();
    /// Commits, and writes the whole file into another folder, which a game launched there then reads as its own; for
    /// a tool that goes on from here in another process. Throws when the disk refuses.
    void copyInto(const std::filesystem::path& folder);

    /// From now on a commit prepares the changes as one that writes them does, so that the stores hold what they
    /// would hold, and writes none of them; a sync does nothing more. For a process whose save folder is put back or
    /// thrown away after it and that reads nothing of the file again: the file, and `savedValue`, stay as they are.
    void writeNothing() { _isWritingNothing = true; }
    /// Writes nothing until `accept`, so that a save which the game finds it cannot understand is set aside just as
    /// it was found.
    void holdUntilAccepted() { _isHeld = true; }
    void accept();
    /// True while changes wait because the disk refuses them.
    bool isFailing() const { return _isFailing; }
    /// Tells the player again that progress is waiting to be saved, or at the exit that it is lost; false when
    /// nothing waits.
    bool remindOfUnsavedProgress(bool isLeaving = false);
    /// What the disk holds under the key, which differs from the store's value while changes wait; absent for none.
    Value savedValue(const std::string& store, const std::string& key) const;
    /// The values that the last read left out, each on its own: the rest of their stores stands, and the next commit
    /// removes them from the file. The game decides whether one of them was the save itself.
    const std::vector<Unreadable>& unreadable() const { return _unreadable; }

private:
    void lockFolder();
    bool tryToOpen();
    void makeEmptyFile();
    /// A save started afresh may be empty beside a backup that was no better; a new one is the first of its folder.
    void open(bool isAfresh = false, bool isNew = false);
    void checkContents(bool isAfresh, bool isNew);
    void readTable(const std::string& name);
    bool tryBackup();
    void keepDamagedFile();
    void writeChanges();
    /// Takes what a commit wrote as what the file holds: a text, or none for a row deleted.
    void noteCommitted(
        std::map<std::string, std::map<std::string, std::optional<std::string>, std::less<>>, std::less<>> rows,
        std::map<std::string, std::size_t, std::less<>> counts);
    /// For a file that this process did not write last.
    void forgetCommitted();
    /// The texts that the changed keys of each store are written as; every other changed key is made.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> prepareTexts() const;
    /// Leaves the stores as `writeChanges` does, writing nothing.
    void passChanges();
    /// Switches the file to its log and writes the log's first page, as the first commit would.
    void beginLog();
    void startLogAside();
    /// Whether `beginLogAside`'s thread is still at work.
    bool isLogBeginning() const;
    /// Waits for `beginLogAside`'s thread, before anything else touches the database.
    void awaitLog() const;
    void renewBackup();
    bool hasChanges() const;
    void reach(std::string_view step) const;
    /// With the folder as "{0}" and the reason that writes fail, if any, as "{1}".
    void tell(std::string key, std::string_view english) const;

    std::filesystem::path _folder;
    Notice _tellPlayer;
    Step _atStep;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock{nullptr, &std::fclose};
    std::unique_ptr<Database> _database;
    std::map<std::string, Store> _stores;
    /// What this process last committed of each row of a store, and each store's count of rows, while the file is
    /// open: a change that comes out as the same text is not written again.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _committedRows;
    std::map<std::string, std::size_t, std::less<>> _committedCounts;
    std::vector<Unreadable> _unreadable;
    Reason _failure;
    bool _isFailing = false;
    bool _isBackupStale = false;
    bool _isBackupTried = false;
    bool _isHeld = false;
    bool _isWritingNothing = false;
    bool _isLogging = false;
    /// A save read aside that held anything, whose log is begun aside once the game accepts it.
    bool _isLogBegunOnAccepting = false;
    /// Last, so that it ends before the database goes.
    mutable std::future<void> _logBeginning;
};

} // namespace skyrowan
