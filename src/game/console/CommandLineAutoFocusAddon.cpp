/*
 * Listens for the console panel being shown or hidden and brings the game's stage into line each
 * time. A shown panel gets a transparent quad of its own size and the keyboard focus; a hidden one
 * has the quad taken away. No pointer to the quad is kept: it is found again by its name among the
 * stage's children, which also prevents a second one.
 */
#include "game/console/CommandLineAutoFocusAddon.h"

#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/console/CommandField.h"
#include "engine/display/console/DebugConsole.h"
#include "engine/host/Host.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

Stage& gameStage() {
    return *context().host().display().stage();
}

} // namespace

void CommandLineAutoFocusAddon::registerToConsole(DebugConsole* console) {
    if (!console) {
        console = DebugConsole::running();
    }
    if (!console) {
        return;
    }
    console->mainPanel().addEventListener(DebugConsole::VISIBILITY_CHANGED, callback(&onVisibilityChanged));
}

void CommandLineAutoFocusAddon::onVisibilityChanged() {
    DebugConsole* console = DebugConsole::running();
    if (!console) {
        return;
    }
    Stage& stage = gameStage();
    DisplayObject* quad = nullptr;
    for (const Ref<DisplayObject>& child : stage.children()) {
        if (child->name() == QUAD_NAME) {
            quad = child.get();
        }
    }
    Sprite& panel = console->mainPanel();
    if (!panel.visible()) {
        if (quad) {
            stage.removeChild(quad, true);
        }
        return;
    }
    if (!quad) {
        const Ref<Quad> blocker = make<Quad>(panel.width(), panel.height());
        blocker->setAlpha(0);
        blocker->setName(QUAD_NAME);
        blocker->setTouchable(true);
        // Goes just beneath the topmost child: with 4 children it takes index 3 and the last moves
        // to 4. On an empty stage the index is held at 0.
        stage.addChildAt(blocker, std::max(0, stage.numChildren() - 1));
    }
    auto* field = dynamic_cast<CommandField*>(panel.getChildByName(DebugConsole::COMMAND_FIELD));
    if (field && field->stage()) {
        field->stage()->setFocus(field);
        // An empty selection at the text's end puts the caret after what is already typed.
        field->setSelection(field->text().size(), field->text().size());
    }
}

} // namespace skyrowan
