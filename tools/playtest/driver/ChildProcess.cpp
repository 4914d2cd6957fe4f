#include "playtest/driver/ChildProcess.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/ProcessCopies.h"
#include "playtest/driver/CopyHeap.h"
#include "playtest/driver/FaultLog.h"
#include "playtest/driver/TemporaryFolder.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <vector>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

// The profile runtime of an instrumented build; absent from every other build.
extern "C" {
__attribute__((weak)) int __llvm_profile_write_file();
__attribute__((weak)) void __llvm_profile_reset_counters();
}

namespace skyrowan {
namespace {

bool isAnotherThreadAwake() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string status;
        std::getline(std::ifstream(task.path() / "stat"), status);
        if (task.path().filename() != std::to_string(gettid()) && status.find(") S ") == std::string::npos) {
            return true;
        }
    }
    return false;
}

/// A lock that another thread holds at a fork, such as the allocator's, stays locked in the child for ever. The only
/// other threads are those of tests' servers, which sleep when they have no request.
void awaitSleepingThreads() {
    for (int quietLooks = 0; quietLooks < 2;) {
        quietLooks = isAnotherThreadAwake() ? 0 : quietLooks + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// The process ends without its exit handlers, so the sanitizers' leak check is run here. What is still reachable,
/// such as the level that was played, does not count: only memory that nothing points to any more.
void checkLeaks() {
#if __has_feature(address_sanitizer)
    if (__lsan_do_recoverable_leak_check() != 0) {
        Faults::report(Fault::Kind::UncaughtError, "leak: memory that nothing points to (the report is above)");
    }
#endif
}

/// The sanitizers' leak check needs the copy to let go of what it made before it looks, so a copy of that build
/// unwinds as far as its work's end.
#if __has_feature(address_sanitizer)
constexpr bool ENDS_AT_ONCE = false;
#else
constexpr bool ENDS_AT_ONCE = true;
#endif

/// In a copy, the pipe that its outcome goes through.
int ownPipe = -1;
/// In a copy, what its work has reported so far; a copy that `branch` made goes on with its parent's.
FaultLog* workFaults = nullptr;

/// An instrumented build counts each process's own work once: a copy starts from nothing, since its parent writes
/// what it counted before the copy was made, and writes its counts before it ends without its exit handlers.
void resetProfileCounts() {
    if (__llvm_profile_reset_counters) {
        __llvm_profile_reset_counters();
    }
}

void writeProfileCounts() {
    if (__llvm_profile_write_file) {
        __llvm_profile_write_file();
    }
}

Value attempt(const std::function<Value()>& work) {
    FaultLog faults;
    workFaults = &faults;
    const Value message = Value::map();
    guarded([&] {
        message.set("result", work());
        message.set("isComplete", true);
    });
    workFaults = nullptr;
    checkLeaks();
    message.set("faults", faults.take());
    return message;
}

/// Runs in a fresh copy, before anything else.
void becomeCopy(int readEnd, int writeEnd, ChildProcess::Heap heap = ChildProcess::Heap::Own) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    ProcessCopies::noteCopied();
    resetProfileCounts();
    close(readEnd);
    // A copy of a copy answers to its own parent only.
    if (ownPipe >= 0) {
        close(ownPipe);
    }
    ownPipe = writeEnd;
    // What the copy frees or allocates then touches no page that it shares with its parent.
    if (heap == ChildProcess::Heap::Own) {
        CopyHeap::begin();
    }
}

[[noreturn]] void answerAndExit(const Value& outcome) {
    const std::string text = Json::write(outcome);
    // The work may have made a copy that went on from inside it, and that copy answers through its own pipe.
    std::FILE* output = fdopen(ownPipe, "w");
    const bool isWritten = output && std::fwrite(text.data(), 1, text.size(), output) == text.size();
    std::fflush(nullptr);
    writeProfileCounts();
    // The parent's exit handlers are the parent's to run.
    _exit(isWritten ? EXIT_SUCCESS : EXIT_FAILURE);
}

[[noreturn]] void workAndExit(const std::function<Value()>& work) {
    answerAndExit(attempt(work));
}

} // namespace

void ChildProcess::runAll(int count, int jobs, const std::function<Value(int)>& work,
                          const std::function<void(int, const Outcome&)>& onOutcome) {
    // Nothing here is allocated, freed or written on this process's heap while a copy runs that shares it, as far as
    // one job goes: the copies stand on pages of their own, the work of the next is made once, and the copy's answer
    // is read once it has ended.
    std::deque<std::unique_ptr<ChildProcess>> unreported;
    std::vector<ChildProcess*> running;
    running.reserve(static_cast<std::size_t>(std::max(jobs, 1)));
    int started = 0;
    const std::function<Value()> next = [&] { return work(started); };
    for (int reported = 0; reported < count;) {
        for (; started < count && std::ssize(running) < std::max(jobs, 1); ++started) {
            ChildProcess* child = unreported.emplace_back(new ChildProcess()).get();
            child->start(next, Heap::Own);
            running.push_back(child);
        }
        if (running.size() == 1) {
            running.front()->awaitEnd();
        }
        waitForOutput(running);
        std::erase_if(running, [](const ChildProcess* child) { return !child->isWriting(); });
        for (; !unreported.empty() && !unreported.front()->isWriting(); unreported.pop_front()) {
            onOutcome(reported++, unreported.front()->wait());
        }
    }
}

ChildProcess::ChildProcess(const std::function<Value()>& work, Heap heap) {
    start(work, heap);
}

void ChildProcess::start(const std::function<Value()>& work, Heap heap) {
    std::array<int, 2> ends{};
    std::fflush(nullptr);
    awaitSleepingThreads();
    if (pipe(ends.data()) != 0 || (_id = fork()) < 0) {
        throw Error("Cannot start a process: {}", std::strerror(errno));
    }
    const auto [readEnd, writeEnd] = ends;
    if (_id == 0) {
        becomeCopy(readEnd, writeEnd, heap);
        workAndExit(work);
    }
    close(writeEnd);
    _pipe = readEnd;
}

std::unique_ptr<ChildProcess> ChildProcess::branch() {
    std::array<int, 2> ends{};
    std::fflush(nullptr);
    awaitSleepingThreads();
    std::unique_ptr<ChildProcess> child(new ChildProcess());
    if (pipe(ends.data()) != 0 || (child->_id = fork()) < 0) {
        child->_id = 0;
        throw Error("Cannot start a process: {}", std::strerror(errno));
    }
    const auto [readEnd, writeEnd] = ends;
    if (child->_id == 0) {
        child->_id = 0;
        becomeCopy(readEnd, writeEnd);
        return nullptr;
    }
    close(writeEnd);
    child->_pipe = readEnd;
    return child;
}

ChildProcess::OwnFaults::OwnFaults() : _pause(workFaults) {}

bool ChildProcess::endsAtOnce() {
    return ENDS_AT_ONCE && ownPipe >= 0 && workFaults;
}

void ChildProcess::endWith(const Value& result) {
    if (!endsAtOnce()) {
        return;
    }
    const Value message = Value::map();
    message.set("result", result);
    message.set("isComplete", true);
    message.set("faults", workFaults->take());
    TemporaryFolder::removeAllMadeHere();
    answerAndExit(message);
}

void* ChildProcess::operator new(std::size_t size) {
    // Where the sanitizers' heap serves, it holds the copy too, so that the leak check finds what the copy points to.
    if (!CopyHeap::isAvailable()) {
        return ::operator new(size);
    }
    void* page = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return page;
}

void ChildProcess::operator delete(void* copy, std::size_t size) {
    if (!CopyHeap::isAvailable()) {
        ::operator delete(copy);
        return;
    }
    munmap(copy, size);
}

ChildProcess::~ChildProcess() {
    if (_id > 0) {
        kill();
        wait();
    }
}

void ChildProcess::kill() {
    if (_id > 0) {
        ::kill(_id, SIGKILL);
    }
}

ChildProcess::Outcome ChildProcess::wait() {
    if (_id <= 0) {
        throw Error("The process has already been waited for");
    }
    awaitEnd();
    while (isWriting()) {
        readSome();
    }
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    if (WIFSIGNALED(status)) {
        return {.faults = {fmt::format("crash: signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)))}};
    }
    if (WEXITSTATUS(status) != EXIT_SUCCESS || _output.empty()) {
        return {.faults = {fmt::format("crash: exit status {}", WEXITSTATUS(status))}};
    }
    const Value message = Json::parse(_output);
    return {message["isComplete"].toBool(), message["result"], message["faults"].to<std::vector<std::string>>()};
}

void ChildProcess::awaitEnd() const {
    const int ending = static_cast<int>(syscall(SYS_pidfd_open, _id, 0));
    if (ending < 0) {
        return;
    }
    const int capacity = fcntl(_pipe, F_GETPIPE_SZ);
    for (bool hasEnded = false; !hasEnded;) {
        std::array<pollfd, 2> waited{{{.fd = ending, .events = POLLIN}, {.fd = _pipe, .events = POLLIN}}};
        if (poll(waited.data(), waited.size(), -1) < 0) {
            hasEnded = errno != EINTR;
            continue;
        }
        int queued = 0;
        hasEnded = waited[0].revents != 0 || (waited[1].revents & ~POLLIN) != 0 ||
                   (waited[1].revents != 0 && (ioctl(_pipe, FIONREAD, &queued) != 0 || queued >= capacity));
        if (!hasEnded && waited[1].revents != 0) {
            // Its answer has begun: it is about to end, or will fill the pipe and wait for it to be read.
            pollfd end{.fd = ending, .events = POLLIN};
            hasEnded = poll(&end, 1, 1) > 0;
        }
    }
    close(ending);
}

void ChildProcess::waitForOutput(std::span<ChildProcess* const> children) {
    std::vector<pollfd> pipes;
    for (const ChildProcess* child : children) {
        pipes.push_back({.fd = child->_pipe, .events = POLLIN});
    }
    poll(pipes.data(), pipes.size(), -1);
    for (std::size_t index = 0; index < pipes.size(); ++index) {
        if (pipes[index].revents != 0) {
            children[index]->readSome();
        }
    }
}

void ChildProcess::readSome() {
    std::array<char, 4096> buffer{};
    const ssize_t size = read(_pipe, buffer.data(), buffer.size());
    if (size > 0) {
        _output.append(buffer.data(), static_cast<std::size_t>(size));
    } else if (size == 0 || errno != EINTR) {
        close(std::exchange(_pipe, -1));
    }
}

Value ChildProcess::Outcome::line(const Value& leading) const {
    for (const auto& [name, field] : result.members()) {
        leading.set(name, field);
    }
    if (isFault()) {
        leading.set("outcome", "fault");
    }
    return leading;
}

} // namespace skyrowan
