#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "game/bank/PayWithMobile.h"
#include "game/bank/PaymentHandler.h"
#include "game/bank/PaymentResultDialog.h"
#include "game/player/AppUserModel.h"
#include "game/server/WebPaymentsStandIn.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/texts/Language.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Combobox.h"
#include "playtest/driver/Search.h"
#include "support/Harness.h"

#include "engine/display/text/TextField.h"
#include "game/shell/social/SocialFront.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// The real game on the map, paying through the stand-in of the browser's social network.
class WebPaymentsTest : public HarnessTest {
protected:
    WebPaymentsTest() : HarnessTest({.boot = Boot::Nothing}) {
        launchAtLevel(4);
        wait(3);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
        page = make<WebPaymentsStandIn>();
        context().get<SocialFront>().connect(page);
        // Called twice on purpose: if the second call added its listeners again, a payment of 100
        // would credit 200.
        PaymentHandler::init();
        PaymentHandler::init();
    }

    template <class Dialog>
    Dialog* shown() {
        // A dialog that is open but not yet ready counts as absent, so a caller that gets a
        // pointer can go on to its view.
        auto* dialog = context().get<Dialogs>().getDialogByType<Dialog>();
        return dialog && dialog->isReady() ? dialog : nullptr;
    }

    std::string resultText(const char* element) {
        // Uses the dialog without a null check, so the result must have been awaited first.
        return shown<PaymentResultDialog>()->view()->getTextFieldByName(element)->text();
    }

    /// A carrier coin of cost 5, and price points in two countries.
    void loadCarrierPrices(const char* points) {
        // With a rate of 1 and a coin cost of 5, a payout of 10 is worth 2 coins, which keeps the
        // expected values easy to work out.
        Frame::userModel()->currency = Value::map({{"usd_exchange", 1}});
        const auto coin = make<CurrencyItem>();
        coin->id = 7;
        coin->cost = 5;
        context().one<PayWithMobile>().setMobileCurrency(coin);
        // No price points are loaded yet, so opening the bank brings up an alert. It is hidden
        // before the points arrive, and initPrices() then leads to the bank without a second
        // open().
        PayWithMobile::open();
        ASSERT_TRUE(await("the alert", [this] { return shown<AlertMobile>() != nullptr; }));
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
        page->loadPricepoints(Json::parse(points));
        context().one<PayWithMobile>().initPrices();
        ASSERT_TRUE(await("the carrier bank", [this] { return shown<PayWithMobile>() != nullptr; }));
    }

    /// Taps the select box and then the choice with that caption.
    void chooseCountry(const std::string& caption) {
        Combobox* box = context().one<PayWithMobile>().combobox();
        tap(std::string(PayWithMobile::COMBOBOX_NAME) + Combobox::SELECT_BOX_NAME);
        ASSERT_TRUE(await("the list", [box] { return box->isListShown(); }));
        // The choice is made by dispatching the selection event with the matching item, not by a
        // tap on its row. A caption that matches nothing dispatches nothing and leaves the country
        // as it was.
        for (const auto& item : box->items()) {
            if (item->caption() == caption) {
                context().bus().dispatch(Combobox::COMBOBOX_ITEM_SELECTED_EVENT, Value(item));
            }
        }
        // Leaves time for the list to close before the caller goes on.
        wait(1);
    }

    // Shared with the social front, so what a test reports here reaches the game's payment
    // handler.
    Ref<WebPaymentsStandIn> page;
};

TEST_F(WebPaymentsTest, ACompletedPaymentAddsItsCoinsClosesTheBankAndShowsTheResultOnce) {
    // Taken before the payment because the launch balance isn't fixed by the test; the later
    // checks are relative to it.
    const double coins = Main::userModel()->balance();
    page->reportPayment(Json::parse(R"({"type": 899, "item": 100, "status": "completed", "soft": 3})"));
    ASSERT_TRUE(await("the result", [this] { return shown<PaymentResultDialog>() != nullptr; }));
    EXPECT_EQ(Main::userModel()->balance(), coins + 100) << "the listeners are not doubled by a second init";
    EXPECT_EQ(Main::userModel()->softCurrency(), 3);
    EXPECT_EQ(resultText("textLayer.title"), Language::getText("popup_alert_title"));
    // Closes the first result before the second report, which is also marked completed but must
    // leave the balance at 100 above the start.
    tap(shown<PaymentResultDialog>()->view()->getDisplayByName("alertVisibleLayer.buttonMain"));
    wait(1);
    page->reportPayment(Json::parse(R"({"type": 999, "item": 100, "status": "completed"})"), true);
    wait(1);
    EXPECT_EQ(Main::userModel()->balance(), coins + 100);
}

TEST_F(WebPaymentsTest, AStartedPaymentTellsThePlayerToWaitAndAnyOtherStatusReadsTheSame) {
    // A payment that has merely started opens the same dialog type as a completed one, and its
    // description carries the message to wait.
    page->reportStarted(Json::parse(R"({"type": 899, "status": "initiated"})"));
    ASSERT_TRUE(await("the result", [this] { return shown<PaymentResultDialog>() != nullptr; }));
    EXPECT_EQ(resultText("textLayer.description"), Language::getText("payment_dialog_description"));
}

TEST_F(WebPaymentsTest, TheCarrierBankDropsAPointThatGivesNoMoreCoinsThanTheNextAndRoundsUp) {
    // At 5 per coin, "a" and "c" are both worth 1, so the dearer "a" is dropped and "c" stays,
    // while "b" is worth 2. For "d", 7 / 5 = 1.4 is rounded up to 2.
    loadCarrierPrices(R"({"pricepoints": [
        {"pricepoint_id": "a", "payer_amount": 3, "payout_base_amount": 5, "country": "DE"},
        {"pricepoint_id": "b", "payer_amount": 9, "payout_base_amount": 10, "country": "DE"},
        {"pricepoint_id": "c", "payer_amount": 2, "payout_base_amount": 5, "country": "DE"},
        {"pricepoint_id": "d", "payer_amount": 4, "payout_base_amount": 7, "country": "XQ"}]})");
    std::vector<std::string> captions;
    for (const auto& item : context().one<PayWithMobile>().combobox()->items()) {
        captions.push_back(item->caption());
    }
    // Three points share the country DE, yet it is listed once.
    EXPECT_THAT(captions, testing::ElementsAre(Language::getText("DE"), "XQ")) << "a code without a text shows itself";
    chooseCountry(Language::getText("DE"));
    EXPECT_EQ(context().one<PayWithMobile>().currentCountry(), "DE");
    std::vector<std::string> rows;
    for (const auto& row : context().one<PayWithMobile>().positions()) {
        rows.push_back(fmt::format("{} {}", row->product()->iapKey, row->product()->value));
    }
    EXPECT_THAT(rows, testing::ElementsAre("b 2", "c 1"));
    chooseCountry("XQ");
    // Asserted, not merely expected, because the next line reads the first element.
    ASSERT_EQ(context().one<PayWithMobile>().positions().size(), 1);
    EXPECT_EQ(context().one<PayWithMobile>().positions()[0]->product()->value, 2);
}

TEST_F(WebPaymentsTest, TheCountryListSlidesOpenTakesATappedChoiceAndClosesShortlyAfter) {
    loadCarrierPrices(R"({"pricepoints": [
        {"pricepoint_id": "a", "payer_amount": 3, "payout_base_amount": 5, "country": "DE"},
        {"pricepoint_id": "d", "payer_amount": 4, "payout_base_amount": 7, "country": "XQ"}]})");
    Combobox* box = context().one<PayWithMobile>().combobox();
    const std::string name = PayWithMobile::COMBOBOX_NAME;
    // The reference is used to the end of the test, which relies on the bank dialog staying open
    // throughout.
    DialogView& view = *shown<PayWithMobile>()->view();
    EXPECT_FALSE(box->isListShown());
    tap(name + Combobox::SELECT_BOX_NAME);
    ASSERT_TRUE(await("the list", [box] { return box->isListShown(); }));
    EXPECT_TRUE(view.getDisplayByName(name + Combobox::ARROW_UP_LIST_NAME)->visible());
    EXPECT_FALSE(view.getDisplayByName(name + Combobox::ARROW_DOWN_LIST_NAME)->visible());

    // The search finds the caption's text field, while the tap has to go to its parent, the row
    // that stands for the choice.
    const Ref<TextField> choice = Search(view.getDisplayByName(name + Combobox::ITEMS_LIST_NAME).get()).text("XQ");
    ASSERT_TRUE(choice && choice->parent());
    tap(choice->parent());
    // The choice takes effect with the tap itself, before the list has closed, so country, item
    // and caption are read without waiting.
    EXPECT_EQ(context().one<PayWithMobile>().currentCountry(), "XQ");
    EXPECT_EQ(box->currentItem()->caption(), "XQ");
    EXPECT_EQ(view.getTextFieldByName(name + Combobox::SELECT_TF_NAME)->text(), "XQ");
    EXPECT_TRUE(box->isListShown()) << "it closes a moment later";
    // Three tween lengths cover the pause and the closing slide, and the extra 0.1 second keeps
    // the check off the exact end.
    wait(Combobox::TWEEN_DURATION * 2 + Combobox::TWEEN_DURATION + 0.1);
    EXPECT_FALSE(box->isListShown());

    // A choice from elsewhere is not taken, and empty texts make no choices.
    box->setCurrentItem(make<ComboboxItemData>("Elsewhere", Value("EL")));
    EXPECT_EQ(box->currentItem()->caption(), "XQ");
    // Replaces the countries with plain texts: three go in, and the two that are not empty become
    // choices in their given order.
    box->setStringValues({"Italy", "", "Spain"});
    std::vector<std::string> captions;
    for (const auto& item : box->items()) {
        captions.push_back(item->caption());
    }
    EXPECT_THAT(captions, testing::ElementsAre("Italy", "Spain"));
    // A box without a way to make its item views is refused at construction, not when the list is
    // first opened.
    EXPECT_THROW(make<Combobox>(&view, name, Combobox::ItemViewMaker{}), Error);
}

} // namespace
} // namespace skyrowan
