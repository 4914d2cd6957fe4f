#pragma once

namespace skyrowan {

class StatePanels;

/// Adds the five realm buttons to a map's panels, in the order in which they claim their places.
void addRealmPanels(StatePanels& panels);

} // namespace skyrowan
