#include "engine/host/Files.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"

#include <algorithm>
#include <fstream>

namespace skyrowan {
namespace {

std::optional<std::string> readFront(const std::filesystem::path& path, std::size_t mostBytes) {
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

/// Decoding a start-up's pictures gains little from more; the game's own thread and the GL driver need the rest.
constexpr unsigned MOST_THREADS = 4;

unsigned defaultThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1, 1u, MOST_THREADS);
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

bool Files::exists(const std::filesystem::path& path) const {
    std::error_code error;
    return std::filesystem::exists(resolve(path), error);
}

std::optional<std::string> Files::read(const std::filesystem::path& path) const {
    return readFront(resolve(path), std::string::npos);
}

std::string Files::require(const std::filesystem::path& path, std::size_t mostBytes) const {
    std::optional<std::string> bytes = readFront(resolve(path), mostBytes);
    if (!bytes) {
        throw Error("the file cannot be read");
    }
    return std::move(*bytes);
}

void Files::load(const std::filesystem::path& path, Callback<const std::optional<std::string>&> onLoaded) {
    const auto bytes = std::make_shared<std::optional<std::string>>();
    runInBackground([this, path, bytes] { *bytes = read(path); }, callback([onLoaded, bytes] { onLoaded(*bytes); }));
}

void Files::runInBackground(std::function<void()> work, Callback<const std::string&> onDone) {
    _waiting.push_back(std::move(onDone));
    const std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(work), _requests++});
    _outcomes.emplace_back();
    _wake.notify_one();
}

void Files::deliver() {
    if (_waiting.empty()) {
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
    lock.unlock();
    for (const std::string& error : outcomes) {
        const auto onDone = std::move(_waiting.front());
        _waiting.pop_front();
        guarded([&] { onDone(error); });
    }
}

void Files::serve() {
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
    _outcomes[job.number - _firstUndelivered] = std::move(outcome);
    if (_onWorkEnded && !_threads.empty()) {
        lock.unlock();
        _onWorkEnded();
        lock.lock();
    }
}

} // namespace skyrowan
