#include "engine/core/Json.h"

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace skyrowan {
namespace {

constexpr std::size_t DEEPEST_NESTING = 200;

void requireDepth(std::size_t depth) {
    if (depth > DEEPEST_NESTING) {
        throw Error("JSON is nested more than {} deep", DEEPEST_NESTING);
    }
}

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return add(nullptr); }
    bool boolean(bool truth) override { return add(truth); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::map()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }

    bool key(string_t& text) override {
        _key = std::move(text);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw Error("Invalid JSON:{}", message.substr(message.find(']') + 1, 200));
    }

private:
    bool add(Value value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().isList()) {
            _open.back().push(std::move(value));
        } else {
            _open.back().set(_key, std::move(value));
        }
        return true;
    }

    bool open(const Value& container) {
        add(container);
        _open.push_back(container);
        requireDepth(_open.size());
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Value> _open;
    std::string _key;
};

/// Appends values to a text.
class Writer {
public:
    std::string text;

    void write(const Value& value, std::size_t depth) {
        requireDepth(depth);
        if (value.isList()) {
            writeList(value.items(), depth);
        } else if (value.isMap()) {
            writeMap(value.members(), depth);
        } else if (value.isString()) {
            writeString(value.toString());
        } else if (value.isBool() || (value.isNumber() && std::isfinite(value.toNumber()))) {
            text += value.toString();
        } else {
            text += "null";
        }
    }

private:
    void writeList(const ValueList& items, std::size_t depth) {
        text += '[';
        for (const Value& item : items) {
            separate();
            write(item, depth + 1);
        }
        text += ']';
    }

    void writeMap(const ValueMap& members, std::size_t depth) {
        text += '{';
        for (const auto& [key, member] : members) {
            if (member.isAbsent() || member.isCallback()) {
                continue;
            }
            separate();
            writeString(key);
            text += ':';
            write(member, depth + 1);
        }
        text += '}';
    }

    void writeString(const std::string& string) {
        text += nlohmann::json(string).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void separate() {
        if (text.back() != '[' && text.back() != '{') {
            text += ',';
        }
    }
};

} // namespace

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// What `parseAhead` parsed and no `parse` has taken yet. Files are parsed on several threads.
struct ParsedAhead {
    std::mutex lock;
    std::unordered_map<std::string, Value, TextHash, std::equal_to<>> values;
};

ParsedAhead& parsedAhead() {
    static ParsedAhead ahead;
    return ahead;
}

Value parseNow(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return builder.root;
}

/// Each is handed out once, since the values that it gives are the caller's to change.
std::optional<Value> takeParsedAhead(std::string_view text) {
    ParsedAhead& ahead = parsedAhead();
    const std::lock_guard guard(ahead.lock);
    const auto found = ahead.values.empty() ? ahead.values.end() : ahead.values.find(text);
    if (found == ahead.values.end()) {
        return std::nullopt;
    }
    Value values = std::move(found->second);
    ahead.values.erase(found);
    return values;
}

} // namespace

Value Json::parse(std::string_view text) {
    if (auto values = takeParsedAhead(text)) {
        return std::move(*values);
    }
    return parseNow(text);
}

void Json::parseAhead(std::string_view text) {
    Value values = parseNow(text);
    ParsedAhead& ahead = parsedAhead();
    const std::lock_guard guard(ahead.lock);
    ahead.values.insert_or_assign(std::string(text), std::move(values));
}

std::string Json::write(const Value& value) {
    Writer writer;
    writer.write(value, 0);
    return std::move(writer.text);
}

} // namespace skyrowan
