/*
 * Builds a chip whose colour argument is ignored; a subclass passes fromChild to put up a picture
 * of its own instead.
 */
#include "game/field/chips/BallDestroyItem.h"

#include "engine/display/Image.h"
#include "game/field/model/ChipTypes.h"
#include "game/shell/assets/ImageManagerMobile.h"

namespace skyrowan {

void BallDestroyItem::construct(int, bool fromChild) {
    BallMobile::construct(NO_COLOR, true);
    setType(ChipTypes::DESTROY_ITEM);
    setAnimationType("");
    if (!fromChild) {
        showSprite(ImageManagerMobile::createImage(TEXTURE));
    }
}

} // namespace skyrowan
