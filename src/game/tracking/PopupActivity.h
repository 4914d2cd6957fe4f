#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Reports, once a run, how a returning player answered each dialog on the way to the first level.
class PopupActivity {
public:
    using Report = std::function<void(std::string_view dialogName, std::string_view action)>;

    static constexpr std::string_view MOBILE_PATTERN = "Mobile";

    /// For a fresh player the funnel is closed from the start.
    PopupActivity(Report report, bool isFreshUser) : _report(std::move(report)), _isOpen(!isFreshUser) {}

    void activity(std::string_view dialogName, std::string_view action);

private:
    /// Only a dialog's first decisive action is ever reported, so no other is kept.
    struct Entry {
        std::string dialogName;
        std::string decisiveAction;
    };

    void record(std::string_view dialogName, std::string_view action);
    void reportFunnel() const;

    Report _report;
    std::vector<Entry> _entries;
    bool _isOpen;
};

} // namespace skyrowan
