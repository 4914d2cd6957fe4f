/*
 * Takes the expansion file from a support check through authorisation and download to a mounted
 * folder. construct starts the chain and the service's events carry it on: a changed authorisation
 * leads back to checkAuthorisationStatus, a finished download back to updateExpansionFile, and the
 * MOUNTED state to the success callback. A refusal, or an exception during setup, ends in
 * callOnSetupFailed. The file's description in _mainOBB has to exist before anything is mounted or
 * unzipped.
 */
#include "game/shell/AndroidExpansionFilesUtil.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/services/Services.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/monitor/MonitorWrapper.h"

namespace skyrowan {
namespace {

using Self = AndroidExpansionFilesUtil;

ExpansionFiles& service() {
    return Services::get<ExpansionFiles>();
}

MonitorEventTracker& monitor() {
    return context().one<MonitorWrapper>().eventTracker();
}

void note(const auto&... words) {
    Log::chlog(Log::CH_OBB, "AndroidExpansionFilesUtil", words...);
}

// A service that throws when asked counts as unsupported, so construct can call this outside its
// own try block.
bool isSupported() {
    try {
        return service().isSupported();
    } catch (const std::exception&) {
        return false;
    }
}

void onConnected() {
    monitor().onAEFConnected();
    note("Service connected");
}

void onDownloadStateChanged(int state) {
    monitor().onAEFStateChanged(state);
    note("Download state", state);
}

void onDownloadProgress(const ExpansionProgress& progress) {
    note("Download progress", progress.text);
    // The test on total keeps a download of still unknown size from dividing by zero; it is
    // reported as 0.
    monitor().onAEFProgress(progress.total > 0 ? roundHalfUp(100 * progress.done / progress.total) / 100 : 0);
    context().bus().dispatch(Self::OBB_LOAD_MESSAGE_EVENT, progress.text);
}

} // namespace

std::string AndroidExpansionFilesUtil::getExpansionFilePath() {
    const Self* files = context().find<Self>();
    // Reading _mainOBB here rests on _isMounted, which is set only after that file has been
    // mounted.
    return files && files->_isMounted ? service().mountedPath(*files->_mainOBB) : "";
}

// Folds three dotted numbers together, each step moving the earlier ones up by a thousand:
// "1.12.3" goes 1, then 1012, then 1012003. A part must stay below 1000 or it runs into the one
// before it, and a fourth part is ignored. The running value is a double, so it is narrowed to an
// int only at the end.
int AndroidExpansionFilesUtil::getFileVersion(std::string_view appVersion) {
    double version = 0;
    for (int place = 0; place < 3; ++place) {
        const std::string_view number = appVersion.substr(0, appVersion.find('.'));
        version = version * 1000 + toInt32(parseNumber(number));
        // The last number has no dot after it, so size + 1 would pass the end of the text; for a
        // remaining "3" the min removes 1 character, not 2.
        appVersion.remove_prefix(std::min(number.size() + 1, appVersion.size()));
    }
    return toInt32(version);
}

void AndroidExpansionFilesUtil::construct() {
    const bool supported = isSupported();
    note("isSupported", supported);
    if (!supported) {
        giveUp();
        return;
    }
    try {
        setup();
    } catch (const std::exception& error) {
        Log::error("AndroidExpansionFilesUtil setup failed", error.what());
        monitor().onAEFInit(false, DeviceServicesUtil::deviceOS());
        // setup sets this flag before it checks the authorisation, so an exception from that check
        // arrives here with the flag already true.
        _isInited = false;
        giveUp();
    }
}

void AndroidExpansionFilesUtil::addCallOnComplete(Callback<> onSuccess, Callback<> onFailure) {
    _onSetupSuccess = std::move(onSuccess);
    _onSetupFailed = std::move(onFailure);
    // Away from Android success is answered inside this very call. That also drops onFailure, so a
    // failure that construct left waiting on the timer no longer reaches the caller.
    if (!AppLifecycleUtil::isAndroid()) {
        callOnSetupSuccess();
    }
}

void AndroidExpansionFilesUtil::setup() {
    note("Version", service().version());
    // The listeners go on before the service's own setup, so that nothing it sends while setting
    // up is missed.
    service().addEventListener(ExpansionFiles::CONNECTED, callback(&onConnected));
    service().addEventListener(ExpansionFiles::DOWNLOAD_STATE_CHANGED, callback(&onDownloadStateChanged));
    service().addEventListener(ExpansionFiles::DOWNLOAD_PROGRESS, callback(&onDownloadProgress));
    service().addEventListener(ExpansionFiles::DOWNLOAD_COMPLETE, callback(this, &Self::onDownloadComplete));
    service().setup();
    // Has to come before checkAuthorisationStatus, which returns without an answer while the flag
    // is false.
    _isInited = true;
    monitor().onAEFInit(true, DeviceServicesUtil::deviceOS());
    checkAuthorisationStatus();
}

void AndroidExpansionFilesUtil::checkAuthorisationStatus() {
    if (!_isInited) {
        return;
    }
    const std::string status = service().authorisationStatus();
    note("Authorisation status", status);
    monitor().onAEFAuthStatus(status);
    if (status == "authorised") {
        // An authorised start goes straight on; an undecided one asks the player and waits for the
        // event; whatever other status comes back, such as a denial, ends the attempt.
        updateExpansionFile();
    } else if (status == "not_determined" || status == "should_explain") {
        service().addEventListener(ExpansionFiles::AUTHORISATION_CHANGED,
                                   callback(this, &Self::onAuthorisationChanged));
        service().requestAuthorisation();
    } else {
        giveUp();
    }
}

void AndroidExpansionFilesUtil::onAuthorisationChanged(const std::string& status) {
    note("Authorisation changed", status);
    // Removed before the new check, which adds the listener again if the status is still
    // undecided. The status passed in is only logged, since the check reads it afresh from the
    // service.
    service().removeEventListener(ExpansionFiles::AUTHORISATION_CHANGED, callback(this, &Self::onAuthorisationChanged));
    checkAuthorisationStatus();
}

// Runs once the file is authorised and again after each completed download, when the delivered
// file goes on to be mounted.
void AndroidExpansionFilesUtil::updateExpansionFile() {
    // Describes and registers the file on the first pass only. The version comes from
    // AppLifecycleUtil, whose setup must have run by then, or the text to parse is empty.
    if (!_mainOBB) {
        _mainOBB = {"main", getFileVersion(AppLifecycleUtil::appVersion()), getFileSize()};
        service().addFile(*_mainOBB);
    }
    const bool isDelivered = service().isDelivered();
    monitor().onAEFUpdateFile(isDelivered);
    if (isDelivered) {
        mountExpansionFile();
    } else {
        service().download();
    }
}

void AndroidExpansionFilesUtil::onDownloadComplete() {
    monitor().onAEFComplete();
    note("Download complete");
    updateExpansionFile();
}

void AndroidExpansionFilesUtil::mountExpansionFile() {
    if (_isMounted) {
        note("Already mounted");
        return;
    }
    service().addEventListener(ExpansionFiles::MOUNT_STATE_CHANGED, callback(this, &Self::onMountStateChanged));
    // The result says only whether the request was taken; the outcome comes later through
    // onMountStateChanged, which is why the listener is added first.
    const bool isAccepted = service().mount(*_mainOBB);
    monitor().onAEFMountTry(isAccepted);
    note("Mount", _mainOBB->fileName(), _mainOBB->version, _mainOBB->size, "success", isAccepted);
    if (!isAccepted) {
        giveUp();
    }
}

void AndroidExpansionFilesUtil::onMountStateChanged(int state) {
    monitor().onAEFMountState(state);
    note("Mount state", state, _mainOBB->fileName());
    // Error states are the values from FIRST_MOUNT_ERROR upwards. A state that is neither an error
    // nor MOUNTED is only reported, and the wait goes on.
    if (state >= ExpansionFiles::FIRST_MOUNT_ERROR) {
        callOnSetupFailed();
    } else if (state == ExpansionFiles::MOUNTED) {
        service().removeEventListener(ExpansionFiles::MOUNT_STATE_CHANGED, callback(this, &Self::onMountStateChanged));
        // The order matters: getExpansionFilePath returns an empty text until the flag is set, and
        // the host must know the folder before the success callback starts to use its files.
        _isMounted = true;
        context().host().files().setExpansionFolder(getExpansionFilePath());
        note("OBB file mounted");
        callOnSetupSuccess();
    }
}

void AndroidExpansionFilesUtil::readExpansionFilesAsZip() {
    if (!_mainOBB) {
        note("Can't mount null file");
        return;
    }
    const std::string archive = service().folder() + _mainOBB->fileName() + ".zip";
    const std::filesystem::path& target = context().host().options().saveFolder;
    // With an error_code the two file queries don't throw, so a missing archive can't stop the
    // method merely for the sake of a log line.
    std::error_code ignored;
    note("Unzip", archive, std::filesystem::file_size(archive, ignored), std::filesystem::exists(target, ignored));
    service().unzip(archive, target.string(), callback(this, [this](bool succeeded) {
                        note(succeeded ? "zipUtils_unzipCompleteHandler" : "zipUtils_unzipErrorHandler");
                        if (succeeded) {
                            callOnSetupSuccess();
                        }
                    }));
}

void AndroidExpansionFilesUtil::callOnSetupSuccess() {
    // Cleared before the call, not after, so that a failure callback given anew from inside the
    // success callback survives.
    _onSetupFailed = nullptr;
    _onSetupSuccess.callOnce();
}

void AndroidExpansionFilesUtil::callOnSetupFailed() {
    _onSetupSuccess = nullptr;
    _onSetupFailed.callOnce();
}

void AndroidExpansionFilesUtil::giveUp() {
    Timer::after(0, callback(this, &Self::callOnSetupFailed));
}

} // namespace skyrowan
