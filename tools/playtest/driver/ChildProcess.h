#pragma once

#include "engine/core/Value.h"
#include "playtest/driver/FaultLog.h"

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
    /// Made inside the work of a copy, at a place from which that work goes on to return `result` as it stands:
    /// answers with it, with the faults reported so far, and ends the copy there. What the work made on the way is
    /// not unwound: its objects are not destroyed, its memory not freed and its files not written back, as nothing of
    /// them is needed once the answer is written; the temporary folders that the copy made are removed. Elsewhere,
    /// and in a build whose sanitizers look for leaks when the work has returned, this returns, and the work goes on.
    static void endWith(const Value& result);
    /// Whether `endWith` ends this process here.
    static bool endsAtOnce();
    /// Inside the work of a copy, a part of it that tells of its own faults: what is reported while this lives is not
    /// among the faults of the copy's answer. Elsewhere it does nothing.
    class OwnFaults {
    public:
        OwnFaults();

    private:
        FaultLog::Pause _pause;
    };
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// A copy made with `new` stands on a page of its own, apart from the heap: this process writes it as soon as it
    /// has forked, and a write into a huge page of the heap, which the copy shares until it ends, would split that
    /// page into small ones for good. In a build whose sanitizers keep the heap, it stands there, where their leak
    /// check sees what it holds.
    static void* operator new(std::size_t size);
    static void operator delete(void* copy, std::size_t size);

    /// Ends the work at once, as a power cut would.
    void kill();
    Outcome wait();

private:
    ChildProcess() = default;
    void start(const std::function<Value()>& work, Heap heap);
    static void waitForOutput(std::span<ChildProcess* const> children);
    /// Waits, writing nothing, until the copy has ended or has filled its pipe. Until the copy ends, every page of
    /// this process is its page too: a write into one copies it, and a write into a huge page also splits it into
    /// small pages for good, each of which the next copy protects again and a write then faults in anew.
    void awaitEnd() const;
    bool isWriting() const { return _pipe >= 0; }
    void readSome();

    int _id = 0;
    int _pipe = -1;
    std::string _output;
};

} // namespace skyrowan
