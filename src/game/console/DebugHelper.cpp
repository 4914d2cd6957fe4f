/*
 * Turns the "debug" section of the project configuration into switches and carries out what the
 * developer tools ask for: instant wins, made-up store, friend and payment data, unlocked helpers,
 * pictures loaded by address and stopwatches. applyConfig is the way in at start-up; the other
 * functions can be called one by one later. Flags shared with other code sit in switches(), while
 * the instant win and the stopwatches are kept in the game's context. Test friends go both to the
 * social connector and to the list of FriendsModelData.
 */
#include "game/console/DebugHelper.h"

#include "engine/assets/Picture.h"
#include "engine/display/Display.h"
#include "engine/display/StatsDisplay.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/render/Texture.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/console/levels/LevelLoaderLocal.h"
#include "game/console/levels/RunLevelFromEditor.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/player/save/GameSave.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/HttpQuery.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/social/FriendModel.h"
#include "game/social/FriendsModelData.h"
#include "game/social/NotificationContract.h"

#include <charconv>

namespace skyrowan {
namespace {

constexpr Milliseconds INSTANT_WIN_DELAY = 2000;
constexpr const char* TRAFFIC_SOURCE_KEY = "its";

/// What runs the levels that the editor sends, made when the first one comes.
struct EditorBridge {
    // Kept in the context so that later requests reuse the same bridge.
    Ref<RunLevelFromEditor> bridge;
};

} // namespace

DebugHelper::Own& DebugHelper::own() {
    return context().one<Own>();
}

bool DebugHelper::isInstantLevelComplete() {
    return own().isInstantLevelComplete;
}

void DebugHelper::applyConfig(const Value& projectConfig) {
    const Value debug = projectConfig["debug"];
    // A section that is present but empty is enough to switch debugging on. The two |= lines can
    // only turn a flag on; one that was set earlier stays set when the configuration lacks it.
    switches().isDebugEnabled |= !debug.isNull();
    switches().isEditorCMD |= debug["editorCMD"].toNumber() == 1;
    // The trigger may be set before the console starts further down, because its listener looks
    // for the console at each touch.
    if (debug["fps"]) {
        ConsoleWrapper::setConsoleTrigger(DisplayManager::showStats());
    }
    // Unlike the flags above, these two are assigned, so a configuration without them turns them
    // off.
    switches().isUseSeparatedGUIConfig = debug["separateGUI"].toBool();
    switches().isUseSeparatedLayoutConfig = debug["separateLayout"].toBool();
    // Set ahead of the console, because initConsole makes a ConsoleHelper, whose constructor
    // depends on this mode. A missing entry leaves the mode as it was.
    if (debug["integrationMode"].toBool()) {
        setIntegrationMode(true);
    }
    if (debug["unsignedHTTP"]) {
        HttpQuery::setUnsignedHTTP(true);
    }
    if (debug["console"]) {
        ConsoleWrapper::initConsole(Main::m_stage());
    }
    // A developer's package may keep the local test on, which start-up clears: a Ctrl-tap on a played level of the
    // map then plays the newest level file of the folder that the start parameter "localFiles" names.
    if (debug["localTest"]) {
        Frame::setLocalTest(true);
    }
    // Comes after the switches, since it reads isEditorCMD to decide whether to lend the editor's
    // levels.
    lendLevelSources();
}

void DebugHelper::lendLevelSources() {
    // The picker is set whatever the configuration says; each request makes a new loader.
    MapState::setLocalLevelPicker(
        [](Callback<const Value&> runLevel) { make<LevelLoaderLocal>()->loadLevel(std::move(runLevel)); });
    // The editor's source is lent only in editor mode and while no RunLevelFromEditor exists yet.
    // The bridge itself is made at the first request, and each request then hands it its own
    // callback.
    if (switches().isEditorCMD && !RunLevelFromEditor::isCreated()) {
        MapState::setEditorBridge([](Callback<const Value&> runLevel) {
            Ref<RunLevelFromEditor>& bridge = context().one<EditorBridge>().bridge;
            if (!bridge) {
                bridge = make<RunLevelFromEditor>();
            }
            bridge->init(std::move(runLevel));
        });
    }
}

void DebugHelper::setInstantLevelComplete(bool on) {
    // The flag is stored first because watchForLevels reads it to choose between listening and not
    // listening.
    own().isInstantLevelComplete = on;
    watchForLevels();
}

// Called by the setter and again by the timer after each instant win. It reads the flag anew, so a
// switch-off during the delay keeps the listening from starting again.
void DebugHelper::watchForLevels() {
    if (own().isInstantLevelComplete) {
        context().bus().addEventListener(GameEvents::GAME_INITIALIZED, callback(&onLevelInitialized));
    } else {
        context().bus().removeEventListener(GameEvents::GAME_INITIALIZED, callback(&onLevelInitialized));
    }
}

void DebugHelper::onLevelInitialized() {
    // Listening stops for the length of the delay, so a further GAME_INITIALIZED in that time
    // schedules no second win. The second timer takes it up again for the next level.
    context().bus().removeEventListener(GameEvents::GAME_INITIALIZED, callback(&onLevelInitialized));
    Timer::after(INSTANT_WIN_DELAY, callback([] { GameTasksMobile::debugEndGame(); }));
    Timer::after(INSTANT_WIN_DELAY, callback(&watchForLevels));
}

std::optional<std::string> DebugHelper::installTrafficSource() {
    return LocalStorage::getString(TRAFFIC_SOURCE_KEY, LocalStorage::APPLICATION_LOCAL_STORAGE);
}

void DebugHelper::setInstallTrafficSource(const std::string& source) {
    Log::log("Set debug install Traffic Source", source);
    // A null saved under the key is what "none" means in the storage; any other text is saved as
    // it stands.
    LocalStorage::saveObject(TRAFFIC_SOURCE_KEY, source == "none" ? Value(nullptr) : Value(source),
                             LocalStorage::APPLICATION_LOCAL_STORAGE);
}

} // namespace skyrowan

namespace skyrowan {
namespace {

// The price is a text, shown as it is and also read as a number by costOf. Its form therefore
// decides the cost of the finished good.
struct TestGood {
    const char* iapKey;
    double value;
    const char* iapPrice;
    const char* iapType;
    double discount;
    unsigned productMarker;
    double bonusValue;
};

// The order matters: createBankGoods picks the good with boosters by its place from the end, so a
// good added at the end moves the boosters to another one.
constexpr TestGood TEST_GOODS[] = {
    {"com.lumenfold.skyrowanfr.coin1", 28, "$2.99", "bank", 0, 0, 0},
    {"com.lumenfold.skyrowanfr.coin2", 50, "$4.99", "bank", 0, 0, 0},
    {"com.lumenfold.skyrowanfr.coin3", 100, "$9.99", "bank", 0, 2, 0},
    {"com.lumenfold.skyrowanfr.coin4", 200, "$19.99", "bank", 10, 0, 0},
    {"com.lumenfold.skyrowanfr.coin5", 500, "$49.99", "bank", 20, 0, 0},
    {"com.lumenfold.skyrowanfr.coin6", 1000, "$99.99", "bank", 30, 1, 0},
    {"com.free.ad1", 1, "0", "bank", 0, 0, 0},
    {"com.lumenfold.skyrowanfr.adsoff", 0, "$1.99", "noads", 0, 0, 0},
    {"com.lumenfold.skyrowanfr.offer", 50, "$2.99", "offer", 40, 0, 0},
    {"com.lumenfold.skyrowanfr.offertwo", 80, "$5.99", "offer", 40, 0, 0},
    {"com.lumenfold.skyrowanfr.offerthree", 120, "$8.99", "offer", 40, 0, 0},
    {"com.lumenfold.skyrowanfr.offerfour", 800, "$59.99", "offer", 45, 0, 0},
    {"com.lumenfold.skyrowanfr.five", 20, "$1.99", "offer", 30, 0, 0},
    {"11", 800, "5.99", "offer", 45, 0, 360},
};
/// The second-to-last good comes with boosters.
constexpr int BONUS_BOOSTER_IDS[] = {122, 120, 1};

struct TestExchange {
    const char* key;
    double price;
    double sc;
    double scBonus;
    double marker;
};

constexpr TestExchange TEST_EXCHANGES[] = {
    {"0", 1000, 200, 100, 2},
    {"1", 100, 200, 10, 1},
    {"2", 10, 20, 0, 0},
};

constexpr double CHEAT_SCORES = 333333;
constexpr int CHEAT_STARS = 3;

/// A price text read as a plain number; 0 for any other.
double costOf(std::string_view price) {
    double cost = 0;
    const auto [end, failure] = std::from_chars(price.data(), price.data() + price.size(), cost);
    // The whole text must be used up. "5.99" gives 5.99, while "$2.99" fails at its first
    // character and gives 0.
    return failure == std::errc() && end == price.data() + price.size() ? cost : 0;
}

Value listOf(ValueList items) {
    const Value list = Value::list();
    // The items are moved in as a whole, so the caller's list is given up.
    list.editItems() = std::move(items);
    return list;
}

Value bankGood(const TestGood& good, bool withBoosters) {
    // Stays empty for a good without boosters, and the good then carries an empty "bonusBoosters"
    // list rather than none.
    ValueList boosters;
    if (withBoosters) {
        for (const int id : BONUS_BOOSTER_IDS) {
            boosters.push_back(Value::map({{"id", id}, {"value", 1}}));
        }
    }
    // A cost of 0 does not mean a free good: "$2.99" also gives cost 0, but isFree is true only
    // for the exact price text "0".
    return Value::map({
        {"iapKey", good.iapKey},
        {"value", good.value},
        {"iapPrice", good.iapPrice},
        {"iapType", good.iapType},
        {"discount", good.discount},
        {"productMarker", good.productMarker},
        {"bonusValue", good.bonusValue},
        {"iapDescription", ""},
        {"iapTitle", fmt::format("{}", good.value)},
        {"cost", costOf(good.iapPrice)},
        {"isFree", std::string_view(good.iapPrice) == "0"},
        {"bonusBoosters", listOf(std::move(boosters))},
    });
}

} // namespace

void DebugHelper::createBankGoods() {
    ValueList goods;
    // With fourteen goods this is index 12, the thirteenth. The table needs at least two goods, or
    // the unsigned subtraction wraps round.
    const std::size_t withBoosters = std::size(TEST_GOODS) - 2;
    for (std::size_t i = 0; i < std::size(TEST_GOODS); ++i) {
        goods.push_back(bankGood(TEST_GOODS[i], i == withBoosters));
    }
    // The whole list is replaced, so repeated calls do not pile goods up.
    switches().marketGoods = listOf(std::move(goods));
}

Value DebugHelper::exchangeHCItems() {
    Value offers = Value::map({});
    // The result is a map by offer key, not a list, so the keys in the table have to differ. Key
    // "0" gives price 1000, sc 200 and scBonus 100.
    for (const TestExchange& offer : TEST_EXCHANGES) {
        offers.set(offer.key, Value::map({{"price", offer.price},
                                          {"discount", 0},
                                          {"sc", offer.sc},
                                          {"scBonus", offer.scBonus},
                                          {"marker", offer.marker}}));
    }
    return offers;
}

History DebugHelper::cheatLevels(int toLevel) {
    LevelHistory::Entries entries;
    for (int level = 1; level <= toLevel; ++level) {
        // The last level gets an entry without scores or stars, as the one still to be played. For
        // 5, levels 1 to 4 get 333333 scores and 3 stars each, and level 5 is open; for 0 or less
        // there are no entries.
        entries.push_back(level < toLevel ? HistoryItemContract::of(level, CHEAT_SCORES, CHEAT_STARS)
                                          : HistoryItemContract::of(level));
    }
    return makeHistory(std::move(entries));
}

// Walks the history of the save, asks the upgrade configuration which helper each won level
// unlocks, and adds those that are not yet owned. Without a save or its game nothing is changed.
void DebugHelper::debugCheckGameHelpersUnlock() {
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    if (!save || !save->game) {
        return;
    }
    // A reference into the save, so the helpers added below change the contract that is handed
    // back at the end.
    GameHelperList& owned = save->game->meta;
    const GameHelpersUpgradeConfigWrapper& upgrades = context().one<GameHelpersUpgradeConfigWrapper>();
    const GameHelpersManager& helpers = context().one<GameHelpersManager>();
    for (const Ref<HistoryItemContract>& entry : *save->history()) {
        // A level without a star counts as not won and unlocks nothing.
        if (!entry || entry->stars() < 1) {
            continue;
        }
        const Ref<GameHelperUpgradesConfig> helper = upgrades.getHelperToUnlockAfterLevelWin(entry->level());
        if (!helper) {
            continue;
        }
        // The configuration names helpers by extended id, while the owned ones are compared by
        // plain id, so the id is converted before the check.
        const int id = GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(helper->helperExtendedId);
        const auto isOwned = [id](const Ref<GameHelperData>& helper) { return helper && helper->id == id; };
        // Both the manager and the save are asked. The save's list already holds what this loop
        // has added, so two levels that lead to the same id add one helper.
        if (helpers.getHelperById(id) || std::ranges::any_of(*owned, isOwned)) {
            continue;
        }
        owned->push_back(helpers.generateHelperData(id, 0, 1));
    }
    context().get<GameSave>().updateStartGameContract(save.get());
}

void DebugHelper::resetLocalProgressExtraEpisode(const std::string& realm) {
    context().get<EpisodeRecords>().resetExtraEpisodeProgress(realm);
}

void DebugHelper::lostContextEmulation() {
    if (Display* display = DisplayManager::displayFramework()) {
        display->loseContext();
    }
}

void DebugHelper::stopwatchStart(const std::string& key) {
    // Starting again under the same key overwrites the earlier start.
    own().stopwatch[key] = static_cast<double>(SystemTime::runningTime());
}

double DebugHelper::stopwatchFinish(const std::string& key) {
    const auto found = own().stopwatch.find(key);
    // The start is kept, so one stopwatch can be read several times: started at 1000, it gives 250
    // at 1250 and 400 at 1400.
    return found == own().stopwatch.end() ? 0 : static_cast<double>(SystemTime::runningTime()) - found->second;
}

} // namespace skyrowan

namespace skyrowan {
namespace {

constexpr int FAKE_PROFILES = 40;
// The first 30 of the ids 0 to 39 are friends. It must not exceed FAKE_PROFILES, or friend records
// would be made for ids that have no profile in the connector's lists.
constexpr int FAKE_FRIENDS = 30;
constexpr double DEBUG_FRIEND_SCORES = 100000;
constexpr const char* PLACEHOLDER_IMAGES = "https://skyrowan.example/placeholder/{}/{}";
constexpr const char* PRICE_POINT_ID = "debugPricePoint";

struct PricePoint {
    const char* payer;
    const char* payout;
};

// Ordered by rising payer amount, because a country takes its points from the start of the table.
constexpr PricePoint PRICE_POINTS[] = {
    {"1.49", "1.18"}, {"1.99", "1.58"}, {"2.49", "1.97"},   {"2.99", "2.37"},   {"3.99", "3.16"},   {"4.99", "3.95"},
    {"7.49", "5.94"}, {"9.99", "7.92"}, {"14.99", "11.88"}, {"19.99", "15.84"}, {"24.99", "19.80"},
};

// The number says how many of the first price points a country gets, and may not exceed the eleven
// in the table. AL gets only 1.49 and US gets them all; together that makes 39 records.
constexpr std::pair<const char*, int> PRICE_POINTS_BY_COUNTRY[] = {
    {"AL", 1}, {"PA", 2}, {"PY", 3}, {"US", 11}, {"WS", 4}, {"YE", 5}, {"ZA", 6}, {"ZW", 7},
};

} // namespace

Ref<FriendModel> DebugHelper::createFriend(const std::string& socialId) {
    if (!switches().isDebugEnabled) {
        return nullptr;
    }
    // The fake user is made from the number read from the id; the full id is then put in its
    // place, so the friend carries exactly the id that was asked for.
    const Ref<UserModel> profile = FriendsModelData::createFakeUser(ConsoleWords::wholeNumberOf(socialId), true);
    profile->ExternalID = socialId;
    if (Social* social = context().get<SocialFront>().connector()) {
        // Nothing here looks for an existing friend of that id, so a second call adds a second
        // profile. Without a connector the record is still made, but its profile joins no list.
        social->friendsAll.push_back(profile);
        social->friends.push_back(profile);
    }
    const Value history = Value::list();
    for (int level = 1; level <= 3; ++level) {
        history.push(Value::map({{"level", level}, {"scores", DEBUG_FRIEND_SCORES}, {"stars", 3}}));
    }
    return make<FriendModel>(profile, Value::map({{"episodes", Value::list()},
                                                  {"levels", Value::list()},
                                                  {"history", history},
                                                  {"petitions", Value::map()},
                                                  {"received", Value::map({{"boosters", Value::list()}})},
                                                  {"sended", Value::map()}}));
}

void DebugHelper::createFakeFriends() {
    Social* social = context().get<SocialFront>().connector();
    if (!social) {
        return;
    }
    // The three lists are emptied first, so a repeated call gives the same numbers of entries
    // again. Whatever friends they held before are lost.
    social->friendsAll.clear();
    social->friends.clear();
    social->friendsAppSids.clear();
    for (int id = 0; id < FAKE_PROFILES; ++id) {
        const Ref<UserModel> profile = FriendsModelData::createFakeUser(id, id < FAKE_FRIENDS);
        social->friendsAll.push_back(profile);
        if (id < FAKE_FRIENDS) {
            social->friends.push_back(profile);
        }
    }
    std::vector<Ref<FriendModel>>& friends = FriendsModelData::list();
    friends.clear();
    // The records are made in a second pass for the friends alone, and the ids of their users are
    // collected with them. Friend 0 is made with 2 as its second number, friend 29 with 31.
    for (int id = 0; id < FAKE_FRIENDS; ++id) {
        const Ref<FriendModel> friendModel = FriendsModelData::createFakeFriend(id, id + 2);
        friends.push_back(friendModel);
        if (friendModel->user) {
            social->friendsAppSids.push_back(friendModel->user->ExternalID);
        }
    }
}

void DebugHelper::createMobilePaymentsInfo() {
    // Only a missing currency is filled in, so one that the profile already has is kept.
    if (const Ref<UserModel>& profile = Frame::userModel(); profile && profile->currency.isNull()) {
        profile->currency = Value::map(
            {{"currency_offset", 100}, {"usd_exchange", 1}, {"usd_exchange_inverse", 1}, {"user_currency", "USD"}});
    }
    Social* social = context().get<SocialFront>().connector();
    // Price points that are already there stay untouched; the currency above is handled first, so
    // this return does not depend on it.
    if (!social || !social->mobilePaymentsInfo.isNull()) {
        return;
    }
    const Value points = Value::list();
    for (const auto& [country, count] : PRICE_POINTS_BY_COUNTRY) {
        for (int n = 0; n < count; ++n) {
            points.push(Value::map({{"country", country},
                                    {"currency", "USD"},
                                    {"payer_amount", PRICE_POINTS[n].payer},
                                    {"payout_base_amount", PRICE_POINTS[n].payout},
                                    {"pricepoint_id", PRICE_POINT_ID}}));
        }
    }
    social->mobilePaymentsInfo = Value::map({{"pricepoints", points}, {"user_currency", "USD"}});
}

// Null records are skipped, so the result may be shorter than the input.
std::vector<Ref<NotificationContract>> DebugHelper::createLocalTestMessages(const ValueList& records) {
    std::vector<Ref<NotificationContract>> messages;
    for (const Value& record : records) {
        if (record.isNull()) {
            continue;
        }
        messages.push_back(make<NotificationContract>(record));
        const std::string sender = record["sid"].toString();
        // A debug friend goes into the list at once, so further messages from the same sender find
        // it. When createFriend gives none, the message is still returned.
        if (!FriendsModelData::getFriendBySid(sender)) {
            if (const Ref<FriendModel> debugFriend = createFriend(sender)) {
                FriendsModelData::list().push_back(debugFriend);
            }
        }
    }
    return messages;
}

// The result comes through the HTTP callback: onComplete is called only once the picture is in
// place. An empty address ends the call without a word, and a failed request is only logged.
void DebugHelper::loadImage(const std::string& url, const std::string& name, Callback<const std::string&> onComplete) {
    if (url.empty()) {
        return;
    }
    try {
        // The name and the callback are captured by value, because the answer can arrive after
        // this function has returned.
        context().host().http().send({.url = url}, callback([name, onComplete](const HttpResponse& response) {
                                         if (!response.ok()) {
                                             Log::error(fmt::format("onError | {}", response.error));
                                             return;
                                         }
                                         Ref<Texture> texture;
                                         try {
                                             // Bytes that cannot be read as a picture throw here;
                                             // the request then ends with no texture and no call
                                             // to onComplete.
                                             texture = Picture::textureFromBytes(FileBytes(response.body));
                                         } catch (const std::exception&) {
                                             return;
                                         }
                                         // The texture is added before the callback runs, so the
                                         // callback can look it up by the name it receives.
                                         DisplayManager::addTexture(name, texture);
                                         if (onComplete) {
                                             onComplete(name);
                                         }
                                     }));
    } catch (const std::exception& error) {
        Log::error(fmt::format("load error | {}", error.what()));
    }
}

std::string DebugHelper::randomImageUrl(int width, int height) {
    // The pattern has two slots, filled with width and then height. fmt::runtime leaves its check
    // to the call, where a pattern that does not fit throws.
    return fmt::format(fmt::runtime(PLACEHOLDER_IMAGES), width, height);
}

void DebugHelper::loadRandomImage(int width, int height, std::string name, Callback<const std::string&> onComplete) {
    if (name.empty()) {
        // The name depends on the size alone: two unnamed pictures of 200 by 100 are both
        // "rand200_100". Give names to tell them apart.
        name = fmt::format("rand{}_{}", width, height);
    }
    loadImage(randomImageUrl(width, height), name, std::move(onComplete));
}

} // namespace skyrowan
