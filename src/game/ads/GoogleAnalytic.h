/*
 * Names the categories and events of the web funnel and declares the one static call that sends
 * them. The class holds no state, so a caller passes a category and an event, and the call returns
 * nothing about whether they went out.
 */
#pragma once

#include <string>

namespace skyrowan {

/// Passes the web funnel's events to the host page's analytics; a phone has no page, so nothing goes.
class GoogleAnalytic {
public:
    // The page receives these strings as they stand, so changing one changes what its analytics
    // record.
    static constexpr auto CATEGORY_FUNNEL = "funnel";
    static constexpr auto CATEGORY_FB_SALE = "fb_sale";
    static constexpr auto EVENT_INIT = "init";
    static constexpr auto EVENT_INSTALL = "install";
    static constexpr auto EVENT_ENTER_GAME = "enter_game";
    static constexpr auto OPEN_POPUP = "open_popup";
    static constexpr auto CLICK_BUY_PAYER_POPUP = "click_buy_payer_popup";
    static constexpr auto CLICK_CLOSE_PAYER_POPUP = "click_close_payer_popup";
    static constexpr auto CLICK_BUY_NONPAYER_POPUP = "click_buy_nonpayer_popup";
    static constexpr auto CLICK_CLOSE_NONPAYER_POPUP = "click_close_nonpayer_popup";
    static constexpr auto CLICK_LOBBY_BUTTON = "click_lobby_button";
    static constexpr auto CLICK_BANK_BUTTON = "click_bank_button";
    static constexpr auto CLICK_SHOP_BUTTON = "click_shop_button";

    GoogleAnalytic() = delete;

    static void send(const std::string& category, const std::string& event);
};

} // namespace skyrowan
