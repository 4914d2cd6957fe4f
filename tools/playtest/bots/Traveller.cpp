#include "playtest/bots/Traveller.h"

#include "engine/core/Faults.h"
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/map/MapStateView.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/MapRecords.h"
#include "game/realms/panels/ExtraEpisodesPanel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/NodeData.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateView.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMobile.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/tutorial/TutorialAdapter.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/JigsawHands.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Search.h"

namespace skyrowan {
namespace {

/// How long the map is given to walk and to open its dialogs by itself.
constexpr double MAP_PATIENCE = 8;
constexpr double READING_TIME = 1.5;
constexpr Milliseconds LIVES_BREAK = 3 * 3600 * 1000;
/// Actions after which a level that is still not won counts as a stall.
constexpr int MOST_ACTIONS_FOR_A_LEVEL = 400;

/// The main map's buttons into the realms, one for each kind but the story.
constexpr std::string_view REALM_BUTTONS[] = {"ExtraEpisodesPanel", "ExtraServerEpisodePanel",
                                              "AdditionalServerEpisodePanel", "BackgroundServerEpisodePanel",
                                              "SingleTimerEpisodePanel"};
constexpr std::string_view PLAY_ON_PRICE = "interactiveLayer.buttonMain.countCoinsBuyMoves";
constexpr std::string_view TO_GO_ON[] = {"buttonNext", "buttonOK", "buttonMain", "buttonClose"};
// A passed quest shows only the button that collects its prize.
constexpr std::string_view TO_DECLINE[] = {"buttonOK", "buttonClose", "buttonMain", "getBtn"};

bool isCalm() {
    return MobileRoot::isReady() && !context().get<Dialogs>().isLocked() && !context().get<Dialogs>().currentDialog() &&
           !EpisodeComix::isOnScene();
}

double coins() {
    return Main::userModel()->balance();
}

/// What five lives cost in coins.
int priceOfLives() {
    return context().get<Shop>().getItemPrice(ShopMobile::ITEM_LIFE);
}

/// Any other dialog may be an offer, whose main button would cost something.
bool leadsToALevel(std::string_view dialogName) {
    return dialogName.starts_with("LevelStart") || dialogName.starts_with("LevelComplete") ||
           dialogName.starts_with("NodeDialog") || dialogName == "LevelFailedMobile";
}

/// A realm's own invites, announcements, wins and rewards: their main button takes the player into it or through it.
bool leadsThroughARealm(std::string_view dialogName) {
    return dialogName.find("Episode") != std::string_view::npos || dialogName.starts_with("AES") ||
           dialogName.starts_with("BEES") || dialogName.starts_with("LevelReward");
}

} // namespace

Traveller::Traveller(Driver& game, Options options, Observer observer)
    : _game(game), _options(std::move(options)), _observer(std::move(observer)), _guide(game, _options.skipsTutorial),
      _friends(game) {
    if (_options.takesOffers) {
        BoosterOfferPanel::isSwitchedOn = true;
    }
}

bool Traveller::travelTo(int levelId) {
    _realm.clear();
    return travel([this, levelId] { return hasArrivedAt(levelId); }, "");
}

bool Traveller::travelToStartOf(int levelId) {
    _realm.clear();
    return travel([this, levelId] { return _startedLevel == levelId; }, "");
}

bool Traveller::travelThrough(const std::string& realm) {
    _realm = realm;
    _isRealmWon = false;
    return travel([this] { return hasComeBackFromRealm(); }, realm);
}

bool Traveller::travel(const std::function<bool()>& hasArrived, const std::string& destination) {
    if (!_game.await("the first screen",
                     [] { return MobileRoot::isReady() && !context().get<Dialogs>().isLocked(); })) {
        return false;
    }
    // The map that it starts on is given its time to open its dialogs, as after any action.
    _lastAction = _game.gameSeconds();
    int actions = 0;
    for (int reached = lastWonLevel(); !hasArrived(); _game.step()) {
        if (act()) {
            _lastAction = _game.gameSeconds();
            actions = std::exchange(reached, lastWonLevel()) == lastWonLevel() ? actions + 1 : 0;
        }
        if (actions > MOST_ACTIONS_FOR_A_LEVEL || _game.gameSeconds() - _lastAction > Driver::STALL_SECONDS) {
            shoot(fmt::format("{}stall", destination));
            const DialogMobile* dialog = context().get<Dialogs>().currentDialog();
            Faults::report(Fault::Kind::Stall,
                           fmt::format("no way to level {} of {} on the screen {}, dialog: {}", reached + 1,
                                       playedRealm(), MobileRoot::currentStateID(), dialog ? dialog->name() : "none"));
            return false;
        }
    }
    shoot(fmt::format("{}arrival", destination));
    return true;
}

std::string Traveller::playedRealm() const {
    return _realm.empty() ? Realms::REGULAR : _realm;
}

int Traveller::lastWonLevel() const {
    return LevelWinHelper::getLastWinLevelId(playedRealm());
}

bool Traveller::hasComeBackFromRealm() const {
    if (!_isRealmWon || MobileRoot::currentStateID() != Realms::REGULAR) {
        return false;
    }
    // Back on the main map, the game offers the next level, or the next realm by its invite: a finished story whose
    // stretch of the main map goes on is offered anew.
    const DialogMobile* dialog = Bot::readyDialog();
    return dialog ? dialog->name().starts_with("LevelStart") || dialog->name().ends_with("Invite")
                  : isCalm() && _game.gameSeconds() - _lastAction > MAP_PATIENCE;
}

bool Traveller::leadsOn(std::string_view dialogName) {
    if (_realm.empty()) {
        return leadsToALevel(dialogName);
    }
    // The main map's own start dialog would lead away from the realm, whose levels start from its map, or, for a
    // background realm, from its node's dialog; the story, which has no button, is offered after a level of the main
    // map.
    if (dialogName.starts_with("LevelStart") && MobileRoot::currentStateID() == Realms::REGULAR) {
        return !_isRealmWon && Realms::isStoryEpisode(_realm);
    }
    return _isRealmWon ? dialogName.starts_with("ExtraEpisodeReward")
                       : leadsToALevel(dialogName) || leadsThroughARealm(dialogName);
}

bool Traveller::hasArrivedAt(int levelId) const {
    if (lastWonLevel() < levelId) {
        return false;
    }
    // A node of several levels goes from the win of one straight into the next of the node, past the destination.
    // A win that opens the start of the next node's level over the level screen is no arrival: it leads to the map.
    if (MobileRoot::isInGameState()) {
        const auto& level = context().flags().currentLevel;
        if (!level || !Realms::isRegular(context().flags().effectiveRealm()) || level->idLevel() <= levelId) {
            return false;
        }
        const auto node = MapRecords::getNodeDataByLevelId(levelId);
        return node && std::ranges::find(node->levels, level->idLevel()) != node->levels.end();
    }
    const DialogMobile* dialog = Bot::readyDialog();
    return dialog ? dialog->name().starts_with("LevelStart")
                  : isCalm() && _game.gameSeconds() - _lastAction > MAP_PATIENCE;
}

bool Traveller::act() {
    if (EpisodeComix::isOnScene()) {
        _game.wait(READING_TIME);
        // Each comic follows its own level, so that each gets its picture.
        shoot(lastWonLevel() > 0 ? fmt::format("comicAfter{}", lastWonLevel()) : "comic");
        _game.await("the comic's end", [] { return !EpisodeComix::isOnScene(); });
        return true;
    }
    if (TutorialGuide::isStepShown()) {
        shoot(fmt::format("step{}", context().one<TutorialMobile>().currentStepId()));
    }
    if (_guide.act()) {
        return true;
    }
    if (TutorialGuide::isStepShown()) {
        return false;
    }
    if (DialogMobile* dialog = Bot::readyDialog()) {
        answer(*dialog);
        return true;
    }
    if (!isCalm()) {
        return false;
    }
    return MobileRoot::isInGameState() ? playLevel() : leaveMap();
}

bool Traveller::playLevel() {
    // A jigsaw has no field of chips: its screen is where it is played.
    if (_isLevelOver || (!context().level().field && !JigsawHands::screen()) || GameTasksMobile::isGameEnded()) {
        return false;
    }
    if (_options.spends && offerABooster()) {
        return true;
    }
    const int levelId = context().flags().currentLevel->idLevel();
    // The last level's win takes the player out of the realm before its result is told; a background realm plays on
    // the main map.
    _levelRealm = context().flags().effectiveRealm();
    _playedOptional = context().flags().isOptionalLevel;
    Bot bot(_game, Bot::Style::Goal, _options.seed + _attempts++, _options.skipsTutorial);
    // A spender uses up its boosters, which its offer then sells.
    bot.setUsesBoosters(_options.spends);
    bot.setTakesOffers(_options.takesOffers);
    _game.wait(READING_TIME);
    shoot(fmt::format("level{}", levelId));
    Bot::Outcome outcome = bot.playLevel();
    // A spender buys one play-on an attempt, when the moves or a kettle's time run out, and plays on.
    if (outcome == Bot::Outcome::Lost && _options.spends && buyPlayOn()) {
        outcome = bot.playLevel();
    }
    _boosterOffersTaken += bot.offersTaken();
    if (!_realm.empty() && _levelRealm == _realm && outcome == Bot::Outcome::Won &&
        levelId >= LevelHelper::getLastLevelId(_realm)) {
        _isRealmWon = true;
    }
    _observer(levelId, outcome);
    _isLevelOver = true;
    return true;
}

void Traveller::answer(DialogMobile& shown) {
    const Ref<DialogMobile> dialog = &shown;
    const std::string name = dialog->name();
    _game.wait(READING_TIME);
    if (Bot::readyDialog() != dialog) {
        return;
    }
    shoot(name);
    if (_options.socialises && socialiseIn(*dialog)) {
        return;
    }
    if (_options.takesOffers && takeOfferIn(*dialog)) {
        return;
    }
    if (_options.spends && spendIn(*dialog)) {
        return;
    }
    // A free chest is opened, as a player would; one that waits is closed.
    if (name == "TimeBonusMobile" && tapIfReachable("getButton", dialog->view())) {
        return;
    }
    // A node's dialog also starts the node's next level.
    if (name.starts_with("LevelStart") || name.find("NodeDialog") != std::string::npos || name == "LevelFailedMobile") {
        _isLevelOver = false;
        waitForLives();
        if (name != "LevelFailedMobile") {
            _startedLevel = lastWonLevel() + 1;
            if (_startObserver) {
                _startObserver(_startedLevel);
            }
        }
    }
    using Buttons = std::span<const std::string_view>;
    for (const std::string_view button : leadsOn(name) ? Buttons(TO_GO_ON) : Buttons(TO_DECLINE)) {
        if (tapIfReachable(button, dialog->view())) {
            return;
        }
    }
    // A banner has no button, and goes at a touch.
    tapIfReachable("DialogView", dialog->view());
}

bool Traveller::spendIn(DialogMobile& dialog) {
    const std::string name = dialog.name();
    if (name == "DailyBonusMobile") {
        return spinTheWheel(dialog);
    }
    if (name == "NoLivesMobile") {
        return coins() >= priceOfLives() && tapIfReachable("buttonBuy", dialog.view());
    }
    if (name == "BoosterOfferMobile") {
        // The price's button, or the special offer's in its place.
        return std::exchange(_wantsBooster, false) &&
               (tapIfReachable("buttonMainTwo", dialog.view()) || tapIfReachable("buttonMain", dialog.view()));
    }
    // The start dialog that opens by itself covers the wheel's button: a spender closes it once and goes to the wheel.
    MapStateView* map = MapStateView::shown();
    const DialogView* wheelButton = map ? map->panels()->getPanelView("DailyBonusPanel") : nullptr;
    if (!name.starts_with("LevelStart") || !wheelButton || wheelButton->objectId() == _wheelButton) {
        return false;
    }
    _wheelButton = wheelButton->objectId();
    return tapIfReachable("buttonClose", dialog.view());
}

bool Traveller::buyPlayOn() {
    const Ref<DialogMobile> offer = Bot::readyDialog();
    if (!is<LevelFailedIngameMobile>(offer.get())) {
        return false;
    }
    // A quit or a field without matches sells nothing: its main button shows no price then.
    const auto* price = as<TextField>(Search(offer->view().get()).named(PLAY_ON_PRICE).get());
    if (!price || coins() < parseNumber(price->text()) ||
        !tapIfReachable(PlayOnDialog::MAIN_BUTTON_NAME, offer->view())) {
        return false;
    }
    _game.await("the play-on", [&offer] {
        return offer->isReady() || (!context().get<Dialogs>().currentDialog() && !context().get<Dialogs>().isLocked() &&
                                    TurnState::ofLevel().state() == GameStates::READY_FOR_TURN);
    });
    if (offer->isReady()) {
        Faults::report(Fault::Kind::Stall,
                       fmt::format("a play-on for {} coins was bought and the level did not go on", price->text()));
        return false;
    }
    return true;
}

bool Traveller::takeOfferIn(DialogMobile& dialog) {
    const std::string name = dialog.name();
    // The start dialog that opens by itself covers the map's offer button: it is closed once a level for it.
    if (name.starts_with("LevelStart") && _offerPanelLevel != lastWonLevel() && offerPanelButton()) {
        return tapIfReachable("buttonClose", dialog.view());
    }
    // The store takes no money, and a purchase closes the dialog; a banner's picture opens its link, which the
    // headless host only notes, and closes it. A dialog that stays after its touch is declined.
    const bool isOffer = name == "OfferWindowMobile" || name == "OfferWithBoosters";
    const bool isBanner = name == "PromotionDialog" || name == "NewAdventureMobile";
    if (!isOffer && !isBanner) {
        return false;
    }
    std::uint64_t& lastTouched = isOffer ? _boughtIn : _bannerSeen;
    if (std::exchange(lastTouched, dialog.objectId()) == dialog.objectId() ||
        !tapIfReachable(isOffer ? "buttonMain" : "adHolder", dialog.view())) {
        return false;
    }
    ++(isOffer ? _offersBought : _bannersSeen);
    return true;
}

bool Traveller::socialiseIn(DialogMobile& dialog) {
    if (_friends.answerIn(dialog) || _friends.sendLivesIn(dialog)) {
        return true;
    }
    // The start dialog that opens by itself covers the messages button: it is closed once a level for it.
    return dialog.name().starts_with("LevelStart") && _socialLevel != lastWonLevel() &&
           FriendsVisit::messagesButton() && tapIfReachable("buttonClose", dialog.view());
}

DisplayObject* Traveller::offerPanelButton() const {
    MapStateView* map = MapStateView::shown();
    DisplayObject* panel = map ? map->panels()->getPanelView(OfferPanel::NAME) : nullptr;
    return panel ? Search(panel).topmost<Button>().get() : nullptr;
}

bool Traveller::tapOfferPanel() {
    if (!_options.takesOffers || _offerPanelLevel == lastWonLevel()) {
        return false;
    }
    if (!tapIfReachable(offerPanelButton())) {
        return false;
    }
    _offerPanelLevel = lastWonLevel();
    ++_offerPanelTaps;
    return true;
}

bool Traveller::spinTheWheel(DialogMobile& dialog) {
    const auto& wheel = static_cast<DailyBonusMobile&>(dialog);
    if (wheel.state() == DailyBonusMobile::STATE_STOPPED) {
        return tapIfReachable("buttonGet", wheel.view()) || tapIfReachable("buttonMain", wheel.view());
    }
    if (wheel.state() != DailyBonusMobile::STATE_READY) {
        return false;
    }
    if (tapIfReachable("buttonMain", wheel.view())) {
        return true;
    }
    // One spin for coins each time the wheel opens, if the coins are there: else the buy button opens the bank.
    if (_paidWheel == wheel.objectId() || context().one<DailyBonusHelper>().getSoftPrice() > coins() ||
        !tapIfReachable("buttonBuy", wheel.view())) {
        return false;
    }
    _paidWheel = wheel.objectId();
    return true;
}

bool Traveller::offerABooster() {
    // The level's tutorial comes first, and a slot takes touches once the field is ready for a turn; a jigsaw has
    // neither field nor slots.
    const int levelId = context().flags().currentLevel->id();
    if (!context().level().field || std::exchange(_offeringAttempt, _attempts) == _attempts ||
        context().one<TutorialMobile>().hasStepsOnLevel(levelId) ||
        !_game.await("the first turn", [] { return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN; })) {
        return false;
    }
    for (const Ref<BoosterMobile>& booster : BoosterRegistry::getEnabledBoosters(levelId, false)) {
        const Ref<ShopItem> pack = context().get<Shop>().getItemById(booster->id(), true);
        if (booster->count() > 0 || !pack || coins() < pack->cost()) {
            continue;
        }
        // A slot without a booster offers it for sale.
        if (tapIfReachable(context().one<TutorialAdapter>().getBoosterSlot(booster->id(), true))) {
            _wantsBooster = true;
            return true;
        }
    }
    return false;
}

bool Traveller::leaveMap() {
    _isLevelOver = false;
    if (_game.gameSeconds() - _lastAction < MAP_PATIENCE) {
        return false;
    }
    shoot(fmt::format("map{}", lastWonLevel()));
    const StatePanels* panels = _game.find<StateView>()->panels();
    // The wheel's button shows while a free spin is left, after which the wheel sells more: a spender goes to it
    // for a spin it can pay, and not round and round to a wheel whose spin it cannot.
    const DailyBonusHelper& wheel = context().one<DailyBonusHelper>();
    const bool canSpin = wheel.freeSpins() > 0 || wheel.getSoftPrice() <= coins();
    if (_options.spends && canSpin && tapIfReachable(panels->getPanelView("DailyBonusPanel"))) {
        return true;
    }
    if (tapOfferPanel()) {
        return true;
    }
    if (_options.socialises && _friendsLevel != lastWonLevel() && _friends.acceptFriendships()) {
        _friendsLevel = lastWonLevel();
        return true;
    }
    if (_options.socialises && _socialLevel != lastWonLevel() && _friends.openMessages()) {
        _socialLevel = lastWonLevel();
        return true;
    }
    waitForLives();
    if (!_realm.empty() && MobileRoot::currentStateID() == Realms::REGULAR) {
        if (_isRealmWon || !Realms::isStoryEpisode(_realm)) {
            return !_isRealmWon && tapIfReachable(realmButton());
        }
    }
    return tapIfReachable("button", panels->getPanelView("NodeInfoLabelPanel"));
}

DisplayObject* Traveller::realmButton() {
    StateView* screen = _game.find<StateView>();
    const StatePanels* panels = screen ? screen->panels() : nullptr;
    for (const std::string_view name : panels ? REALM_BUTTONS : std::span<const std::string_view>{}) {
        const auto* button = as<ExtraEpisodesPanel>(panels->getPanelController(name));
        if (button && button->targetRealm() == _realm) {
            return panels->getPanelView(name);
        }
    }
    return nullptr;
}

void Traveller::waitForLives() {
    // A spender buys lives when the game asks.
    if (Main::userModel()->lives() > 0 || (_options.spends && coins() >= priceOfLives())) {
        return;
    }
    _game.minimise();
    _game.host().skipTime(LIVES_BREAK);
    _game.restore();
    _game.wait(READING_TIME);
}

bool Traveller::tapIfReachable(std::string_view path, DisplayObject* within) {
    return tapIfReachable(within ? Search(within).named(path).get() : nullptr);
}

bool Traveller::tapIfReachable(DisplayObject* object) {
    const std::optional<Point> point = object ? Search::touchPoint(*object) : std::nullopt;
    if (point) {
        _game.tap(*point);
    }
    return point.has_value();
}

void Traveller::shoot(const std::string& name) {
    if (!_options.shotsFolder.empty() && _shots.insert(name).second) {
        std::filesystem::create_directories(_options.shotsFolder);
        _game.savePicture(_options.shotsFolder / fmt::format("{:03}-{}.png", _shots.size(), name));
    }
}

} // namespace skyrowan
