#include "game/app/startup/PlayerNotices.h"

#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "engine/time/Clock.h"
#include "game/app/preloader/Preloader.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/texts/Language.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/AlertMobile.h"

namespace skyrowan {
namespace {

/// How often a notice that came before the first screen looks whether it can be shown.
constexpr double LOOK_AGAIN = 0.5;

/// A step of the tutorial darkens everything but its own targets, and a notice under it could not be closed.
bool canShow() {
    return Preloader::isRemoved() && MobileRoot::isReady() && !context().host().hasFailedToStart() &&
           !context().one<TutorialMobile>().isActive();
}

} // namespace

std::string PlayerNotices::textOf(const PlayerNotice& notice) {
    if (!notice.key.empty() && !Language::hasText(notice.key)) {
        Language::readPackageTextsNow();
    }
    if (notice.key.empty() || !Language::hasText(notice.key)) {
        return notice.english;
    }
    const Value arguments = Value::list();
    for (const std::string& argument : notice.arguments) {
        const bool isReason = argument.starts_with(PlayerNotice::REASON_PREFIX) && Language::hasText(argument);
        arguments.push(isReason ? Language::getText(argument) : argument);
    }
    return Language::getText(notice.key, arguments);
}

void PlayerNotices::construct() {
    _scope.listen(context().host(), Host::NOTICE, callback(this, &PlayerNotices::onNotice));
    _scope.listen(context().bus(), GameEvents::LEVEL_START, callback(this, &PlayerNotices::onLevelStart));
    _scope.hold(Clock::main().repeatCall(callback(this, &PlayerNotices::onNotice), LOOK_AGAIN));
}

void PlayerNotices::onNotice() {
    // Another message may have taken the alert's place, and then ours never calls back.
    _isShowing = _isShowing && AlertMobile::isShowing();
    if (!_isShowing && _shown < context().host().notices().size() && canShow()) {
        showNext();
    }
}

void PlayerNotices::showNext() {
    const auto& notices = context().host().notices();
    if (_shown >= notices.size()) {
        _isShowing = false;
        return;
    }
    _isShowing = true;
    AlertMobile::showMessage(textOf(notices[_shown++]), callback(this, &PlayerNotices::showNext));
}

void PlayerNotices::onLevelStart() {
    context().host().saveFile().remindOfUnsavedProgress();
}

} // namespace skyrowan
