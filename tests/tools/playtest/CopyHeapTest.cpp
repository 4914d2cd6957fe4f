#include "playtest/driver/CopyHeap.h"
#include "playtest/driver/ChildProcess.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace skyrowan {
namespace {

/// Runs the checks in a copy, where the heap of its own serves, and tells the first that failed.
std::string inCopy(const std::function<std::string()>& checks) {
    if (!CopyHeap::isAvailable()) {
        // The sanitizers' heap serves every process.
        return "ok";
    }
    const ChildProcess::Outcome outcome = ChildProcess([&] { return Value(checks()); }).wait();
    return outcome.isFault() ? "fault" : outcome.result.toString();
}

/// Hides where a block came from, so that the compiler cannot fold comparisons of fresh blocks.
void* opaque(void* block) {
    void* volatile kept = block;
    return kept;
}

bool isFilledWith(const void* block, std::size_t size, unsigned char byte) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    return std::all_of(bytes, bytes + size, [&](unsigned char each) { return each == byte; });
}

TEST(CopyHeapTest, BlocksOfEverySizeHoldWhatIsWrittenAndFreedOnesComeBackForTheirSizeOrOneJustBelow) {
    EXPECT_EQ(inCopy([] {
                  if (!CopyHeap::isOwn()) {
                      return std::string("the copy has no heap of its own");
                  }
                  // Sizes across the fine steps, the coarse ones and their edges.
                  const std::size_t sizes[] = {0,    1,    15,   16,   17,   1000,    1024,
                                               1025, 1280, 1281, 2048, 2049, 100'000, 3'000'000};
                  std::vector<void*> blocks;
                  for (const std::size_t size : sizes) {
                      void* block = std::malloc(size);
                      if (!block || reinterpret_cast<std::uintptr_t>(block) % 16 != 0 ||
                          malloc_usable_size(block) < size) {
                          return "block of " + std::to_string(size);
                      }
                      std::memset(block, static_cast<int>(blocks.size() + 1), size);
                      blocks.push_back(block);
                  }
                  for (std::size_t index = 0; index < blocks.size(); ++index) {
                      if (!isFilledWith(blocks[index], sizes[index], static_cast<unsigned char>(index + 1))) {
                          return "overwritten: " + std::to_string(sizes[index]);
                      }
                  }
                  // A freed block of 1000 bytes serves its own step of 16 bytes and the two below, and no other.
                  void* freed = blocks[5];
                  for (const std::size_t size : {1000, 970}) {
                      std::free(freed);
                      if (opaque(std::malloc(20'000)) == freed || opaque(std::malloc(1010)) == freed ||
                          opaque(std::malloc(960)) == freed || opaque(std::malloc(size)) != freed) {
                          return "a freed block came back for another size, or not for " + std::to_string(size);
                      }
                  }
                  // A coarse one serves sizes down to a quarter of it.
                  void* large = blocks[12];
                  for (const std::size_t size : {100'000, 25'000}) {
                      std::free(large);
                      if (opaque(std::malloc(24'000)) == large || opaque(std::malloc(size)) != large) {
                          return "a freed large block came back for another size, or not for " + std::to_string(size);
                      }
                  }
                  // What calloc hands out again is zero.
                  std::free(blocks[6]);
                  void* zeroed = opaque(std::calloc(4, 256));
                  if (zeroed != blocks[6] || !isFilledWith(zeroed, 1024, 0)) {
                      return std::string("calloc");
                  }
                  if (opaque(std::calloc(SIZE_MAX / 2, 4)) != nullptr) {
                      return std::string("calloc past the largest size");
                  }
                  return std::string("ok");
              }),
              "ok");
}

TEST(CopyHeapTest, ReallocatedAndAlignedBlocksKeepTheirBytesAndBounds) {
    EXPECT_EQ(inCopy([] {
                  char* text = static_cast<char*>(std::malloc(10));
                  std::memcpy(text, "abcdefghi", 10);
                  char* same = static_cast<char*>(opaque(std::realloc(text, 16)));
                  char* grown = static_cast<char*>(std::realloc(same, 5000));
                  if (same != text || std::strcmp(grown, "abcdefghi") != 0) {
                      return std::string("realloc");
                  }
                  for (const std::size_t alignment : {32, 64, 4096, 65536}) {
                      void* block = std::aligned_alloc(alignment, 100);
                      void* posix = nullptr;
                      if (!block || reinterpret_cast<std::uintptr_t>(block) % alignment != 0 ||
                          malloc_usable_size(block) < 100 || posix_memalign(&posix, alignment, 3) != 0 ||
                          reinterpret_cast<std::uintptr_t>(posix) % alignment != 0) {
                          return "alignment " + std::to_string(alignment);
                      }
                      std::memset(block, 7, 100);
                      std::free(block);
                      std::free(posix);
                  }
                  // Blocks aligned past the start of their space, some of them by a single step, come back freed
                  // as the spaces that they were cut from.
                  std::vector<std::uintptr_t> aligned;
                  for (int block = 0; block < 8; ++block) {
                      aligned.push_back(reinterpret_cast<std::uintptr_t>(std::aligned_alloc(64, 100)));
                      // Moves the next space's start along by a step that is no multiple of 64.
                      opaque(std::malloc(20));
                  }
                  for (const std::uintptr_t block : aligned) {
                      std::free(reinterpret_cast<void*>(block));
                  }
                  for (int block = 0; block < 8; ++block) {
                      const auto space = reinterpret_cast<std::uintptr_t>(opaque(std::malloc(164)));
                      if (std::ranges::none_of(aligned, [&](std::uintptr_t each) { return each - space < 64; })) {
                          return std::string("a freed aligned block");
                      }
                  }
                  void* unused = nullptr;
                  if (posix_memalign(&unused, 24, 8) != EINVAL) {
                      return std::string("an alignment that is no power of two");
                  }
                  return std::string("ok");
              }),
              "ok");
}

TEST(CopyHeapTest, ACopyLeavesTheBlocksThatItInheritedAsTheyStand) {
    // Made by this process, and by the copy before it makes a copy of its own.
    constexpr std::size_t SIZE = 4000;
    auto* inherited = static_cast<unsigned char*>(std::malloc(SIZE));
    std::memset(inherited, 0x5a, SIZE);
    EXPECT_EQ(inCopy([&] {
                  auto* ofCopy = static_cast<unsigned char*>(std::malloc(SIZE));
                  std::memset(ofCopy, 0x3c, SIZE);
                  return inCopy([&] {
                      std::free(inherited);
                      std::free(ofCopy);
                      // A freed inherited block is not handed out again, and so its bytes stay the parent's.
                      for (int block = 0; block < 100; ++block) {
                          void* fresh = opaque(std::malloc(SIZE));
                          if (fresh == inherited || fresh == ofCopy) {
                              return std::string("an inherited block was handed out again");
                          }
                          std::memset(fresh, 0, SIZE);
                      }
                      if (!isFilledWith(inherited, SIZE, 0x5a) || !isFilledWith(ofCopy, SIZE, 0x3c)) {
                          return std::string("an inherited block was written");
                      }
                      // Grown, an inherited block takes its bytes along.
                      auto* grown = static_cast<unsigned char*>(std::realloc(ofCopy, 3 * SIZE));
                      auto* ofParent = static_cast<unsigned char*>(std::realloc(inherited, 2 * SIZE));
                      if (!isFilledWith(grown, SIZE, 0x3c) || !isFilledWith(ofParent, SIZE, 0x5a)) {
                          return std::string("realloc of an inherited block");
                      }
                      return std::string("ok");
                  });
              }),
              "ok");
    std::free(inherited);
}

TEST(CopyHeapTest, NewAndDeleteServeFromTheCopysHeapAndLeaveTheSmallBlocksThatItInherited) {
    // Small blocks, which the short ways serve, of the parent's and of the copy's own, the edges of the steps included.
    const std::size_t sizes[] = {1, 16, 17, 24, 1023, 1024, 1025};
    std::vector<unsigned char*> ofParent;
    for (const std::size_t size : sizes) {
        ofParent.push_back(new unsigned char[size]);
        std::memset(ofParent.back(), 0x5a, size);
    }
    EXPECT_EQ(inCopy([&] {
                  std::vector<unsigned char*> ofCopy;
                  for (const std::size_t size : sizes) {
                      auto* block = new unsigned char[size];
                      if (reinterpret_cast<std::uintptr_t>(block) % 16 != 0 || malloc_usable_size(block) < size) {
                          return "new of " + std::to_string(size);
                      }
                      std::memset(block, 0x3c, size);
                      ofCopy.push_back(block);
                  }
                  for (std::size_t index = 0; index < std::size(sizes); ++index) {
                      delete[] ofCopy[index];
                      delete[] ofParent[index];
                      // The copy's own block comes back for its size; the parent's is neither written nor handed out.
                      auto* again = static_cast<unsigned char*>(opaque(new unsigned char[sizes[index]]));
                      auto* next = static_cast<unsigned char*>(opaque(new unsigned char[sizes[index]]));
                      if (again != ofCopy[index] || next == ofParent[index] ||
                          !isFilledWith(ofParent[index], sizes[index], 0x5a)) {
                          return "delete of " + std::to_string(sizes[index]);
                      }
                  }
                  // A block of no size is a block of its own.
                  auto* empty = static_cast<unsigned char*>(opaque(new unsigned char[0]));
                  auto* other = static_cast<unsigned char*>(opaque(new unsigned char[0]));
                  if (!empty || empty == other) {
                      return std::string("new of nothing");
                  }
                  delete[] empty;
                  delete[] other;
                  // Past the largest size, new throws and its nothrow form gives nothing.
                  volatile const std::size_t absurd = SIZE_MAX / 2;
                  if (opaque(new (std::nothrow) unsigned char[absurd]) != nullptr) {
                      return std::string("nothrow new past the largest size");
                  }
                  try {
                      opaque(new unsigned char[absurd]);
                      return std::string("new past the largest size");
                  } catch (const std::bad_alloc&) {
                  }
                  return std::string("ok");
              }),
              "ok");
    for (unsigned char* block : ofParent) {
        delete[] block;
    }
}

TEST(CopyHeapTest, ThreadsThatACopyStartsAllocateAlongsideItWithoutHandingOutABlockTwice) {
    EXPECT_EQ(inCopy([] {
                  // The copy allocates alone first, and then beside its threads.
                  std::free(opaque(std::malloc(100)));
                  constexpr int THREADS = 4;
                  constexpr int ROUNDS = 20'000;
                  std::atomic<int> failures{0};
                  const auto churn = [&](unsigned char mark) {
                      std::vector<unsigned char*> held;
                      for (int round = 0; round < ROUNDS; ++round) {
                          const std::size_t size = 16 + static_cast<std::size_t>(round % 7) * 40;
                          auto* block = static_cast<unsigned char*>(std::malloc(size));
                          std::memset(block, mark, size);
                          held.push_back(block);
                          if (held.size() == 8) {
                              for (unsigned char* each : held) {
                                  if (each[0] != mark || each[15] != mark) {
                                      ++failures;
                                  }
                                  std::free(each);
                              }
                              held.clear();
                          }
                      }
                      for (unsigned char* each : held) {
                          std::free(each);
                      }
                  };
                  std::vector<std::thread> threads;
                  for (int thread = 0; thread < THREADS; ++thread) {
                      threads.emplace_back(churn, static_cast<unsigned char>(thread + 1));
                  }
                  churn(0xee);
                  for (std::thread& thread : threads) {
                      thread.join();
                  }
                  return failures == 0 ? std::string("ok") : std::to_string(failures.load()) + " blocks overwritten";
              }),
              "ok");
}

/// The flags of the mapping that holds an address, as the system lists them.
std::string flagsOfMappingAt(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool isWithin = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        if (std::istringstream(line) >> std::hex >> begin >> dash >> end && dash == '-') {
            isWithin = begin <= at && at < end;
        } else if (isWithin && line.starts_with("VmFlags:")) {
            return line;
        }
    }
    return "";
}

/// Whether the system knows huge pages at all: a kernel without them refuses a range that asks for them.
bool hasHugePages() {
    return std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled");
}

TEST(CopyHeapTest, TheLibrarysHeapGrowsInHugePagesWhereAskedToAndStillServes) {
    if (!CopyHeap::isAvailable()) {
        GTEST_SKIP() << "the sanitizers' heap serves every process";
    }
    if (!hasHugePages()) {
        GTEST_SKIP() << "this system has no huge pages (no /sys/kernel/mm/transparent_hugepage)";
    }
    // The heap's settings are the process's for good, so a copy on the library's heap tries them.
    const ChildProcess::Outcome outcome = ChildProcess(
                                              [] {
                                                  if (!CopyHeap::growInHugePages(std::size_t{64} << 20)) {
                                                      return Value("no room was given");
                                                  }
                                                  // Blocks that the room serves, large as the parsed package's
                                                  // texts; the first may still stand in what the heap had free.
                                                  constexpr std::size_t SIZE = 3'000'000;
                                                  std::vector<char*> blocks;
                                                  for (int index = 0; index < 4; ++index) {
                                                      blocks.push_back(static_cast<char*>(std::malloc(SIZE)));
                                                      std::memset(blocks.back(), index, SIZE);
                                                  }
                                                  const std::string flags = flagsOfMappingAt(blocks.back() + SIZE / 2);
                                                  for (int index = 0; index < 4; ++index) {
                                                      if (!isFilledWith(blocks[index], SIZE, index)) {
                                                          return Value("overwritten");
                                                      }
                                                      std::free(blocks[index]);
                                                  }
                                                  return Value(flags.find(" hg") != std::string::npos ? "huge" : flags);
                                              },
                                              ChildProcess::Heap::Library)
                                              .wait();
    EXPECT_EQ(outcome.result.toString(), "huge");
}

} // namespace
} // namespace skyrowan
