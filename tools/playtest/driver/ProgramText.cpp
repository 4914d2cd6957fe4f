#include "playtest/driver/ProgramText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace skyrowan {
namespace {

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

/// The pages of the program's executable segment, whole; none where it has more than one or none.
Range programCode() {
    struct Found {
        Range code;
        int segments = 0;
    } found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& found = *static_cast<Found*>(data);
            const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
            for (int index = 0; index < info->dlpi_phnum; ++index) {
                const ElfW(Phdr)& header = info->dlpi_phdr[index];
                if (header.p_type == PT_LOAD && (header.p_flags & PF_X) != 0) {
                    const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
                    found.code = {start & ~(page - 1), (start + header.p_memsz + page - 1) & ~(page - 1)};
                    ++found.segments;
                }
            }
            // The first object listed is the program itself.
            return 1;
        },
        &found);
    return found.segments == 1 ? found.code : Range{};
}

bool isUnderTool() {
#ifdef RUNNING_ON_VALGRIND
    if (RUNNING_ON_VALGRIND) {
        return true;
    }
#endif
    const char* preloaded = std::getenv("LD_PRELOAD");
    return preloaded && std::string_view(preloaded).find("vgpreload") != std::string_view::npos;
}

} // namespace

bool ProgramText::moveIntoHugePages() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#else
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return false;
#endif
#endif
    if (isUnderTool()) {
        return false;
    }
    const Range code = programCode();
    if (code.end <= code.begin) {
        return false;
    }
    const std::size_t size = code.end - code.begin;
    // The new pages stand as far into a huge page as the code's do, so that moving them moves whole huge pages.
    void* room = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) {
        return false;
    }
    const auto roomStart = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t start = roomStart + ((code.begin - roomStart) & (HUGE_PAGE - 1));
    if (start > roomStart) {
        munmap(room, start - roomStart);
    }
    if (roomStart + size + HUGE_PAGE > start + size) {
        munmap(reinterpret_cast<void*>(start + size), roomStart + size + HUGE_PAGE - (start + size));
    }
    auto* copy = reinterpret_cast<void*>(start);
    madvise(copy, size, MADV_HUGEPAGE);
    std::memcpy(copy, reinterpret_cast<const void*>(code.begin), size);
    // The copy takes the code's place in one step, so that the code that runs meanwhile finds its bytes either way.
    if (mprotect(copy, size, PROT_READ | PROT_EXEC) != 0 ||
        mremap(copy, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(code.begin)) == MAP_FAILED) {
        munmap(copy, size);
        return false;
    }
    return true;
#endif
}

} // namespace skyrowan
