/*
 * Gives tests a working dialog layer on an otherwise empty stage: small dialog classes, view
 * entries for them, and a record of what the layer does. The constructor loads the entries first,
 * then puts a touch-counting quad beneath the dialog manager and the locker, so a touch is counted
 * only when nothing above takes it. Listeners on the shared bus append shows and hides to one log,
 * which tests compare as text. Motions take time, so a test waits before it checks where things
 * ended up.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/display/Quad.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {

/// A dialog whose view has one element, "close".
class Note : public DialogMobile {
public:
    void activate() override {
        closeOnTap("close");
        DialogMobile::activate();
    }
    bool isHalted() const override { return halted; }

    bool halted = false;
};

class Gift : public Note {};
class Offer : public Note {};
// Has no entry in the popups data, which leaves it without a view.
class Unconfigured : public Note {};

/// The dialog layer on a bare stage, over an object that counts the touches which reach it.
class DialogFixture : public HarnessTest {
protected:
    // Covers a hide together with the show of the dialog that follows it.
    static constexpr double SETTLING = 1.2;

    DialogFixture() : HarnessTest({.boot = Boot::Nothing}) {
        DisplayManager::init(nullptr);
        step();
        const Value view = Json::parse(R"({"width": 0.8, "height": 0.5, "elements": {
            "face": {"type": "image", "color": 255, "bounds": "0,0,1,1"},
            "close": {"type": "image", "color": 0, "bounds": "0.8,0,0.2,0.3"}}})");
        const Value alert = Json::parse(R"({"width": 0.8, "height": 0.5, "elements": {
            "alertVisibleLayer": {"type": "image", "bounds": "0,0,1,1", "children": {
                "buttonMain": {"type": "image", "color": 0, "bounds": "0.4,0.7,0.2,0.2"}}}}})");
        popups = Value::map({{"AlertMobile", alert}});
        for (const char* name : {"Note", "Gift", "Offer"}) {
            // Each name gets its own copy, so changing one entry in a test leaves the others
            // alone.
            popups.set(name, view.deepCopy());
        }
        Config::instance().family(Config::POPUPS_CONFIG).setData(popups);

        const auto screen = make<Quad>(DisplayManager::stageWidth(), DisplayManager::stageHeight());
        screen->addEventListener(TouchEvent::TOUCH, callback([this](TouchEvent& event) {
                                     // Adds 1 only for a phase that dialogs accept, so a whole tap
                                     // counts once.
                                     tapsOnScreen += DialogMobile::isTouchPhaseValid(event);
                                 }));
        root().addChild(screen);
        root().addChild(&context().one<DialogManager>());
        root().addChild(context().get<Dialogs>().locker());
        record(DialogManager::DIALOG_SHOW, "+");
        record(DialogManager::DIALOG_HIDE, "-");
    }
    // The game's dispatcher and dialog manager outlive the test in a whole test program.
    ~DialogFixture() override {
        manager().hideAllDialogs(true);
        wait(SETTLING);
        // These listeners capture this fixture, so they must leave the shared bus before it is
        // destroyed.
        for (const auto& [name, listener] : _records) {
            context().bus().removeEventListener(name, listener);
        }
    }

    static Dialogs& manager() { return context().get<Dialogs>(); }
    void configure(const char* json) { manager().updateConfig(Json::parse(json)); }

    /// Taps an element of the current dialog, and waits for all that follows.
    void tapInDialog(std::string_view element = "close") {
        // The Ref holds the dialog until the tap is over, as the tap may close it.
        tap(Ref(manager().currentDialog())->view()->getDisplayByName(element));
        wait(SETTLING);
    }

    Value popups;
    /// "+Note" for each show and "-Note" for each hide.
    std::string log;
    int tapsOnScreen = 0;

private:
    void record(EventName name, const char* sign) {
        const Listener listener = callback([=, this](DialogMobile* dialog) { log += sign + dialog->name(); });
        context().bus().addEventListener(name, listener);
        _records.emplace_back(name, listener);
    }

    std::vector<std::pair<EventName, Listener>> _records;
};

} // namespace skyrowan
