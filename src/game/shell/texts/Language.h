#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Every text that the game shows, by language and key.
class Language {
public:
    Language() = delete;

    /// Adds the files of these languages from the folder that the setting "langPath" names now. It calls back when all
    /// have arrived or failed.
    static void initialize(Callback<> onComplete, const std::vector<std::string>& codes);
    /// For a sentence that must reach the player before the start has read the texts, such as why the game cannot
    /// start: reads the package's texts of the player's language, and English, at once, and chooses that language
    /// where none is chosen yet. Does nothing where the start has read them, or for files that cannot be read.
    static void readPackageTextsNow();
    /// Adds the texts of one file; a key that comes again replaces its text. Throws when the file is not XML.
    static void onRespond(std::string_view file, const std::string& code);
    static void onError();

    /// The key's text in the current language, with "{0}", "{1}"… filled by the values (or by the items of a single
    /// list) and "/n" as a line break. A key without a text is its own, and is reported as a fault. When "{0}" is a
    /// count that takes the singular, the key followed by "_one" holds the text if it has one; whole numbers are
    /// written by `formatNumber`.
    static std::string getText(std::string_view key, const auto&... values) {
        return getFilledText(key, ValueList{Value(values)...});
    }
    /// For what may be a key or a finished text.
    static bool hasText(std::string_view key);

    /// A whole number as the current language writes it: 7,000 in English, 7.000 in German and Italian, 7 000 in
    /// French, and in Spanish 4500 but 11.873.
    static std::string formatNumber(double number);
    /// A level's number as a text to fill in: a name, never grouped (Level 1122 in every language), where a number
    /// filled in as a number is a count and is grouped.
    static std::string levelNumber(int id) { return std::to_string(id); }
    /// A price in the store's currency as the current language writes it: $4.99 in English, 4,99 $ elsewhere.
    static std::string formatPrice(std::string_view symbol, double price);
    /// Whether a count takes the language's singular: 1, and in French also 0.
    static bool isSingular(double count);

    /// The name of the social network's currency for that count; empty when there is none.
    static std::string getValuteName(int count);

private:
    static std::string getFilledText(std::string_view key, const ValueList& values);
};

} // namespace skyrowan
