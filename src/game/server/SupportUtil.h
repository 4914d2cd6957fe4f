#pragma once

namespace skyrowan {

/// Opens the support page, with a report of the player's state in its link.
class SupportUtil {
public:
    SupportUtil() = delete;

    static bool isSupportAllowed();
    static void callSupport();
};

} // namespace skyrowan
