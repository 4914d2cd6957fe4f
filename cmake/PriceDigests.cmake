# Turns the baked digests of the price sections (IN, {"key": "md5"}) into a source of the program (OUT), so that a
# package edited by hand cannot bring digests of its own. The source is rewritten only when the digests change.
file(READ ${IN} digests)
set(rows "")
foreach(key items_package billing_products booster_unlock_levels platform_settings exchangeHCItems)
    string(JSON digest ERROR_VARIABLE missing GET "${digests}" ${key})
    if(missing)
        set(digest "")
    endif()
    string(APPEND rows "    {\"${key}\", \"${digest}\"},\n")
endforeach()
file(WRITE ${OUT}.new "// Made by the build from the baked configuration.
#include \"foundation/config/PriceGuard.h\"

namespace skyrowan {

const std::array<PriceGuard::KeyDigest, 5> PriceGuard::BAKED_DIGESTS = {{
${rows}}};

} // namespace skyrowan
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.new ${OUT})
file(REMOVE ${OUT}.new)
