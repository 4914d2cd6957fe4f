/*
 * Writes to a journal on disk and reads it back, to check that its size stays bounded over many
 * launches and that a line cut short costs no later entry.
 */
#include "engine/services/Journal.h"

#include "playtest/driver/TemporaryFolder.h"
#include "support/FileContents.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

TEST(JournalTest, StaysBoundedAcrossLaunchesAndKeepsTheNewest) {
    const TemporaryFolder folder;
    const Value padding = std::string(10'000, 'x');
    for (int launch = 0; launch < 10; ++launch) {
        Journal journal(folder / "services.jsonl");
        for (int entry = 0; entry < 50; ++entry) {
            journal.write("analytics", fmt::format("{}.{}", launch, entry), padding);
        }
    }
    // Sums the whole folder, since the journal may keep more than one file. The loop writes 10 ·
    // 50 · 10,000 = 5,000,000 bytes of padding alone.
    std::uintmax_t size = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        size += file.file_size();
    }
    EXPECT_LT(size, 2 * Journal::LARGEST_FILE + 20'000);
    EXPECT_EQ(Journal(folder / "services.jsonl").read().back()["event"].toString(), "9.49");
}

TEST(JournalTest, HalfALineFromAKilledRunSpoilsNoOther) {
    const TemporaryFolder folder;
    // The half line has no newline at its end, so the next entry must not be glued to it.
    putContents(folder / "services.jsonl", R"({"service":"ads","ev)");
    Journal journal(folder / "services.jsonl");
    journal.write("billing", "purchase", Value::map({{"product", "coins"}}));
    const ValueList entries = journal.read();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["data"]["product"].toString(), "coins");
}

} // namespace
} // namespace skyrowan
