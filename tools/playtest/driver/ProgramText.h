#pragma once

namespace skyrowan {

/// The program's own machine code, as the copies of a process that makes many of them find it.
class ProgramText {
public:
    /// For a process that is about to make many copies of itself: moves the program's code from its file's pages
    /// into memory of the process's own, in huge pages where the system allows, with the same bytes at the same
    /// addresses. A copy then inherits the code mapped, one entry of the page tables for every 2 MiB, where each copy
    /// faulted the file's pages in again and mapped them 4 KiB at a time, and ending a copy unmaps a few entries where
    /// it unmapped thousands. Left as it stands in a sanitized build, under valgrind, which reads the code from its
    /// file, and where the system refuses. Returns whether the code was moved.
    static bool moveIntoHugePages();
};

} // namespace skyrowan
