#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// What a social connector sends to its own listeners. A successful invitation carries the recipients' ids with commas
/// between, and a payment that succeeded or was begun carries its record.
struct SocialEvents {
    static constexpr auto EXTERNAL_USER_INFO_LOADED = EventName{"SocialEvents::EXTERNAL_USER_INFO_LOADED"};
    static constexpr auto EXTERNAL_FRIENDS_INFO_LOADED = EventName{"SocialEvents::EXTERNAL_FRIENDS_INFO_LOADED"};
    static constexpr auto EXTERNAL_FRIENDS_SIDS_LOADED = EventName{"SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED"};
    static constexpr auto WALL_POST_SUCCESS = EventName{"SocialEvents::WALL_POST_SUCCESS"};
    static constexpr auto WALL_POST_FAIL = EventName{"SocialEvents::WALL_POST_FAIL"};
    static constexpr auto USER_BALANCE_UPDATE = EventName{"SocialEvents::USER_BALANCE_UPDATE"};
    static constexpr auto PAYMENT_SUCCESS = EventName{"SocialEvents::PAYMENT_SUCCESS"};
    static constexpr auto PAYMENT_CANCEL = EventName{"SocialEvents::PAYMENT_CANCEL"};
    static constexpr auto PAYMENT_FAIL = EventName{"SocialEvents::PAYMENT_FAIL"};
    static constexpr auto PAYMENT_ASYNC_SUCCESS = EventName{"SocialEvents::PAYMENT_ASYNC_SUCCESS"};
    static constexpr auto PAYMENT_ASYNC_CANCEL = EventName{"SocialEvents::PAYMENT_ASYNC_CANCEL"};
    static constexpr auto PAYMENT_ASYNC_FAIL = EventName{"SocialEvents::PAYMENT_ASYNC_FAIL"};
    static constexpr auto PAYMENT_ASYNC_INITIALIZED = EventName{"SocialEvents::PAYMENT_ASYNC_INITIALIZED"};
    static constexpr auto FRIENDS_INVITE_SUCCESS = EventName{"SocialEvents::FRIENDS_INVITED_SUCCESSFULLY"};
    static constexpr auto FRIENDS_INVITE_FAIL = EventName{"SocialEvents::FRIENDS_INVITED_FAILED"};
    static constexpr auto FRIENDS_INVITE_CANCEL = EventName{"SocialEvents::FRIENDS_INVITE_CANCEL"};
    static constexpr auto MOBILE_PRICEPOINTS_LOADED = EventName{"SocialEvents::MOBILE_PRICEPOINTS_LOADED"};
    static constexpr auto LOGIN_FAILED = EventName{"SocialEvents::LOGIN_FAILED"};
    static constexpr auto LOGIN_CANCELED = EventName{"SocialEvents::LOGIN_CANCELED"};
    static constexpr auto LOGIN_SUCCESS = EventName{"SocialEvents::LOGIN_SUCCESS"};
};

/// An event that carries an object, as every event may.
using CustomDataEvent = Event;

} // namespace skyrowan
