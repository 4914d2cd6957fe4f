#pragma once

#include "playtest/bench/FrameMeter.h"

namespace skyrowan {

// A scene boots what it needs, calls `startMeasuring` and plays on. Each has a file here and a line in BenchVerb.cpp.

/// 20,000 small sprites that move and turn.
void playSpritesScene(FrameMeter& meter);
/// From the launch until the first screen takes touches, as one frame.
void playStartScene(FrameMeter& meter);
/// A few moves of a level with glass.
void playLevelScene(FrameMeter& meter);
/// Two colour bombs swapped on a full field, until the next turn.
void playCascadeScene(FrameMeter& meter);
/// Flicks up and down the map of a player at a level, by default in the second episode, each with its glide.
void playMapScene(FrameMeter& meter);
/// The level of the player in the map's scene.
void setMapSceneLevel(int level);

} // namespace skyrowan
