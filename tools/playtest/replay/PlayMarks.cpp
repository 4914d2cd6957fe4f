/*
 * Writes the game's state as one text and reduces it to MD5 digests. Each mark is also folded into
 * a chain, so the hash depends on all marks taken and on their order. A change to the text that
 * stateNow() builds changes the marks, and recorded plays then no longer match.
 */
#include "playtest/replay/PlayMarks.h"

#include "engine/core/Digest.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/player/AppUserModel.h"
#include "game/puzzle/JPField.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/bots/JigsawHands.h"

namespace skyrowan {
namespace {

constexpr std::size_t MARK_LENGTH = 8;
constexpr std::size_t HASH_LENGTH = 12;

// An empty cell gives a dot and the bar closes the grid, so that neighbouring grids cannot run
// together. A chip of type T and colour 3 before an empty last cell ends as "T3 .|".
template <class Views>
void describeGrid(std::string& state, const Views& grid, bool withColor) {
    for (const GridPoint place : grid.points()) {
        const auto* chip = grid[place].get();
        if (!chip) {
            state += '.';
            continue;
        }
        state += chip->type();
        if (withColor) {
            state += std::to_string(chip->colorId());
        }
        state += ' ';
    }
    state += '|';
}

} // namespace

std::string PlayMarks::stateNow() {
    std::string state;
    if (const FieldMobile* field = context().level().field.get()) {
        describeGrid(state, field->balls, true);
        describeGrid(state, field->blockers, false);
        describeGrid(state, field->markers, false);
        describeGrid(state, field->glasses, false);
    }
    if (const JigsawStateView* jigsaw = JigsawHands::screen(); jigsaw && jigsaw->field()) {
        state += JigsawHands::arrangementOf(*jigsaw->field());
    }
    const DialogMobile* dialog = context().get<Dialogs>().currentDialog();
    state += fmt::format("score {} moves {} state {} dialog {}", ScoresManager::current(),
                         Main::userModel() ? Main::userModel()->moves() : -1, toString(TurnState::ofLevel().state()),
                         dialog ? dialog->className().name() : "none");
    return state;
}

std::string PlayMarks::mark() {
    const std::string digest = Digest::md5(stateNow());
    // The chain takes the full digest, not just the characters that the mark shows. Before the
    // first mark it is empty, and so is the hash.
    _chain = Digest::md5(_chain + digest);
    return digest.substr(0, MARK_LENGTH);
}

std::string PlayMarks::hash() const {
    return _chain.substr(0, HASH_LENGTH);
}

} // namespace skyrowan
