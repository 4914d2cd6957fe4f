#include "game/realms/dialogs/ExtraEpisodeAlert.h"

#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void ExtraEpisodeAlert::showMessage(const std::string& message, const std::string& realm, Callback<> onClose,
                                    bool hideCloseButton) {
    const auto alert = make<ExtraEpisodeAlert>(realm, true);
    _shown = alert;
    context().get<Dialogs>().showDialog(alert, message, onClose, hideCloseButton);
}

void ExtraEpisodeAlert::hide(bool) {
    if (ExtraEpisodeAlert* alert = std::exchange(_shown, nullptr)) {
        alert->letGo();
    }
}

void ExtraEpisodeTimeUp::showMessage(const std::string& message, const std::string& realm, Callback<> onClose,
                                     bool hideCloseButton) {
    // A second time-up while one is shown only refreshes it: the dialog manager keeps one of a class.
    const auto alert = make<ExtraEpisodeTimeUp>(realm, true);
    _shown = alert;
    context().get<Dialogs>().showDialog(alert, message, onClose, hideCloseButton);
}

void ExtraEpisodeAlert::construct(const std::string& realm, bool isAdditionalName) {
    AlertMobile::construct(Realms::getRealmAlias(realm), isAdditionalName);
}

void ExtraEpisodeAlert::initElementNames() {
    _mainButtonLayerName = MAIN_BUTTON;
    _mainButtonName = MAIN_BUTTON;
    _descriptionTFName = MESSAGE;
}

void ExtraEpisodeAlert::activate() {
    if (const auto close = _view ? _view->getDisplayByName(CLOSE_BUTTON) : nullptr; close && close->visible()) {
        closeOnTap(CLOSE_BUTTON);
    }
    AlertMobile::activate();
}

std::string ExtraEpisodeAlert::viewConfigName() const {
    std::string configName = AlertMobile::viewConfigName();
    if (_hasCheckedName || customViewName().empty() || !DialogView::configOf(configName).isNull()) {
        return configName;
    }
    _hasCheckedName = true;
    // A realm without an alert of its own borrows the look of the realm being shown, or the plain alert's.
    auto* self = const_cast<ExtraEpisodeAlert*>(this);
    const std::string className = name();
    if (Realms::isRegular()) {
        // The plain alert's view names its message and its button as the plain alert does.
        self->setCustomViewName("AlertMobile");
        self->AlertMobile::initElementNames();
    } else if (customViewName().find(className) != std::string::npos) {
        self->setCustomViewName(className + Realms::getRealmAlias(context().flags().realm));
    } else {
        self->setCustomViewName(Realms::getRealmAlias(context().flags().realm));
    }
    return AlertMobile::viewConfigName();
}

} // namespace skyrowan
