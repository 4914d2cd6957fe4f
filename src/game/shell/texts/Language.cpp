#include "game/shell/texts/Language.h"

#include "engine/core/Faults.h"
#include "engine/core/Xml.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/assets/DamagedFiles.h"
#include "game/shell/assets/FileText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

/// A language's texts. The start takes the files of every language but shows one, and English where that one lacks a
/// text: the entries of a file wait as they came, key and text, and are read into the texts when the language is
/// first asked for, in the order of their files.
struct LanguageTexts {
    Texts texts;
    std::vector<std::pair<std::string, std::string>> unread;
};

/// The texts that this game has taken, by language.
struct GameTexts {
    std::map<std::string, LanguageTexts, std::less<>> byLanguage;
};

std::map<std::string, LanguageTexts, std::less<>>& textsByLanguage() {
    return context().one<GameTexts>().byLanguage;
}

/// The language whose text stands in for a missing translation.
constexpr auto FALLBACK_LANGUAGE = "en";

const Texts* textsOf(std::string_view code) {
    const auto language = textsByLanguage().find(code);
    if (language == textsByLanguage().end()) {
        return nullptr;
    }
    auto& [texts, unread] = language->second;
    for (auto& [key, text] : unread) {
        texts.insert_or_assign(std::move(key), std::move(text));
    }
    unread = {};
    return &texts;
}

const std::string* findTextIn(std::string_view code, std::string_view key) {
    const Texts* texts = textsOf(code);
    if (!texts) {
        return nullptr;
    }
    const auto text = texts->find(key);
    return text == texts->end() ? nullptr : &text->second;
}

/// In the player's language, else in English: a damaged or older file of one language shows English, not keys.
const std::string* findText(std::string_view key) {
    const std::string* text = findTextIn(MainConfig::language(), key);
    return text ? text : findTextIn(FALLBACK_LANGUAGE, key);
}

bool hasAnyTexts() {
    return textsByLanguage().contains(MainConfig::language()) || textsByLanguage().contains(FALLBACK_LANGUAGE);
}

/// Callers also pass numbers and finished sentences, which are rightly shown as they are.
bool looksLikeKey(std::string_view text) {
    return StringUtils::contains(text, "_") && !StringUtils::contains(text, " ");
}

} // namespace

void Language::initialize(Callback<> onComplete, const std::vector<std::string>& codes) {
    if (codes.empty()) {
        onComplete();
        return;
    }
    const auto countDown = [onComplete, filesLeft = std::make_shared<std::size_t>(codes.size())] {
        if (--*filesLeft == 0) {
            onComplete();
        }
    };
    for (const std::string& code : codes) {
        const std::string path = fmt::format("{}localization_{}.xml", MainConfig::setting("langPath"), code);
        const auto skip = [path, countDown](const std::string& reason) {
            onError();
            // An episode's folder may lack a language; the package's own has all of them.
            const bool isPackageTexts =
                MainConfig::setting("langPath") == MainConfig::setting(DamagedFiles::PACKAGE_TEXTS_PATH);
            const bool isMissing = !context().host().files().exists(path);
            DamagedFiles::report(path, reason == FileText::IO_ERROR ? "the file is missing or empty" : reason,
                                 isMissing && !isPackageTexts);
            countDown();
        };
        const auto take = [code, skip, countDown](std::string_view file) {
            try {
                onRespond(file, code);
            } catch (const std::exception& error) {
                return skip(error.what());
            }
            countDown();
        };
        // Parsed on the file thread, so that the five languages keep the game's thread free.
        FileText::fetch(path, callback(take), callback(skip), [](std::string_view text) { Xml::parseAhead(text); });
    }
}

void Language::readPackageTextsNow() {
    constexpr std::string_view PACKAGE_TEXTS = "languages/";
    // Before the start has read any texts it has not chosen the player's language either: it takes the system's.
    std::string code = MainConfig::language();
    if (code.empty() || textsByLanguage().empty()) {
        const std::string system = context().host().language().substr(0, 2);
        const std::vector<std::string> allowed = {"en", "de", "es", "fr", "it"};
        code = std::ranges::count(allowed, system) > 0 ? system : std::string(FALLBACK_LANGUAGE);
        MainConfig::setLanguage(code);
    }
    const std::string folder = MainConfig::setting(DamagedFiles::PACKAGE_TEXTS_PATH);
    for (const std::string& language : {code, std::string(FALLBACK_LANGUAGE)}) {
        if (textsByLanguage().contains(language)) {
            continue;
        }
        const std::string path =
            fmt::format("{}localization_{}.xml", folder.empty() ? PACKAGE_TEXTS : folder, language);
        try {
            if (const std::optional<FileBytes> file = context().host().files().read(path)) {
                onRespond(file->view(), language);
            }
        } catch (const std::exception& error) {
            Log::error(fmt::format("The texts {} cannot be read: {}", path, error.what()));
        }
    }
}

void Language::onRespond(std::string_view file, const std::string& code) {
    Xml root = Xml::parse(file);
    auto& unread = textsByLanguage()[code].unread;
    unread.reserve(unread.size() + root.children.size());
    for (Xml& element : root.children) {
        const auto key = std::ranges::find(element.attributes, "key", &std::pair<std::string, std::string>::first);
        unread.emplace_back(key == element.attributes.end() ? std::string() : std::move(key->second),
                            std::move(element.text));
    }
}

void Language::onError() {
    Log::log("Locale error");
}

bool Language::hasText(std::string_view key) {
    return findText(key) != nullptr;
}

std::string Language::getValuteName(int count) {
    const std::string prefix = "currency_" + SettingsConfig::social() + "_";
    const std::string* text = findText(prefix + std::to_string(count));
    if (!text) {
        text = findText(prefix + "default");
    }
    return text ? *text : "";
}

namespace {

/// The separator of thousands, and from how many digits on it is written.
std::pair<std::string_view, std::size_t> grouping() {
    const std::string_view language = MainConfig::language();
    if (language == "de" || language == "it") {
        return {".", 4};
    }
    if (language == "es") {
        return {".", 5};
    }
    if (language == "fr") {
        return {" ", 4};
    }
    return {",", 4};
}

constexpr std::string_view MINUS = "−";

bool isWholeNumber(const Value& value) {
    return value.isNumber() && std::isfinite(value.toNumber()) && value.toNumber() == std::trunc(value.toNumber());
}

} // namespace

std::string Language::formatNumber(double number) {
    // A counter on the hud shows a new number at every frame while it counts, so the text is written from its last
    // digit into one buffer and made a string once.
    constexpr std::size_t GRADE = 3;
    constexpr std::size_t DIGITS = std::numeric_limits<unsigned long long>::digits10 + 1;
    const auto whole = static_cast<long long>(std::llround(number));
    auto rest = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    std::size_t count = 0;
    for (unsigned long long left = rest; left != 0 || count == 0; left /= 10) {
        ++count;
    }
    const auto [separator, from] = grouping();
    const bool isGrouped = count >= from;
    std::array<char, MINUS.size() + DIGITS + DIGITS / GRADE * 4> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* start = end;
    for (std::size_t written = 0; written < count; ++written) {
        if (isGrouped && written > 0 && written % GRADE == 0) {
            start -= separator.size();
            std::copy(separator.begin(), separator.end(), start);
        }
        *--start = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (whole < 0) {
        start -= MINUS.size();
        std::copy(MINUS.begin(), MINUS.end(), start);
    }
    return {start, end};
}

std::string Language::formatPrice(std::string_view symbol, double price) {
    const auto cents = std::llround(price * 100);
    const std::string whole = formatNumber(static_cast<double>(cents / 100));
    const std::string fraction = fmt::format("{:02}", cents % 100);
    if (MainConfig::language() == "en" || MainConfig::language().empty()) {
        return fmt::format("{}{}.{}", symbol, whole, fraction);
    }
    return fmt::format("{},{} {}", whole, fraction, symbol);
}

bool Language::isSingular(double count) {
    return count == 1 || (count == 0 && MainConfig::language() == "fr");
}

std::string Language::getFilledText(std::string_view key, const ValueList& values) {
    if (!hasAnyTexts()) {
        Log::log("Locale NOT FOUND");
        Host::trace(fmt::format("Value of '{}' is not found in locale", key));
        if (looksLikeKey(key)) {
            Faults::report(Fault::Kind::RawTextKey, key);
        }
        return std::string(key);
    }
    const ValueList& fillings = values.size() == 1 && values[0].isList() ? values[0].items() : values;
    const std::string* found = nullptr;
    if (!fillings.empty() && fillings[0].isNumber() && isSingular(fillings[0].toNumber())) {
        found = findText(std::string(key) + "_one");
    }
    if (!found) {
        found = findText(key);
    }
    if (!found && looksLikeKey(key)) {
        Faults::report(Fault::Kind::RawTextKey, key);
    }
    std::string text = found ? *found : std::string(key);
    for (std::size_t i = 0; i < fillings.size(); ++i) {
        const std::string filling =
            isWholeNumber(fillings[i]) ? formatNumber(fillings[i].toNumber()) : fillings[i].toString();
        text = StringUtils::replaceFirst(text, fmt::format("{{{}}}", i), filling);
    }
    return StringUtils::replaceAll(text, "/n", "\n");
}

} // namespace skyrowan
