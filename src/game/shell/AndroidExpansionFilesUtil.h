#pragma once

#include "engine/core/Callback.h"
#include "engine/services/ExpansionFiles.h"

namespace skyrowan {

/// Gets the store's expansion file permitted, delivered and mounted, reporting each step to the monitor. The context's
/// one begins the work when it is first asked.
class AndroidExpansionFilesUtil : public Object {
public:
    /// Sent on the global bus with a text on the download's progress.
    static constexpr auto OBB_LOAD_MESSAGE_EVENT = EventName{"obbLoadMessage"};

    /// The mounted folder; empty until then.
    static std::string getExpansionFilePath();
    /// "1.12.3" gives 1012003.
    static int getFileVersion(std::string_view appVersion);
    static unsigned getFileSize() { return 28844099; }

    void construct();
    /// One of the two is called, once; they replace any given before.
    void addCallOnComplete(Callback<> onSuccess, Callback<> onFailure);
    /// The alternative to mounting: unpacks the file into the save folder.
    void readExpansionFilesAsZip();

private:
    void setup();
    void checkAuthorisationStatus();
    void updateExpansionFile();
    void mountExpansionFile();
    void onAuthorisationChanged(const std::string& status);
    void onDownloadComplete();
    void onMountStateChanged(int state);
    void callOnSetupSuccess();
    void callOnSetupFailed();
    /// The answer waits a turn, so that whoever made the instance has given its callbacks.
    void giveUp();

    std::optional<ExpansionFile> _mainOBB;
    Callback<> _onSetupSuccess;
    Callback<> _onSetupFailed;
    bool _isInited = false;
    bool _isMounted = false;
};

} // namespace skyrowan
