#include "engine/host/sdl/ResidentCode.h"

#include <sys/mman.h>

#include <charconv>
#include <fstream>
#include <string_view>

namespace skyrowan {
namespace {

/// A mapping of a file that nobody may write, as `/proc/self/smaps` tells it.
struct Mapping {
    std::string range;
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool isCode = false;
    bool isReadOnly = false;
    std::size_t residentKiB = 0;
    /// Pages written since the mapping was made, such as relocations in a library's text, which letting go would lose.
    std::size_t writtenKiB = 0;
};

std::size_t kibOf(std::string_view line) {
    const std::size_t digits = line.find_first_of("0123456789");
    std::size_t kib = 0;
    if (digits != std::string_view::npos) {
        std::from_chars(line.data() + digits, line.data() + line.size(), kib);
    }
    return kib;
}

/// The mappings of code and read-only data from files, private, with what of them is resident and written.
std::vector<Mapping> codeMappings() {
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    Mapping* current = nullptr;
    for (std::string line; std::getline(smaps, line);) {
        const std::string_view text(line);
        const std::size_t dash = text.find('-');
        const std::size_t space = text.find(' ');
        // A mapping's line begins with its range: "start-end perms offset device inode path"; a field's with its name
        // and a colon.
        if (dash != std::string_view::npos && space != std::string_view::npos && dash < space &&
            text.find(':') > space) {
            Mapping mapping;
            mapping.range = std::string(text.substr(0, space));
            std::from_chars(text.data(), text.data() + dash, mapping.start, 16);
            std::from_chars(text.data() + dash + 1, text.data() + space, mapping.end, 16);
            const std::string_view perms = text.substr(space + 1, 4);
            const bool isFile = text.find('/', space) != std::string_view::npos;
            mapping.isCode = perms == "r-xp" && isFile;
            mapping.isReadOnly = (perms == "r-xp" || perms == "r--p") && isFile;
            mappings.push_back(std::move(mapping));
            current = &mappings.back();
        } else if (current && text.starts_with("Rss:")) {
            current->residentKiB = kibOf(text);
        } else if (current && (text.starts_with("Private_Dirty:") || text.starts_with("Anonymous:"))) {
            current->writtenKiB += kibOf(text);
        }
    }
    std::erase_if(mappings, [](const Mapping& mapping) { return !mapping.isReadOnly; });
    return mappings;
}

} // namespace

ResidentCode::ResidentCode(std::size_t leastResidentBytes, std::size_t leastSettledBytes,
                           std::chrono::milliseconds settling)
    : _leastResidentBytes(leastResidentBytes), _leastSettledBytes(leastSettledBytes), _settling(settling),
      _lastSettling(std::chrono::steady_clock::now()) {
    for (const Mapping& mapping : codeMappings()) {
        if (mapping.isCode) {
            _before.insert(mapping.range);
        }
    }
}

void ResidentCode::driverStands() {
    for (const Mapping& mapping : codeMappings()) {
        if (mapping.writtenKiB != 0) {
            continue;
        }
        const std::size_t resident = mapping.residentKiB << 10;
        if (mapping.isCode && !_before.contains(mapping.range) && resident >= _leastResidentBytes) {
            _ranges.push_back({mapping.start, mapping.end});
        } else if (resident >= _leastSettledBytes) {
            _settled.push_back({mapping.start, mapping.end});
        }
    }
    _before.clear();
    letGo(_ranges);
}

void ResidentCode::frameShown() {
    driverRan();
    if (const auto now = std::chrono::steady_clock::now(); now - _lastSettling >= _settling) {
        _lastSettling = now;
        letGo(_settled);
    }
}

void ResidentCode::driverRan() {
    letGo(_ranges);
}

/// The pages of a private mapping that nobody wrote are the file's; the next run of one maps it back. The libraries
/// stay mapped as long as the window, which owns this.
void ResidentCode::letGo(const std::vector<Range>& ranges) {
    for (const Range& range : ranges) {
        madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED);
    }
}

} // namespace skyrowan
