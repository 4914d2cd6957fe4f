/*
 * Fills the jackpot board's texts from a fixed table, putting each row's number into the localized
 * text of its key.
 */
#include "game/rewards/timeBonus/DialogWithJackpot.h"

#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

struct BoardText {
    const char* element;
    const char* key;
    int value;
};

// The first row, for example, puts 5000 into the text of its key and shows it in its element.
constexpr BoardText BOARD_TEXTS[] = {
    {"background.countCoinsOfJackpot", "popup_bonus_every_count_jackpot_coins", JackpotBoard::JACKPOT_COINS},
    {"background.upTo1", "popup_bonus_every_up_rate", JackpotBoard::UP_TO_RATE},
    {"background.upTo2", "popup_bonus_every_up_special", JackpotBoard::UP_TO_SPECIAL},
};

} // namespace

void JackpotBoard::update() {
    const Ref<DialogView>& board = view();
    if (!board) {
        return;
    }
    for (const BoardText& text : BOARD_TEXTS) {
        // An element that the board's view lacks is skipped, and the other rows are still filled.
        if (board->getDisplayByName(text.element)) {
            board->setElementText(text.element,
                                  DialogMobile::getParametredString(Language::getText(text.key), text.value));
        }
    }
}

} // namespace skyrowan
