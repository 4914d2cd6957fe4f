#pragma once

namespace skyrowan {

class Clock;
class DisplayObject;

/// One reaction of the field's chips to what the player did.
// TODO(effects): everything.
class GameActionAnimation {
public:
    static void removeTweensIdsByObject(DisplayObject*, Clock&) {}
};

} // namespace skyrowan
