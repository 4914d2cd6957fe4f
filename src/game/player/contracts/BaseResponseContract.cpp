/*
 * Binds the members shared by the answers to the names under which Answer looks them up.
 */
#include "game/player/contracts/BaseResponseContract.h"

namespace skyrowan {

void BaseResponseContract::describe(Members<BaseResponseContract>& members) {
    members.field("success", &BaseResponseContract::success);
    members.field("token", &BaseResponseContract::token);
    members.field("method", &BaseResponseContract::method);
}

} // namespace skyrowan
