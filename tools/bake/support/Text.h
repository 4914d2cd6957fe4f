#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan::bake {

/// The pieces between runs of the separators.
std::vector<std::string> wordsOf(std::string_view text, std::string_view separators = " \t\r\n");

std::string escapeXml(std::string_view text);
std::u32string decodeUtf8(std::string_view text);

/// Whether the text is a colour written `#rrggbb`.
bool isColor(std::string_view text);
int parseColor(const std::string& text);

std::string md5Of(std::string_view bytes);
std::string sha256Of(std::string_view bytes);

} // namespace skyrowan::bake
