#include "playtest/driver/CopyHeap.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

// Sanitizers put their own heap under every allocation; there the C library's serves alone.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define SKYROWAN_COPY_HEAP 0
#endif
#endif
#if !defined(SKYROWAN_COPY_HEAP) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__))
#define SKYROWAN_COPY_HEAP 0
#endif
#ifndef SKYROWAN_COPY_HEAP
#define SKYROWAN_COPY_HEAP 1
#endif

#if SKYROWAN_COPY_HEAP
// The C library's own allocator, which serves until a heap of the process's own begins.
extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}
#endif

namespace skyrowan {
namespace {

#if SKYROWAN_COPY_HEAP

/// Addresses set aside for one heap; only the pages that its blocks touch are ever backed by memory.
constexpr std::uintptr_t RESERVED = std::uintptr_t{4} << 30;
constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
constexpr std::size_t HEADER = 16;
constexpr std::size_t ALIGNMENT = 16;
/// Sizes up to this one go in steps of 16 bytes, larger ones in four steps for each power of two.
constexpr std::size_t FINE_SIZES = 1024;
constexpr int FINE_CLASSES = FINE_SIZES / ALIGNMENT;
constexpr int CLASSES = FINE_CLASSES + 4 * 54;
/// How many classes above its own a size may take a freed block from before it takes fresh space from the top: a fine
/// size one or two steps of 16 bytes up, a coarse one up to two powers of two. Measured over levels 500-531 with three
/// plays each, the copies took 10% fewer fresh huge pages so; reaching further took more, as the larger blocks then
/// went to smaller sizes that would have needed fewer of them.
constexpr int FINE_REACH = 2;
constexpr int COARSE_REACH = 8;
/// Heaps of a copy's ancestors, whose blocks it may still be handed.
constexpr int MOST_HEAPS = 64;

/// Stands just before each block that the heap hands out.
struct Header {
    std::uint32_t sizeClass;
    /// How far an aligned block lies past the start of the space that it was cut from.
    std::uint32_t shift;
    std::uint64_t unused;
};
static_assert(sizeof(Header) == HEADER);

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;

    bool holds(const void* block) const { return reinterpret_cast<std::uintptr_t>(block) - begin < end - begin; }
};

struct Heap {
    std::atomic<bool> isBusy{false};
    /// Whether another thread may be allocating: a copy begins with one thread, and a thread that it starts sets this
    /// before it runs. Until then the heap is not locked, since nothing else can reach it.
    std::atomic<bool> hasThreads{true};
    bool isOwn = false;
    /// Whether the heap is the process's own and no other thread can reach it, so that the short ways of `malloc`,
    /// `free` and `new` may serve without the lock. Cleared before another thread starts.
    std::atomic<bool> isAlone{false};
    Range own;
    std::uintptr_t top = 0;
    void* freed[CLASSES] = {};
    Range inherited[MOST_HEAPS];
    int inheritedCount = 0;
};

constinit Heap heap;

class Guard {
public:
    Guard() : _isLocking(heap.hasThreads.load(std::memory_order_relaxed)) {
        while (_isLocking && heap.isBusy.exchange(true, std::memory_order_acquire)) {
        }
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
        if (_isLocking) {
            heap.isBusy.store(false, std::memory_order_release);
        }
    }

private:
    /// Read once, so that a thread started while this one holds the heap finds it locked.
    const bool _isLocking;
};

int classOf(std::size_t size) {
    if (size <= FINE_SIZES) {
        return static_cast<int>((std::max<std::size_t>(size, 1) + ALIGNMENT - 1) / ALIGNMENT) - 1;
    }
    const std::size_t last = size - 1;
    const int power = std::bit_width(last) - 1;
    const int step = static_cast<int>((last >> (power - 2)) & 3);
    return FINE_CLASSES + (power - 10) * 4 + step;
}

std::size_t capacityOf(int sizeClass) {
    if (sizeClass < FINE_CLASSES) {
        return static_cast<std::size_t>(sizeClass + 1) * ALIGNMENT;
    }
    const int power = (sizeClass - FINE_CLASSES) / 4 + 10;
    const int step = (sizeClass - FINE_CLASSES) % 4;
    return static_cast<std::size_t>(4 + step + 1) << (power - 2);
}

/// Keeps the compiler from folding a block that is freed at once.
void* opaqueBlock(void* block) {
    void* volatile kept = block;
    return kept;
}

Header& headerOf(void* block) {
    return *reinterpret_cast<Header*>(static_cast<char*>(block) - HEADER);
}

/// Space for `size` bytes, from the blocks freed of its class or else fresh from the top, which is zero; none when the
/// heap is full or the size absurd. Called with the heap held.
void* take(std::size_t size, bool& isFresh) {
    if (size > (std::size_t{1} << 62)) {
        return nullptr;
    }
    const int sizeClass = classOf(size);
    const int reach = std::min(CLASSES - 1, sizeClass + (sizeClass < FINE_CLASSES ? FINE_REACH : COARSE_REACH));
    for (int each = sizeClass; each <= reach; ++each) {
        if (void* block = heap.freed[each]) {
            heap.freed[each] = *static_cast<void**>(block);
            isFresh = false;
            return block;
        }
    }
    const std::size_t span = HEADER + capacityOf(sizeClass);
    if (span > heap.own.end - heap.top) {
        return nullptr;
    }
    void* block = reinterpret_cast<void*>(heap.top + HEADER);
    heap.top += span;
    headerOf(block) = {static_cast<std::uint32_t>(sizeClass), 0, 0};
    isFresh = true;
    return block;
}

/// The short way of `malloc` for the small sizes, which most blocks have, in a process whose heap is its own and runs
/// one thread: a block freed of the size's class, or else one from the top. None where the long way must serve.
[[gnu::always_inline]] inline void* takeAlone(std::size_t size) {
    // A size of zero wraps around and takes the long way.
    const std::size_t fine = size - 1;
    if (!heap.isAlone.load(std::memory_order_relaxed) || fine >= FINE_SIZES) {
        return nullptr;
    }
    const std::size_t sizeClass = fine / ALIGNMENT;
    if (void* block = heap.freed[sizeClass]) {
        heap.freed[sizeClass] = *static_cast<void**>(block);
        return block;
    }
    // The classes just above, rather than fresh space. A block keeps its class in its header, and goes back to it.
    for (std::size_t above = sizeClass + 1; above <= sizeClass + FINE_REACH; ++above) {
        if (void* block = heap.freed[above]) {
            heap.freed[above] = *static_cast<void**>(block);
            return block;
        }
    }
    const std::size_t span = HEADER + (sizeClass + 1) * ALIGNMENT;
    const std::uintptr_t top = heap.top;
    if (span > heap.own.end - top) {
        return nullptr;
    }
    heap.top = top + span;
    // The top has never been written, so the rest of the header is zero already.
    reinterpret_cast<Header*>(top)->sizeClass = static_cast<std::uint32_t>(sizeClass);
    return reinterpret_cast<void*>(top + HEADER);
}

/// The short way of `free`: whether the block was let go of without the lock, being the process's own or inherited.
[[gnu::always_inline]] inline bool releaseAlone(void* block) {
    if (!heap.isAlone.load(std::memory_order_relaxed)) {
        return false;
    }
    // Nothing, and a block of the parent's, lie outside the heap's addresses, and are left as they stand.
    if (reinterpret_cast<std::uintptr_t>(block) - heap.own.begin < RESERVED) {
        const Header header = headerOf(block);
        void* space = static_cast<char*>(block) - header.shift;
        *static_cast<void**>(space) = heap.freed[header.sizeClass];
        heap.freed[header.sizeClass] = space;
    }
    return true;
}

/// What a block of the C library's heap holds, read from the size that stands before it: the block's whole chunk less
/// its size field, or less two fields for a chunk that was mapped on its own.
std::size_t libraryUsableSize(void* block) {
    const std::size_t field = static_cast<const std::size_t*>(block)[-1];
    const std::size_t chunk = field & ~std::size_t{7};
    const bool isMapped = (field & 2) != 0;
    return chunk - (isMapped ? 2 : 1) * sizeof(std::size_t);
}

bool isOfAnyOwnHeap(void* block) {
    if (heap.own.holds(block)) {
        return true;
    }
    return std::any_of(heap.inherited, heap.inherited + heap.inheritedCount,
                       [&](const Range& range) { return range.holds(block); });
}

std::size_t usableSize(void* block) {
    if (isOfAnyOwnHeap(block)) {
        const Header& header = headerOf(block);
        return capacityOf(static_cast<int>(header.sizeClass)) - header.shift;
    }
    return libraryUsableSize(block);
}

void* allocate(std::size_t size, bool zeroed) {
    bool isFresh = false;
    void* block = nullptr;
    {
        const Guard guard;
        block = take(size, isFresh);
    }
    if (!block) {
        // Past the heap's addresses the C library serves; such a block is never freed.
        return zeroed ? __libc_calloc(1, size) : __libc_malloc(size);
    }
    if (zeroed && !isFresh) {
        std::memset(block, 0, size);
    }
    return block;
}

void release(void* block) {
    // A block that the process inherited is left as it stands, and so is the page that holds it.
    if (!heap.own.holds(block)) {
        return;
    }
    const Guard guard;
    // Read before the space is written: an aligned block's header may stand at the space's very start.
    const Header header = headerOf(block);
    void* space = static_cast<char*>(block) - header.shift;
    *static_cast<void**>(space) = heap.freed[header.sizeClass];
    heap.freed[header.sizeClass] = space;
}

void* allocateAligned(std::size_t alignment, std::size_t size) {
    if (alignment <= ALIGNMENT) {
        return allocate(size, false);
    }
    if (size > (std::size_t{1} << 61) || alignment > (std::size_t{1} << 30)) {
        return nullptr;
    }
    bool isFresh = false;
    void* space = nullptr;
    {
        const Guard guard;
        space = take(size + alignment, isFresh);
    }
    if (!space) {
        return __libc_memalign(alignment, size);
    }
    const auto start = reinterpret_cast<std::uintptr_t>(space);
    const std::uintptr_t aligned = (start + alignment - 1) & ~(alignment - 1);
    void* block = reinterpret_cast<void*>(aligned);
    if (aligned != start) {
        headerOf(block) = {headerOf(space).sizeClass, static_cast<std::uint32_t>(aligned - start), 0};
    }
    return block;
}

#endif

} // namespace

void CopyHeap::begin() {
#if SKYROWAN_COPY_HEAP
    void* mapped =
        mmap(nullptr, RESERVED + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) {
        return;
    }
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(mapped) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    madvise(reinterpret_cast<void*>(start), RESERVED, MADV_HUGEPAGE);
    const Guard guard;
    if (heap.isOwn) {
        if (heap.inheritedCount == MOST_HEAPS) {
            std::abort();
        }
        heap.inherited[heap.inheritedCount++] = heap.own;
    }
    heap.own = {start, start + RESERVED};
    heap.top = start;
    std::fill(std::begin(heap.freed), std::end(heap.freed), nullptr);
    heap.isOwn = true;
    // A process just forked runs the one thread that forked it.
    heap.hasThreads.store(false, std::memory_order_relaxed);
    heap.isAlone.store(true, std::memory_order_relaxed);
#endif
}

bool CopyHeap::isOwn() {
#if SKYROWAN_COPY_HEAP
    return heap.isOwn;
#else
    return false;
#endif
}

bool CopyHeap::isAvailable() {
    return SKYROWAN_COPY_HEAP != 0;
}

bool CopyHeap::growInHugePages(std::size_t room) {
#if SKYROWAN_COPY_HEAP
    if (heap.isOwn) {
        return false;
    }
    // The heap is extended once by the whole room, and advised as one range: an extension made later would stand
    // apart from the advised range, and in small pages. Blocks up to the largest size that the C library will take
    // from the heap come from the room rather than from mappings of their own, and what is freed stays there.
    constexpr std::size_t LARGEST_FROM_HEAP = std::size_t{32} << 20;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(room, INT32_MAX))) == 0 ||
        mallopt(M_TRIM_THRESHOLD, INT32_MAX) == 0 || mallopt(M_MMAP_THRESHOLD, LARGEST_FROM_HEAP) == 0) {
        return false;
    }
    // A block larger than any free one makes the heap grow by it and the room; freed, it joins the room.
    __libc_free(opaqueBlock(__libc_malloc(LARGEST_FROM_HEAP / 2)));
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t start = (before + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t end = after & ~(HUGE_PAGE - 1);
    return end > start && end - start >= room / 2 &&
           madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) == 0;
#else
    (void)room;
    return false;
#endif
}

} // namespace skyrowan

#if SKYROWAN_COPY_HEAP

// The process's allocator, in place of the C library's, which it hands everything to until a heap of its own begins.
extern "C" {

void* malloc(std::size_t size) {
    using namespace skyrowan;
    if (void* block = takeAlone(size)) {
        return block;
    }
    if (!heap.isOwn) {
        return __libc_malloc(size);
    }
    void* block = allocate(size, false);
    if (!block) {
        errno = ENOMEM;
    }
    return block;
}

void free(void* block) {
    using namespace skyrowan;
    if (releaseAlone(block)) {
        return;
    }
    if (!heap.isOwn) {
        __libc_free(block);
        return;
    }
    if (block) {
        release(block);
    }
}

void* calloc(std::size_t count, std::size_t size) {
    using namespace skyrowan;
    if (!heap.isOwn) {
        return __libc_calloc(count, size);
    }
    std::size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    void* block = allocate(total, true);
    if (!block) {
        errno = ENOMEM;
    }
    return block;
}

void* realloc(void* block, std::size_t size) {
    using namespace skyrowan;
    if (!heap.isOwn) {
        return __libc_realloc(block, size);
    }
    if (!block) {
        return malloc(size);
    }
    if (size == 0) {
        free(block);
        return nullptr;
    }
    std::size_t usable = 0;
    {
        const Guard guard;
        usable = usableSize(block);
        if (heap.own.holds(block) && usable >= size) {
            return block;
        }
    }
    void* moved = malloc(size);
    if (moved) {
        std::memcpy(moved, block, std::min(usable, size));
        free(block);
    }
    return moved;
}

void* memalign(std::size_t alignment, std::size_t size) {
    using namespace skyrowan;
    if (!heap.isOwn) {
        return __libc_memalign(alignment, size);
    }
    // As the C library does, an alignment that is no power of two is taken as the next one.
    void* block = allocateAligned(std::bit_ceil(std::max<std::size_t>(alignment, 1)), size);
    if (!block) {
        errno = ENOMEM;
    }
    return block;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (!std::has_single_bit(alignment) || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    const int saved = errno;
    void* block = memalign(alignment, size);
    errno = saved;
    if (!block) {
        return ENOMEM;
    }
    *result = block;
    return 0;
}

void* valloc(std::size_t size) {
    return memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size);
}

void* pvalloc(std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return memalign(page, (size + page - 1) / page * page);
}

// Every thread that the process starts, the C++ library's included, begins here, so that the heap is locked from then
// on.
int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    using namespace skyrowan;
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (!create) {
        return EAGAIN;
    }
    heap.isAlone.store(false, std::memory_order_seq_cst);
    heap.hasThreads.store(true, std::memory_order_seq_cst);
    return create(thread, attributes, start, argument);
}

std::size_t malloc_usable_size(void* block) {
    using namespace skyrowan;
    if (!block) {
        return 0;
    }
    if (!heap.isOwn) {
        return libraryUsableSize(block);
    }
    const Guard guard;
    return usableSize(block);
}

} // extern "C"

// The program's `new` and `delete` take the short ways at once; all else of them goes to `malloc` and `free`.
namespace {

[[gnu::noinline]] void* allocateForNew(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size)) {
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) {
            throw std::bad_alloc();
        }
        handler();
    }
}

[[gnu::always_inline]] inline void* allocateNew(std::size_t size) {
    if (void* block = skyrowan::takeAlone(size)) {
        return block;
    }
    return allocateForNew(size);
}

[[gnu::always_inline]] inline void releaseNew(void* block) {
    if (!skyrowan::releaseAlone(block)) {
        std::free(block);
    }
}

} // namespace

void* operator new(std::size_t size) {
    return allocateNew(size);
}

void* operator new[](std::size_t size) {
    return allocateNew(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocateNew(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocateNew(size);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* block) noexcept {
    releaseNew(block);
}

void operator delete[](void* block) noexcept {
    releaseNew(block);
}

void operator delete(void* block, std::size_t) noexcept {
    releaseNew(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    releaseNew(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    releaseNew(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    releaseNew(block);
}

#endif
