#pragma once

namespace skyrowan {

/// Fills in the hooks through which the lower folders ask the higher ones, as the game loads.
void installAnswers();

} // namespace skyrowan
