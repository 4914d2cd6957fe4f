#pragma once

namespace skyrowan {

/// Builds jigsaw fields.
// TODO(jigsaw): everything but the id.
class JPManager {
public:
    /// Gates the jigsaw's own log lines; the console flips it.
    static inline bool logEnabled = false;

    static int getUniqueLevelId(int levelId) { return levelId + 5000; }
    static JPManager& instance() {
        static JPManager one;
        return one;
    }
    void skipJigsawLevel() {}
};

} // namespace skyrowan
