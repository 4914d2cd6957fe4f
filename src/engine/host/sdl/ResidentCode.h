#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {

/// The code and read-only data that a window's process keeps resident, which the kernel counts as its memory though
/// the pages are the files' and could be read again. A software driver brings a compiler library of some 50 MiB, whose
/// start runs pieces all across it, and the kernel keeps resident the pages around each piece run; only the making of
/// a shader runs that library again, in the frames of a screen that draws something new. Its resident pages are let go
/// once the driver stands and after every frame shown. The program's own code and the other libraries' hold what the
/// start, each screen's making and every loader ran, most of which runs once: their pages are let go at most once a
/// settling, after a frame shown, so that what stays resident is what the last settling ran. The kernel maps back from
/// its cache of the file what runs next.
class ResidentCode {
public:
    /// A library that came with the driver and held this much code resident once the driver stood is let go of; the
    /// driver's own code, which every frame runs, holds less.
    static constexpr std::size_t LEAST_RESIDENT_BYTES = std::size_t{16} << 20;

    /// Any other mapping of a file's code or read-only data that nobody wrote and that holds this much resident once
    /// the driver stands is let go of after a frame shown, at most once a settling.
    static constexpr std::size_t LEAST_SETTLED_BYTES = std::size_t{1} << 20;
    static constexpr std::chrono::milliseconds SETTLING{1000};

    /// Notes the code mapped before the driver comes.
    explicit ResidentCode(std::size_t leastResidentBytes = LEAST_RESIDENT_BYTES,
                          std::size_t leastSettledBytes = LEAST_SETTLED_BYTES,
                          std::chrono::milliseconds settling = SETTLING);

    /// Once the driver stands: notes the libraries that it brought, and lets go of their code, and notes the other
    /// mappings that the settlings let go of.
    void driverStands();
    /// After a frame: lets go of the code of the driver's libraries that ran again since, and once a settling has
    /// passed since the last, of the other mappings' pages. Where nothing of them is resident, that costs the kernel a
    /// walk of their page tables, some tens of microseconds.
    void frameShown();
    /// After the driver's libraries ran outside a frame: lets go of their code.
    void driverRan();
    /// How many libraries' code it lets go of after every frame.
    std::size_t libraries() const { return _ranges.size(); }
    /// How many other mappings it lets go of at a settling.
    std::size_t settledMappings() const { return _settled.size(); }

private:
    struct Range {
        std::uintptr_t start;
        std::uintptr_t end;
    };

    static void letGo(const std::vector<Range>& ranges);

    /// The ranges of the executable mappings before the driver came, until it stands.
    std::set<std::string> _before;
    std::size_t _leastResidentBytes;
    std::size_t _leastSettledBytes;
    std::chrono::milliseconds _settling;
    /// The driver's libraries, let go after every frame.
    std::vector<Range> _ranges;
    /// The rest, let go at each settling.
    std::vector<Range> _settled;
    std::chrono::steady_clock::time_point _lastSettling;
};

} // namespace skyrowan
