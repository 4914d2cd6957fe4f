#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// Loads a content package's configuration files into their families, each by its family's rule of merging.
class EventPathHelper : public Object {
public:
    /// The member by which an entry names the sibling that it is a patch of.
    static constexpr std::string_view BASE_OBJECT_KEY = "BASE";

    static EventPathHelper& instance();

    // Each merge changes the acceptor and returns the result; merging a container onto a plain value throws.

    /// Deep. Texts, numbers and lists replace; a truth value is only added where the key is missing.
    static Value mergeConfigs(const Value& acceptor, const Value& source);
    /// Deep. In a list a text is added when missing and removed when present; other items replace by position.
    static Value mergeMobileConfigs(const Value& acceptor, const Value& source);
    /// Replaces top-level entries whole.
    static Value mergeGUIConfigs(const Value& acceptor, const Value& source);
    /// Deep. Null or an empty container removes its key, and new keys start as copies of the source's "BASE".
    static Value mergeWithDiff(const Value& acceptor, const Value& source);
    /// Replaces each entry that names a "BASE" by a copy of that sibling, patched with the entry.
    static Value diffMergeMethod(const Value& tree);

    /// `configs` maps a family's id to a list of file names.
    static std::size_t getConfigsCount(const Value& configs);
    /// Begins a batch of the registry; without `onComplete`, its end completes the running set-up.
    void updateConfigs(const Value& configs, const std::string& assetsPath, Callback<> onComplete = nullptr);

    /// Loads the event content that the project configuration names; calls back at once when it names none.
    void initialize(Callback<> onComplete);
    void updateEventPath();
    static bool isEventAsset(std::string_view assetType, std::string_view assetName);
    virtual void updateLocalization(Callback<> onComplete);

    const std::optional<std::string>& eventPath() const { return _eventPath; }
    const std::optional<std::string>& assetsPath() const { return _assetsPath; }
    const std::optional<std::string>& localizationPath() const { return _localizationPath; }

protected:
    void callComplete() { _initCompleteHandler.callOnce(); }
    virtual void onConfigsUpdated() { callComplete(); }

    Callback<> _initCompleteHandler;

private:
    void onEventConfigLoaded();
    static void diffMergeEntry(const Value& tree, std::string_view key, const Value& entry);

    std::optional<std::string> _eventPath;
    std::optional<std::string> _assetsPath;
    std::optional<std::string> _localizationPath;
};

} // namespace skyrowan
