#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace skyrowan {

/// Does some work in a copy of this process, which gives a game static state of its own and contains a crash.
/// Start it before this process has a `Driver`, or through `GameCopies`, which lets go of the game's files first:
/// threads, databases and GPU contexts do not survive the copying.
class ChildProcess {
public:
    /// How the work went; a crash or an error that ended it early is its last fault.
    struct Outcome {
        bool isComplete = false;
        /// It travels as JSON.
        Value result;
        std::vector<std::string> faults;

        /// The work faulted, or ended before it answered.
        bool isFault() const { return !isComplete || !faults.empty(); }
        /// The line of a report: the leading fields, then those of the result, with the outcome "fault" where the
        /// work faulted.
        Value line(const Value& leading) const;
    };

    /// Runs `work(0)` … `work(count - 1)`, at most `jobs` at a time, and hands over their outcomes in that order.
    static void runAll(int count, int jobs, const std::function<Value(int)>& work,
                       const std::function<void(int, const Outcome&)>& onOutcome);

    /// The heap that a copy allocates from.
    enum class Heap {
        /// One of its own (`CopyHeap`), which spares the pages that it shares with its parent.
        Own,
        /// The C library's, as the game's own process has it: what a measure of the game's memory needs.
        Library,
    };

    explicit ChildProcess(const std::function<Value()>& work, Heap heap = Heap::Own);
    /// Makes a copy of this process that goes on from here as this one does: here the copy, to be waited for; in the
    /// copy none. Made inside the work of a copy, it answers with what that work returns in it.
    static std::unique_ptr<ChildProcess> branch();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Ends the work at once, as a power cut would.
    void kill();
    Outcome wait();

private:
    ChildProcess() = default;
    static void waitForOutput(std::span<ChildProcess* const> children);
    bool isWriting() const { return _pipe >= 0; }
    void readSome();

    int _id = 0;
    int _pipe = -1;
    std::string _output;
};

} // namespace skyrowan
