#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>

namespace skyrowan {

/// Writes a PNG file, making its folder; throws when that fails.
void savePng(Bitmap picture, const std::filesystem::path& file);

} // namespace skyrowan
