#pragma once

namespace skyrowan {

/// Builds jigsaw fields.
// TODO(jigsaw): everything but the id.
class JPManager {
public:
    static int getUniqueLevelId(int levelId) { return levelId + 5000; }
};

} // namespace skyrowan
