#include "game/friends/BestPlayerMobile.h"

#include "game/shell/sound/SoundManager.h"
#include "game/social/SocialController.h"

namespace skyrowan {

void BestPlayerMobile::activate() {
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonMain", callback(this, [this] {
              SoundManager::playSound("sound_check_button");
              SocialController::sendBestPlayer();
              hide();
          }));
    DialogMobile::activate();
}

} // namespace skyrowan
