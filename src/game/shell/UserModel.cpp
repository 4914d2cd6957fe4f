/*
 * Picks a user's own picture address or the configured placeholder by `isDefaultPhoto`, which the
 * photo setters leave unchanged.
 */
#include "game/shell/UserModel.h"

#include "foundation/config/Config.h"

namespace skyrowan {

std::string UserModel::photoOr(std::string_view placeholderKey, const std::string& url) const {
    return isDefaultPhoto ? Config::getGameSettingsConfig(placeholderKey).valueOr(url).toString() : url;
}

} // namespace skyrowan
