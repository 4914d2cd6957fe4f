/*
 * Checks each text in its five languages and writes one localization XML file for each language.
 * addText turns an entry into five strings, compares them with the first, which is English, and
 * appends each to the elements of its language. The package gets the files after the last source
 * is read, since the elements gather across all sources.
 */
#include "bake/steps/TextStep.h"

#include <array>
#include <set>

#include "bake/art/BitmapFont.h"
#include "bake/support/Text.h"

namespace skyrowan::bake {

namespace {

constexpr std::array LANGUAGES = {"en", "de", "fr", "es", "it"};

// Looks for single digits in braces: "{1} of {0}" gives the set 0, 1. As a set ignores order and
// repeats, a translation may move a placeholder or use it twice.
std::set<int> placeholdersOf(const std::string& text) {
    std::set<int> numbers;
    for (int number = 0; number < 10; ++number) {
        if (text.find(fmt::format("{{{}}}", number)) != text.npos) {
            numbers.insert(number);
        }
    }
    return numbers;
}

std::vector<std::string> translationsOf(const std::string& key, const Json& entry) {
    if (entry.is_string()) {
        // A lone string serves all five languages.
        return std::vector<std::string>(LANGUAGES.size(), entry.get<std::string>());
    }
    if (!entry.is_array() || entry.size() != LANGUAGES.size()) {
        refuse("\"{}\" needs five texts: {}", key, fmt::join(LANGUAGES, ", "));
    }
    return entry.get<std::vector<std::string>>();
}

void checkTranslation(const std::string& label, const std::string& text, const std::string& english) {
    if (text.empty() != english.empty()) {
        refuse("{} is empty in only some languages", label);
    }
    if (placeholdersOf(text) != placeholdersOf(english)) {
        refuse("{} has other placeholders than the English text", label);
    }
    // A newline passes without a glyph; any other character must be among the fonts' characters.
    for (const char32_t character : decodeUtf8(text)) {
        if (character != U'\n' && fontCharacters().find(character) == std::u32string::npos) {
            refuse("{} uses U+{:04X}, which the fonts lack", label, static_cast<unsigned>(character));
        }
    }
}

} // namespace

void TextStep::run() {
    if (_bundle.role == Bundle::Role::Preloader) {
        return;
    }
    forEachSource("texts", ".json", [this](const fs::path& file) {
        const auto texts = readJsonObject(file);
        for (const auto& text : texts.items()) {
            _bakery.problems.guard(file, [&] {
                _bundle.define(AssetKind::Text, text.key(), file);
                addText(text.key(), text.value());
            });
        }
    });
    for (const char* language : LANGUAGES) {
        // Indexing creates an empty string where nothing was added, so a language without texts
        // still gets a file with an empty object.
        _bakery.package.put(fmt::format("{}languages/localization_{}.xml", _bundle.target, language),
                            fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<object>\n{}</object>\n",
                                        _elementsByLanguage[language]));
    }
}

void TextStep::addText(const std::string& key, const Json& entry) {
    const auto texts = translationsOf(key, entry);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        checkTranslation(fmt::format("\"{}\" ({})", key, LANGUAGES[i]), texts[i], texts.front());
        _elementsByLanguage[LANGUAGES[i]] +=
            fmt::format(" <data key=\"{}\">{}</data>\n", escapeXml(key), escapeXml(texts[i]));
    }
}

} // namespace skyrowan::bake
