#include "playtest/driver/GameCopies.h"

#include "playtest/driver/Driver.h"

#include <unistd.h>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

void copyFolder(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(to)) {
        fs::remove_all(entry.path());
    }
    fs::copy(from, to, fs::copy_options::recursive);
}

} // namespace

GameCopies::GameCopies(Driver& game) : _game(game), _maker(getpid()) {
    _game.host().releaseFiles();
    copyFolder(_game.host().options().saveFolder, _kept.path());
}

GameCopies::~GameCopies() {
    // A copy made by `branch` goes on with the files that it took.
    if (getpid() != _maker) {
        return;
    }
    guarded([this] {
        restoreSaveFolder();
        _game.host().retakeFiles();
    });
}

ChildProcess::Outcome GameCopies::play(std::uint32_t seed, const std::function<Value()>& work) {
    // Kept until the copy has ended: freed while it runs, its block would be written on a page that the copy shares.
    const std::function<Value()> inCopy = [&] {
        _game.host().retakeFiles();
        _game.host().reseed(seed);
        // As when the game is let go after a play in a process of its own.
        const auto shutDown = [this] { guarded([this] { _game.host().shutDown(); }); };
        try {
            Value result = work();
            // Its save is put back and its memory goes with it, so nothing of the game needs to be let go.
            ChildProcess::endWith(result);
            shutDown();
            return result;
        } catch (...) {
            shutDown();
            throw;
        }
    };
    ChildProcess copy(inCopy);
    ChildProcess::Outcome outcome = copy.wait();
    restoreSaveFolder();
    return outcome;
}

std::optional<ChildProcess::Outcome> GameCopies::branch(std::uint32_t seed) {
    const std::unique_ptr<ChildProcess> copy = ChildProcess::branch();
    if (!copy) {
        _game.host().retakeFiles();
        _game.host().reseed(seed);
        return std::nullopt;
    }
    ChildProcess::Outcome outcome = copy->wait();
    restoreSaveFolder();
    return outcome;
}

void GameCopies::restoreSaveFolder() const {
    copyFolder(_kept.path(), _game.host().options().saveFolder);
}

} // namespace skyrowan
