/*
 * Wires both buttons before the base class activates the dialog: one closes it, the other plays a
 * sound, sends the post and then hides it.
 */
#include "game/friends/BestPlayerMobile.h"

#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/social/SocialController.h"

namespace skyrowan {

void BestPlayerMobile::activate() {
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonMain", callback(this, [this] {
              context().get<Sounds>().playSound("sound_check_button");
              SocialController::sendBestPlayer();
              hide();
          }));
    DialogMobile::activate();
}

} // namespace skyrowan
