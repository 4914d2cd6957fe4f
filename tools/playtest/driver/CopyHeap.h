#pragma once

#include <cstddef>

namespace skyrowan {

/// The heap of a copy of this process. A copy that went on with its parent's heap would write into pages that it
/// shares with the parent each time it freed one of the parent's blocks or took one from the parent's free lists, and
/// every such page costs it a fault and a copied page. From `begin` on, the process takes its blocks from memory of its
/// own, mapped in huge pages where the system allows, and leaves the blocks that it inherited as they are: it does not
/// free them, since it is short-lived and its parent holds them anyway. Blocks freed that it made itself are used
/// again. Before `begin`, and in a build whose sanitizers keep a heap of their own, the C library's heap serves.
class CopyHeap {
public:
    /// Gives this process a heap of its own; a copy of a copy starts another. Called in a process just forked, which
    /// runs one thread: until it starts another, the heap is not locked.
    static void begin();
    /// Whether the process allocates from a heap of its own.
    static bool isOwn();
    /// Whether this build can give a process a heap of its own.
    static bool isAvailable();

    /// For a process that prepares what its copies will share: lets the C library's heap grow by `room` bytes from
    /// here on in huge pages, where the system allows, and keeps what it frees rather than giving it back. A fork then
    /// copies one entry of the page tables for every 2 MiB of that heap where it copied 512. Returns whether the heap
    /// was given that room.
    static bool growInHugePages(std::size_t room);
};

} // namespace skyrowan
