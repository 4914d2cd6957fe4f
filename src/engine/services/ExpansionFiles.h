#pragma once

#include "engine/core/EventDispatcher.h"

namespace skyrowan {

/// Names an archive that the store delivers beside the application.
struct ExpansionFile {
    std::string kind;
    int version = 0;
    unsigned size = 0;

    std::string fileName() const { return fmt::format("{}.{}.obb", kind, version); }
};

/// How far a download has come.
struct ExpansionProgress {
    double done = 0;
    double total = 0;
    std::string text;
};

/// Downloads and mounts the store's expansion files. Its events never come inside a call.
class ExpansionFiles : public EventDispatcher {
public:
    static constexpr auto CONNECTED = EventName{"ExpansionFiles::CONNECTED"};
    static constexpr auto DOWNLOAD_STATE_CHANGED = EventName{"ExpansionFiles::DOWNLOAD_STATE_CHANGED"};
    /// Carries a boxed `ExpansionProgress`.
    static constexpr auto DOWNLOAD_PROGRESS = EventName{"ExpansionFiles::DOWNLOAD_PROGRESS"};
    static constexpr auto DOWNLOAD_COMPLETE = EventName{"ExpansionFiles::DOWNLOAD_COMPLETE"};
    static constexpr auto AUTHORISATION_CHANGED = EventName{"ExpansionFiles::AUTHORISATION_CHANGED"};
    static constexpr auto MOUNT_STATE_CHANGED = EventName{"ExpansionFiles::MOUNT_STATE_CHANGED"};

    // States of a mount.
    static constexpr int MOUNTED = 1;
    static constexpr int FIRST_MOUNT_ERROR = 20;

    static Ref<ExpansionFiles> createLocal();

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual void setup() = 0;
    /// "authorised", "not_determined", "should_explain", "denied", "unknown" or "restricted".
    virtual std::string authorisationStatus() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void addFile(const ExpansionFile& file) = 0;
    virtual bool isDelivered() const = 0;
    virtual void download() = 0;
    /// Says whether the request was accepted.
    virtual bool mount(const ExpansionFile& file) = 0;
    virtual std::string mountedPath(const ExpansionFile& file) const = 0;
    /// Where the archives lie, with a closing "/".
    virtual std::string folder() const = 0;
    /// Calls back with whether it succeeded.
    virtual void unzip(const std::string& archive, const std::string& targetFolder, Callback<bool> onDone) = 0;
};

} // namespace skyrowan
