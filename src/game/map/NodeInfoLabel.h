#pragma once

#include <string>

namespace skyrowan {

/// The label beside a node of the map.
// TODO(map): everything.
class NodeInfoLabel {
public:
    static std::string getSkinByLevelType(int type) { return type & 16 ? "boss" : type & 16384 ? "jigsaw" : "default"; }
};

} // namespace skyrowan
