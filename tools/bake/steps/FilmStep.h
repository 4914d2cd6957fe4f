#pragma once

#include "bake/Step.h"

namespace skyrowan::bake {

/// Makes the full-screen films of `films/`: sprites of the art, each moved, scaled and faded along its keys, over a
/// background colour, with an ABC tune beside the film as its sound.
///
///     {"size": [360, 640], "rate": 24, "length": 8, "background": "#2a1040", "tune": "comix2.abc",
///      "layers": [{"image": "comix2Trail", "width": 330, "keys": [[0, 180, 150, 0.6, 0], [0.5, 180, 150, 1, 1]]}]}
///
/// A key is [seconds, x, y, scale, alpha] with an optional rotation in degrees; between two keys the values ease in
/// and out, and before the first and after the last they hold. The film becomes `videos/NAME.mp4`.
class FilmStep : public Step {
public:
    using Step::Step;

    void run() override;

private:
    void readFilm(const fs::path& file);
};

} // namespace skyrowan::bake
