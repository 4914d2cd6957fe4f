#pragma once

#include "engine/core/Ref.h"
#include "engine/host/FileBytes.h"
#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>

namespace skyrowan {

class Texture;

/// Reads the package's texture files, PNG and JPEG pictures, told apart by their content. Anything else, damaged or too
/// large throws an `Error`.
class Picture {
public:
    /// A bitmap with the picture's size and no pixels; the first bytes of a file are enough.
    static Bitmap measure(std::string_view bytes);
    /// Safe on the file thread.
    static Bitmap decode(std::string_view bytes);

    /// For a picture that was downloaded or is built in; only measured under the null renderer. The bytes are kept to
    /// decode it again, as a view where they are kept for the process.
    static Ref<Texture> textureFromBytes(FileBytes bytes);
};

} // namespace skyrowan
