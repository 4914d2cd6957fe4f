#include "engine/host/Files.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/core/PerThread.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unordered_map>

namespace skyrowan {
namespace {

/// A file or a folder of the package that was listed ahead, with the first bytes of a file that were kept.
struct KeptFile {
    bool isFolder = false;
    /// Listed, but neither a folder nor a file that could be measured and read ahead: the system is asked each time.
    bool isAsked = false;
    std::uintmax_t size = 0;
    std::string front;
};

/// The package as it was listed ahead, by the path that `Files::resolve` gives.
struct KeptPackage {
    std::string folder;
    std::unordered_map<std::string, KeptFile> files;
};

/// Set once, before any copy is made or any file thread runs; read only afterwards.
const KeptPackage* keptPackage = nullptr;

/// What the listing says of a path: its entry, or none when the package has no such path, or the listing cannot tell
/// (a path outside the package, one that is not in its plain form, such as with a ".." or a closing "/", or an entry
/// that was not read ahead).
std::optional<const KeptFile*> lookUp(const std::filesystem::path& path) {
    if (!keptPackage) {
        return std::nullopt;
    }
    const std::string& text = path.native();
    const std::string& folder = keptPackage->folder;
    if (text.size() <= folder.size() || !text.starts_with(folder) || text[folder.size()] != '/') {
        return std::nullopt;
    }
    if (const auto found = keptPackage->files.find(text); found != keptPackage->files.end()) {
        return found->second.isAsked ? std::nullopt : std::optional(&found->second);
    }
    if (text.ends_with('/') || path.lexically_normal() != path) {
        return std::nullopt;
    }
    return nullptr;
}

std::optional<std::string> readFromDisk(const std::filesystem::path& path, std::size_t mostBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(std::min<std::uintmax_t>(size, mostBytes), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<FileBytes> readFront(const std::filesystem::path& path, std::size_t mostBytes) {
    if (const std::optional<const KeptFile*> kept = lookUp(path)) {
        if (!*kept || (*kept)->isFolder) {
            return std::nullopt;
        }
        const std::uintmax_t wanted = std::min<std::uintmax_t>((*kept)->size, mostBytes);
        if (wanted <= (*kept)->front.size()) {
            return FileBytes::ofKept(std::string_view((*kept)->front).substr(0, wanted));
        }
    }
    std::optional<std::string> bytes = readFromDisk(path, mostBytes);
    return bytes ? std::optional(FileBytes(std::move(*bytes))) : std::nullopt;
}

/// Decoding a start-up's pictures gains little from more; the game's own thread and the GL driver need the rest.
constexpr unsigned MOST_THREADS = 4;

unsigned defaultThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1, 1u, MOST_THREADS);
}

/// What a file thread's arena of the C library is grown to before its first piece of work: a start's files take some
/// 3 to 5 MiB of it.
constexpr std::size_t ARENA_GROWN_AHEAD = std::size_t{8} << 20;
/// Below the size of a block that the C library maps on its own, which would not grow the arena.
constexpr std::size_t ARENA_GROWING_BLOCK = std::size_t{96} << 10;

/// A thread other than the first allocates from an arena of its own, which the C library grows by the page or two
/// that each allocation past its end needs. Each growth changes the process's map of its memory and so holds back the
/// other threads' faults and mappings meanwhile: through a start, the file threads grew theirs some 2,800 times while
/// the game's thread and the GL driver's faulted in fresh memory. Growing it here once in large steps and freeing the
/// blocks again leaves it that large for good; its untouched memory stays the system's.
void growArenaAhead() {
    std::array<void*, ARENA_GROWN_AHEAD / ARENA_GROWING_BLOCK> blocks{};
    for (void*& block : blocks) {
        block = std::malloc(ARENA_GROWING_BLOCK);
        // So that the compiler keeps the block, which nothing else reads.
        if (block) {
            *static_cast<volatile char*>(block) = 0;
        }
    }
    // In the order of their making, each joins the free ones before it, and the last joins them all to the arena's
    // end, which is given back to the system once.
    for (void* block : blocks) {
        std::free(block);
    }
}

} // namespace

Files::Files(std::filesystem::path packageFolder, Threading threading, unsigned threads)
    : _packageFolder(std::move(packageFolder)) {
    if (threading == Threading::NextTurn) {
        return;
    }
    for (unsigned i = 0, count = threads > 0 ? threads : defaultThreadCount(); i < count; ++i) {
        _threads.emplace_back(&Files::serve, this);
    }
}

Files::~Files() {
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void Files::keepAhead(const std::filesystem::path& packageFolder,
                      const std::function<std::size_t(const std::filesystem::path&, std::uintmax_t)>& bytesToKeep) {
    if (keptPackage) {
        return;
    }
    auto kept = std::make_unique<KeptPackage>();
    kept->folder = packageFolder.native();
    while (kept->folder.size() > 1 && kept->folder.ends_with('/')) {
        kept->folder.pop_back();
    }
    const std::filesystem::path folder(kept->folder);
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::follow_directory_symlink, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        KeptFile file;
        file.isFolder = entry->is_directory(error);
        if (!file.isFolder) {
            file.size = entry->file_size(error);
            if (error) {
                // Neither a folder nor a file that can be measured (a pipe, a link to nothing): it is there to the
                // system all the same, which is asked each time.
                error.clear();
                kept->files.emplace(entry->path().native(), KeptFile{.isAsked = true});
                continue;
            }
            const std::size_t keep = std::min<std::uintmax_t>(bytesToKeep(entry->path(), file.size), file.size);
            if (keep > 0) {
                std::optional<std::string> front = readFromDisk(entry->path(), keep);
                if (!front) {
                    kept->files.emplace(entry->path().native(), KeptFile{.isAsked = true});
                    continue;
                }
                file.front = std::move(*front);
            }
        }
        kept->files.emplace(entry->path().native(), std::move(file));
    }
    // A listing cut short would tell of files that are there as missing.
    if (!error) {
        keptPackage = kept.release();
    }
}

std::string Files::withExpansionFolder(const std::string& path) const {
    std::string mapped = path;
    if (const std::size_t mark = mapped.find(EXPANSION_MARK); mark != std::string::npos) {
        mapped.replace(mark, EXPANSION_MARK.size(), _expansionFolder + "/");
    }
    return mapped;
}

bool Files::exists(const std::filesystem::path& path) const {
    if (const std::optional<const KeptFile*> kept = lookUp(resolve(path))) {
        return *kept != nullptr;
    }
    std::error_code error;
    return std::filesystem::exists(resolve(path), error);
}

std::optional<std::uintmax_t> Files::sizeOf(const std::filesystem::path& path) const {
    const std::filesystem::path file = resolve(path);
    if (const std::optional<const KeptFile*> kept = lookUp(file)) {
        return *kept && !(*kept)->isFolder ? std::optional((*kept)->size) : std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<FileBytes> Files::read(const std::filesystem::path& path) const {
    return readFront(resolve(path), std::string::npos);
}

FileBytes Files::require(const std::filesystem::path& path, std::size_t mostBytes) const {
    return requireResolved(resolve(path), mostBytes);
}

FileBytes Files::requireResolved(const std::filesystem::path& file, std::size_t mostBytes) {
    std::optional<FileBytes> bytes = readFront(file, mostBytes);
    if (!bytes) {
        throw Error("the file cannot be read");
    }
    return std::move(*bytes);
}

void Files::load(const std::filesystem::path& path, Callback<const std::optional<std::string>&> onLoaded) {
    const auto bytes = std::make_shared<std::optional<std::string>>();
    // The receiver keeps what it is given.
    runInBackground(
        [this, path, bytes] {
            if (std::optional<FileBytes> read = this->read(path)) {
                *bytes = std::move(*read).take();
            }
        },
        callback([onLoaded, bytes] { onLoaded(*bytes); }));
}

void Files::runInBackground(std::function<void()> work, Callback<const std::string&> onDone) {
    _waiting.push_back(std::move(onDone));
    const std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(work), _requests++});
    _outcomes.emplace_back();
    _wake.notify_one();
}

void Files::runAside(std::function<void()> work, Callback<const std::string&> onDone) {
    const std::size_t number = _asideRequests++;
    _waitingAside.emplace(number, std::move(onDone));
    const std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(work), number, true});
    _wake.notify_one();
}

void Files::deliver() {
    if (!isBusy()) {
        return;
    }
    std::unique_lock lock(_mutex);
    while (_threads.empty() && !_jobs.empty()) {
        workOnce(lock);
    }
    // Work that ended early waits for the requests before it, so that callbacks keep their order.
    std::vector<std::string> outcomes;
    while (!_outcomes.empty() && _outcomes.front()) {
        outcomes.push_back(std::move(*_outcomes.front()));
        _outcomes.pop_front();
        ++_firstUndelivered;
    }
    std::vector<std::pair<std::size_t, std::string>> endedAside = std::exchange(_endedAside, {});
    lock.unlock();
    for (auto& [number, error] : endedAside) {
        const auto onDone = std::move(_waitingAside.at(number));
        _waitingAside.erase(number);
        guarded([&] { onDone(error); });
    }
    for (const std::string& error : outcomes) {
        const auto onDone = std::move(_waiting.front());
        _waiting.pop_front();
        guarded([&] { onDone(error); });
    }
}

void Files::serve() {
    growArenaAhead();
    enterPerThreadObjects();
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
        if (_isClosing) {
            return;
        }
        workOnce(lock);
    }
}

void Files::workOnce(std::unique_lock<std::mutex>& lock) {
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    std::string outcome;
    try {
        job.work();
    } catch (const std::exception& error) {
        outcome = error.what();
    }
    lock.lock();
    if (job.isAside) {
        _endedAside.emplace_back(job.number, std::move(outcome));
    } else {
        _outcomes[job.number - _firstUndelivered] = std::move(outcome);
    }
    if (_onWorkEnded && !_threads.empty()) {
        lock.unlock();
        _onWorkEnded();
        lock.lock();
    }
}

} // namespace skyrowan
