#include "game/level/dialogs/LevelStartJigsaw.h"

#include "game/shell/texts/Language.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void LevelStartJigsaw::prepare(const Value& params) {
    LevelStartMobile::prepare(params);
    if (params.size() > 2 && params[2] == Value(true) && _view) {
        hideCloseButton();
        // With no way to close it, the dialog says why this picture comes before the road goes on.
        if (_view->getDisplayByName(TEXT_NAME)) {
            _view->setElementText(TEXT_NAME, Language::getText(MANDATORY_TEXT_KEY));
        }
    }
}

} // namespace skyrowan
