#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {

/// The code that a window's graphics driver maps in as it starts. A software driver brings a compiler library of
/// some 50 MiB, whose start runs pieces all across it; the kernel keeps resident the pages around each piece run, and
/// counts them as the game's memory. Only the making of a shader runs that library again, in the frames of a screen
/// that draws something new, while the screen's pictures are being made. Its resident pages are let go once the
/// driver stands and after every frame shown: the kernel maps back from its cache of the file what runs next.
class DriverCode {
public:
    /// A library that came with the driver and held this much code resident once the driver stood is let go of; the
    /// driver's own code, which every frame runs, holds less.
    static constexpr std::size_t LEAST_RESIDENT_BYTES = std::size_t{16} << 20;

    /// Notes the code mapped before the driver comes.
    explicit DriverCode(std::size_t leastResidentBytes = LEAST_RESIDENT_BYTES);

    /// Once the driver stands: notes the libraries that it brought, and lets go of their code.
    void driverStands();
    /// After a frame: lets go of the code of those libraries that ran again since. Where nothing of it is resident,
    /// that costs the kernel a walk of their page tables, some tens of microseconds.
    void frameShown() { letGo(); }
    /// How many libraries' code it lets go of.
    std::size_t libraries() const { return _ranges.size(); }

private:
    struct Range {
        std::uintptr_t start;
        std::uintptr_t end;
    };

    void letGo() const;

    /// The ranges of the executable mappings before the driver came, until it stands.
    std::set<std::string> _before;
    std::size_t _leastResidentBytes;
    std::vector<Range> _ranges;
};

} // namespace skyrowan
