/*
 * Declares the shared recorder and the base class through which topic parts use it. A part derives
 * from the service interface of its topic and forwards its protected helpers to the one recorder
 * it was given. Thus the listener, the numbering function, the stored data and the last balance
 * change are common to all parts of that recorder.
 */
#pragma once

#include "engine/core/Callback.h"
#include "game/tracking/StorageData.h"
#include "game/tracking/TrackActionType.h"
#include "game/tracking/TrackParams.h"
#include "game/tracking/UniqueLevelFunction.h"

#include <array>
#include <memory>
#include <string_view>

namespace skyrowan {

class MobileTrack;

/// What every tracked record goes through: the level's unique number, the action's text for the game's own listener,
/// and the analytics' record. The parts of `TrackService_1` share one.
class TrackRecorder {
public:
    using Text = std::string_view;

    TrackRecorder();
    // Defined in the .cpp, where MobileTrack is complete, because destroying the unique_ptr needs
    // the full type.
    ~TrackRecorder();

    // Gives mutable access even from a const recorder. The recorder keeps ownership, so the
    // reference is valid only as long as the recorder lives.
    MobileTrack& mobileTrack() const { return *_mobileTrack; }
    StorageData& storageData() { return _storageData; }
    const Callback<const Value&>& callBack() const { return _callActions; }
    // There is one listener: setting another replaces it for all parts that share this recorder.
    void setCallBack(Callback<const Value&> callBack) { _callActions = std::move(callBack); }
    void setGetUniqueLevelNumMethod(UniqueLevelFunction function) { _uniqueLevel = std::move(function); }
    void onBalanceUpdated(double oldBalance, double newBalance);

    // Returns a view, either of the literal or of the caller's own text, so the caller's text must
    // outlive the result.
    static Text orDefault(Text levelType) { return levelType.empty() ? "default" : levelType; }
    static std::string convert(std::initializer_list<Value> parts);
    unsigned unique(unsigned level, Text realm = {}, bool isBonusLevel = false, bool useGameState = true) const;
    std::string levelText(unsigned level, Text realm, Text levelType) const;

    // Sends to both sides. The action values are separate from the record's parameters, and their
    // order matters because the listener gets them without names.
    void track(TrackParams record, std::initializer_list<Value> actionValues);
    // Sends to the analytics alone; the listener hears nothing.
    void trackMobile(TrackParams record);
    // Sends to the listener alone; the analytics get no record.
    void trackAction(Text name, TrackActionType code, std::initializer_list<Value> values);
    void trackCoins(Text name, unsigned uniqueLevel, Text realm, Text levelType, double coins, Text reason);
    void trackPurchaseForCoins(Text name, Text id, Text type, int amount, int price, unsigned level);

private:
    StorageData _storageData;
    std::unique_ptr<MobileTrack> _mobileTrack;
    Callback<const Value&> _callActions;
    UniqueLevelFunction _uniqueLevel;
    // Always zero or positive, and zero until the first change. Compared with the coins in
    // trackCoins.
    double _lastBalanceDelta = 0;
};

/// A part of `TrackService_1` that answers the service of its topic itself (`Section`, such as `LevelReports`): that
/// topic's records, sent through the shared recorder.
template <class Section>
class TrackPart : public Section {
public:
    using Text = TrackRecorder::Text;

    // Must run before any helper that uses the recorder. The part only borrows the recorder, which
    // therefore has to outlive it.
    void construct(TrackRecorder& recorder) { _recorder = &recorder; }

protected:
    static Text orDefault(Text levelType) { return TrackRecorder::orDefault(levelType); }
    static std::string convert(std::initializer_list<Value> parts) { return TrackRecorder::convert(parts); }
    // The defaults repeat those of TrackRecorder::unique and have to stay equal to them: levelText
    // relies on the recorder's own defaults, so a difference would number the same level in two
    // ways.
    unsigned unique(unsigned level, Text realm = {}, bool isBonusLevel = false, bool useGameState = true) const {
        return _recorder->unique(level, realm, isBonusLevel, useGameState);
    }
    std::string levelText(unsigned level, Text realm, Text levelType) const {
        return _recorder->levelText(level, realm, levelType);
    }
    void track(TrackParams record, std::initializer_list<Value> actionValues) {
        _recorder->track(std::move(record), actionValues);
    }
    void trackMobile(TrackParams record) { _recorder->trackMobile(std::move(record)); }
    void trackAction(Text name, TrackActionType code, std::initializer_list<Value> values) {
        _recorder->trackAction(name, code, values);
    }
    void trackCoins(Text name, unsigned uniqueLevel, Text realm, Text levelType, double coins, Text reason) {
        _recorder->trackCoins(name, uniqueLevel, realm, levelType, coins, reason);
    }
    void trackPurchaseForCoins(Text name, Text id, Text type, int amount, int price, unsigned level) {
        _recorder->trackPurchaseForCoins(name, id, type, amount, price, level);
    }
    StorageData& storageData() { return _recorder->storageData(); }
    TrackRecorder& recorder() { return *_recorder; }

private:
    // Null until construct; the forwarding helpers dereference it without a check. The two static
    // helpers work without it.
    TrackRecorder* _recorder = nullptr;
};

} // namespace skyrowan
