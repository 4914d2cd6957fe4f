#pragma once

namespace skyrowan {

/// Builds jigsaw fields.
// TODO(jigsaw): everything but the id.
class JPManager {
public:
    static int getUniqueLevelId(int levelId) { return levelId + 5000; }
    static JPManager& instance() {
        static JPManager one;
        return one;
    }
    void skipJigsawLevel() {}
};

} // namespace skyrowan
