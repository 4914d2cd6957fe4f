#pragma once

#include "playtest/bots/Bot.h"
#include "playtest/bots/FriendsVisit.h"
#include "playtest/bots/TutorialGuide.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace skyrowan {

class DisplayObject;

/// Goes a player's way through comics, dialogs, the map and the levels, by touches alone. It gives a level up when the
/// moves run out, and puts the phone away when the lives do. Unless asked to spend, it never pays.
class Traveller {
public:
    /// Hears of each level as its result shows.
    using Observer = std::function<void(int levelId, Bot::Outcome outcome)>;
    /// Hears of the level that it goes on to as it is about to start it from its start dialog or its node's, once the
    /// lives are waited for.
    using StartObserver = std::function<void(int levelId)>;

    struct Options {
        std::uint32_t seed = 1;
        /// Where to put a picture of each screen and dialog when it is first met; empty for none.
        std::filesystem::path shotsFolder;
        bool skipsTutorial = false;
        /// Spends coins where a player may, while they last: a spin of the wheel once the free one is used, lives when
        /// they are out, at the start of a level a booster of the level that it has none of, and once an attempt the
        /// play-on that the level offers when its moves or a kettle's time run out. It also uses its boosters in the
        /// levels, so that they run out.
        bool spends = false;
        /// Takes the special offers, which it switches on where the shipped game has them off: it buys each offer
        /// that a dialog shows once, taps the map's offer button once a level, taps the booster offer of a level's
        /// last moves, and looks at each banner by touching its picture.
        bool takesOffers = false;
        /// Deals with friends once a level, by touches: logs in to the social network by the map's messages button,
        /// answers every request and takes every gift there, accepts the members who ask to be friends from the
        /// settings' invitation, and sends a life to each friend that the leaderboard beside a start dialog offers
        /// one.
        bool socialises = false;
    };

    Traveller(Driver& game, Options options, Observer observer);

    /// Goes on until that level of the main map is won and the game has nothing more to say about it. False, after
    /// reporting a fault, when it gets stuck.
    bool travelTo(int levelId);
    /// Goes on until it has started that level of the main map from its start dialog or its node's. False, after
    /// reporting a fault, when it gets stuck.
    bool travelToStartOf(int levelId);
    /// From the main map, goes into the realm by its button and through its dialogs, plays its levels until the last
    /// is won, and goes on until it is back on the main map with nothing more to say. False, after reporting a fault,
    /// when it gets stuck.
    bool travelThrough(const std::string& realm);
    /// Offers bought in their dialogs, taps of the map's offer button and of the booster offer, banners looked at.
    int offersBought() const { return _offersBought; }
    int offerPanelTaps() const { return _offerPanelTaps; }
    int boosterOffersTaken() const { return _boosterOffersTaken; }
    int bannersSeen() const { return _bannersSeen; }
    const FriendsVisit& friends() const { return _friends; }
    void observeStarts(StartObserver observer) { _startObserver = std::move(observer); }
    /// The levels played so far, each play counted: the count seeds the next play's bot, so a traveller that goes on
    /// from another's journey takes that one's count.
    int plays() const { return _attempts; }
    void goOnAfterPlays(int plays) { _attempts = plays; }
    /// The realm in which the level last played was played.
    const std::string& levelRealm() const { return _levelRealm; }
    /// Whether the level last played was an optional one, such as the jigsaw offered beside the map, whose id counts
    /// in a numbering of its own.
    bool playedOptional() const { return _playedOptional; }

private:
    /// Acts until `hasArrived`; false after reporting a stall.
    bool travel(const std::function<bool()>& hasArrived, const std::string& destination);
    bool hasArrivedAt(int levelId) const;
    bool hasComeBackFromRealm() const;
    /// The realm whose levels it plays: the main map's, unless it travels through another.
    std::string playedRealm() const;
    int lastWonLevel() const;
    /// Whether the dialog takes it on its way, through its main button.
    bool leadsOn(std::string_view dialogName);
    /// The main map's button into the realm it travels through, if the map shows one.
    DisplayObject* realmButton();
    /// Does one thing that the screen asks for; false when there is nothing to do but wait.
    bool act();
    bool playLevel();
    void answer(DialogMobile& dialog);
    /// Touches what spends coins, or what leads to that, in the dialog; false when it spends nothing there.
    bool spendIn(DialogMobile& dialog);
    bool spinTheWheel(DialogMobile& wheel);
    /// Buys the play-on of the offer to go on that shows, when the coins cover it, and waits for the level to go on;
    /// false when it bought none, or the purchase gave nothing (a fault).
    bool buyPlayOn();
    /// Buys an offer once, or looks at a banner once; false for any other dialog.
    bool takeOfferIn(DialogMobile& dialog);
    /// Handles the messages, sends lives from the leaderboard, or closes a start dialog to reach the messages.
    bool socialiseIn(DialogMobile& dialog);
    bool tapOfferPanel();
    /// The map's offer button while it shows.
    DisplayObject* offerPanelButton() const;
    /// Opens the offer of a booster of the level that the player has none of.
    bool offerABooster();
    bool leaveMap();
    void waitForLives();
    bool tapIfReachable(std::string_view path, DisplayObject* within);
    bool tapIfReachable(DisplayObject* object);
    void shoot(const std::string& name);

    Driver& _game;
    Options _options;
    /// Empty on the main map's way.
    std::string _realm;
    bool _isRealmWon = false;
    std::string _levelRealm;
    bool _playedOptional = false;
    Observer _observer;
    StartObserver _startObserver;
    /// The level that it last started from a start dialog or a node's.
    int _startedLevel = 0;
    TutorialGuide _guide;
    std::set<std::string> _shots;
    /// In game seconds.
    double _lastAction = 0;
    int _attempts = 0;
    bool _isLevelOver = false;
    /// The id of the last wheel that was spun for coins, and the attempt at a level that last offered a booster.
    std::uint64_t _paidWheel = 0;
    /// The wheel's button on the map that a start dialog was last closed for.
    std::uint64_t _wheelButton = 0;
    int _offeringAttempt = -1;
    bool _wantsBooster = false;
    /// The last offer dialog bought in, the last banner looked at, and the level won when the offer button was tapped.
    std::uint64_t _boughtIn = 0;
    std::uint64_t _bannerSeen = 0;
    int _offerPanelLevel = -1;
    int _offersBought = 0;
    int _offerPanelTaps = 0;
    int _boosterOffersTaken = 0;
    int _bannersSeen = 0;
    FriendsVisit _friends;
    /// The last won level when the messages were last opened, and when friendships were last accepted.
    int _socialLevel = -1;
    int _friendsLevel = -1;
};

} // namespace skyrowan
