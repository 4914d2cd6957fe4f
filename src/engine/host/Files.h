#pragma once

#include "engine/core/Callback.h"
#include "engine/host/FileBytes.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace skyrowan {

/// Reads the package's files, at once or on the file threads.
class Files {
public:
    /// Without threads the work is done at the start of the next turn, so that a game repeats exactly.
    enum class Threading { FileThread, NextTurn };

    /// With threads, `threads` of them (0: as many as the machine has cores to spare, up to a few) read and decode
    /// side by side.
    Files(std::filesystem::path packageFolder, Threading threading, unsigned threads = 0);
    ~Files();

    /// For a process whose copies will read the package: lists its files and keeps what `bytesToKeep` asks of each (its
    /// first bytes, or all of them), so that every `Files` of this process and its copies looks for and reads those
    /// in memory instead of asking the system each time. The package must not change meanwhile. Call before any
    /// `Files` reads; what is kept does not change afterwards, and a second call is ignored.
    static void
    keepAhead(const std::filesystem::path& packageFolder,
              const std::function<std::size_t(const std::filesystem::path&, std::uintmax_t size)>& bytesToKeep);

    /// The mark that stands in a path for the folder where the store's expansion file is mounted.
    static constexpr std::string_view EXPANSION_MARK = "OBB-FILE/";
    /// Where the expansion file is mounted, which the mark names from then on; empty until it is.
    void setExpansionFolder(std::string folder) { _expansionFolder = std::move(folder); }
    /// The path with its first expansion mark replaced by that folder; a path without the mark as it is.
    std::string withExpansionFolder(const std::string& path) const;

    /// A relative path starts at the package; an absolute one stays as it is.
    std::filesystem::path resolve(const std::filesystem::path& path) const { return _packageFolder / path; }
    bool exists(const std::filesystem::path& path) const;
    /// The size in bytes of a file; none when it is missing or cannot be measured.
    std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& path) const;
    /// None when it cannot be read. Safe on the file thread. A file of a package kept in memory is not copied.
    std::optional<FileBytes> read(const std::filesystem::path& path) const;
    /// The same, up to a number of bytes, but throws when it cannot be read.
    FileBytes require(const std::filesystem::path& path, std::size_t mostBytes = std::string::npos) const;
    /// The same for a path that `resolve` gave, with no `Files` needed: for what reads a file again long after, on any
    /// thread, when the `Files` that found it may have gone with its host.
    static FileBytes requireResolved(const std::filesystem::path& file, std::size_t mostBytes = std::string::npos);
    /// Calls back later, never within the call: at a turn, or as soon as it is read on a host that asks for that.
    void load(const std::filesystem::path& path, Callback<const std::optional<std::string>&> onLoaded);

    /// Runs `work` on a file thread, where it must neither touch nor capture an `Object`, and may run beside other
    /// work. Calls back later as `load` does, in the order of the requests, with the message of the error that it
    /// threw, or an empty text.
    void runInBackground(std::function<void()> work, Callback<const std::string&> onDone);
    /// The same for work whose callback may come before or after those of any other request: it comes at the first
    /// delivery after the work ends, and the callbacks of the requests after it do not wait for it.
    void runAside(std::function<void()> work, Callback<const std::string&> onDone);
    bool isBusy() const { return !_waiting.empty() || !_waitingAside.empty(); }

    /// Calls back for the work that has ended; the host does so every turn, and its loop may between turns.
    void deliver();
    /// Called on a file thread each time a piece of work ends, for a host whose loop would rather take what arrived at
    /// once than at its next turn. Set before any work is asked for.
    void setOnWorkEnded(std::function<void()> onWorkEnded) { _onWorkEnded = std::move(onWorkEnded); }
    /// Whether the host's loop takes what arrived as soon as it is there, rather than at its turns only.
    bool isTakenAsItArrives() const { return static_cast<bool>(_onWorkEnded); }

private:
    struct Job {
        std::function<void()> work;
        /// Counts the requests from the first, or those asked for aside.
        std::size_t number = 0;
        bool isAside = false;
    };

    void serve();
    /// Does the oldest job, with the lock released meanwhile.
    void workOnce(std::unique_lock<std::mutex>& lock);

    std::filesystem::path _packageFolder;
    std::string _expansionFolder;
    std::deque<Callback<const std::string&>> _waiting;
    /// The callbacks of work asked for aside, by its number.
    std::unordered_map<std::size_t, Callback<const std::string&>> _waitingAside;
    std::function<void()> _onWorkEnded;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    /// One for each request that has not been called back, from the oldest on; empty until its work has ended.
    std::deque<std::optional<std::string>> _outcomes;
    /// The number of the oldest request in `_outcomes`.
    std::size_t _firstUndelivered = 0;
    std::size_t _requests = 0;
    /// The numbers of the work asked for aside that has ended, with its outcome, in the order of its end.
    std::vector<std::pair<std::size_t, std::string>> _endedAside;
    std::size_t _asideRequests = 0;
    bool _isClosing = false;
    std::vector<std::thread> _threads;
};

} // namespace skyrowan
