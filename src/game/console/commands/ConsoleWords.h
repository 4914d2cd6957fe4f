#pragma once

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// The parameter of a slash command as its words, the pieces between runs of white space, and the numbers they spell.
class ConsoleWords {
public:
    explicit ConsoleWords(const std::optional<std::string>& parameter);

    /// Whether anything was typed after the command's name.
    bool present() const { return _whole.has_value(); }
    /// The text after the name, or the empty text.
    const std::string& whole() const { return _text; }
    std::size_t size() const { return _words.size(); }
    bool has(std::size_t index) const { return index < _words.size(); }
    /// The empty text when there is no such word.
    const std::string& text(std::size_t index) const;
    const std::vector<std::string>& all() const { return _words; }
    /// The words from that one on.
    std::vector<std::string> from(std::size_t index) const;
    /// A switch's word: true for "1", false for "0", nothing for any other word or none.
    std::optional<bool> bit(std::size_t index) const;

    /// The word as a whole number that an int holds; nothing for a word that is none, or lies outside, which is
    /// refused rather than wrapped.
    std::optional<int> exactWholeNumber(std::size_t index) const;
    /// The same, or 0.
    int wholeNumber(std::size_t index) const;
    /// The decimal value; not-a-number for a word that is no number, or none.
    double number(std::size_t index) const;

    /// The same rules for any text.
    static double numberOf(const std::string& text);
    static int wholeNumberOf(const std::string& text);
    static std::vector<std::string> split(const std::string& text);

private:
    std::optional<std::string> _whole;
    std::string _text;
    std::vector<std::string> _words;
};

} // namespace skyrowan
