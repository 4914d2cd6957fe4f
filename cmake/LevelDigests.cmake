# Turns the baked digests of the level sets (IN, {"set": "sha256"}) into a source of the program (OUT), so that a
# package edited by hand cannot bring digests of its own. The source is rewritten only when the digests change.
file(READ ${IN} digests)
string(JSON count LENGTH "${digests}")
set(rows "")
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON set MEMBER "${digests}" ${index})
        string(JSON digest GET "${digests}" ${set})
        string(APPEND rows "    {\"${set}\", \"${digest}\"},\n")
    endforeach()
endif()
file(WRITE ${OUT}.new "// Made by the build from the baked levels.
#include \"game/player/levels/LevelDigests.h\"

#include <array>

namespace skyrowan {
namespace {

constexpr std::array<LevelDigests::Entry, ${count}> ENTRIES = {{
${rows}}};

} // namespace

const std::span<const LevelDigests::Entry> LevelDigests::BAKED = ENTRIES;

} // namespace skyrowan
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.new ${OUT})
file(REMOVE ${OUT}.new)
