#pragma once

#include "engine/core/Xml.h"

#include <optional>
#include <string_view>

namespace skyrowan {

/// Converts an ".atlas" text into an XML atlas description; nothing when it has no region. Throws when it is malformed.
std::optional<Xml> byteArrayToXML(std::string_view bytes);

} // namespace skyrowan
