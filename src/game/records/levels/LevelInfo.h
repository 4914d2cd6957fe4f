#pragma once

#include "foundation/records/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class JPLevelSettings;
class SpecialBoosterInfo;

/// One level, bound from its object in a level file; the names of the writable accessors serve as long keys.
class LevelInfo : public Record<LevelInfo> {
public:
    // Keys in and of the blocks of `colorProbabilities`.
    static constexpr std::string_view COLORS_NAME_LOC = "C";
    static constexpr std::string_view COUNT_NAME_LOC = "cn";
    static constexpr std::string_view PRIORITY_NAME_LOC = "P";
    static constexpr std::string_view BLOCKER_KEY_LOC = "k";
    static constexpr std::string_view DYNAMIC_NAME_LOC = "d";
    static constexpr std::string_view DYNAMIC_EXTENDED_NAME_LOC = "dE";
    static constexpr std::string_view DYNAMIC_EXTENDED_FOR_BLOCKERS_NAME_LOC = "dB";
    static constexpr std::string_view BLOCKER_NAME_LOC = "b";
    static constexpr std::string_view BLOCKER_PIE_FORCE_COLLECT_KEY = "F";

    static void describe(Members<LevelInfo>& members);
    /// A record is returned itself, not copied; nothing gives an empty record.
    static Ref<LevelInfo> getLevelInfoByObject(const Value& object = {});
    /// Turns each text such as "3;x" of the list into {"count": "3"}, in place, and returns the list.
    static Value convertIngradients(const Value& list);

    void fromObject(const Value& object, bool validate = false) override;

    /// Why no field can be built from this level, naming it; none when one can. Ask before a life is taken.
    std::optional<std::string> findBuildProblem() const;
    /// Why an object of a level file makes no level, naming the level and the member: not an object, no id, or a
    /// member of the wrong type. None for a sound one, which `findBuildProblem` may still refuse.
    static std::optional<std::string> findRecordProblem(const Value& object);
    /// The spawn settings of an element key; absent when there are none.
    Value getSettingsForBlocker(std::string_view key) const;

    int id() const { return _idLevel; }
    int bossID() const { return _bossId > 0 ? _bossId : _episode; }
    /// The object that the record was built from, which also has the keys that are not bound.
    const Value& baseObject() const { return _baseObject; }

    int idLevel() const { return _idLevel; }
    void setIdLevel(int value) { _idLevel = value; }
    /// The goals, as task flags.
    int type() const { return _type; }
    void setType(int value) { _type = value; }
    int moves() const { return _moves; }
    void setMoves(int value) { _moves = value; }
    /// 0 means no time limit.
    int time() const { return _time; }
    void setTime(int value) { _time = value; }
    /// What each of the three stars needs.
    const std::vector<int>& scores() const { return _scores; }
    void setScores(std::vector<int> value) { _scores = std::move(value); }
    int episode() const { return _episode; }
    void setEpisode(int value) { _episode = value; }
    /// The variant, for tracking: "default", "easy", "jigsaw.hard"…
    const std::string& levelType() const { return _levelType; }
    void setLevelType(std::string value) { _levelType = std::move(value); }
    /// One spawn code for each column.
    const std::optional<std::string>& creationCells() const { return _creationCells; }
    void setCreationCells(std::optional<std::string> value) { _creationCells = std::move(value); }
    /// The number of colours.
    int ballsCount() const { return _ballsCount; }
    void setBallsCount(int value) { _ballsCount = value; }
    /// Spawn weights by colour key, and at most one block of dynamic weights.
    const Value& colorProbabilities() const { return _colorProbabilities; }
    void setColorProbabilities(Value value) { _colorProbabilities = std::move(value); }
    const Value& presetProbabilities() const { return _presetProbabilities; }
    void setPresetProbabilities(Value value) { _presetProbabilities = std::move(value); }
    const Value& autoMatchSettings() const { return _autoMatchSettings; }
    void setAutoMatchSettings(Value value) { _autoMatchSettings = std::move(value); }
    /// {"spawn", "max"} by element key.
    const Value& blockerSettings() const { return _blockerSettings; }
    void setBlockerSettings(Value value) { _blockerSettings = std::move(value); }
    /// The glass layers that the goal asks for.
    int glassTurn() const { return _glassTurn; }
    void setGlassTurn(int value) { _glassTurn = value; }
    int gingermanColorCount() const { return _gingermanColorCount; }
    void setGingermanColorCount(int value) { _gingermanColorCount = value; }
    /// These four count the moves between two actions.
    int emberTurn() const { return _emberTurn; }
    void setEmberTurn(int value) { _emberTurn = value; }
    int blMovableMarkerTurn() const { return _blMovableMarkerTurn; }
    void setBlMovableMarkerTurn(int value) { _blMovableMarkerTurn = value; }
    int basketTurn() const { return _basketTurn; }
    void setBasketTurn(int value) { _basketTurn = value; }
    int dropTurn() const { return _dropTurn; }
    void setDropTurn(int value) { _dropTurn = value; }
    /// The moves until a time bomb explodes.
    int timebombTurns() const { return _timebombTurns; }
    void setTimebombTurns(int value) { _timebombTurns = value; }
    /// Counts by goal key, such as {"tl": 15}.
    const Value& lockerConditions() const { return _lockerConditions; }
    void setLockerConditions(Value value) { _lockerConditions = std::move(value); }
    /// Lists by goal key, such as {"tpd": [1, 2]}.
    const Value& lockerConditionsExt() const { return _lockerConditionsExt; }
    void setLockerConditionsExt(Value value) { _lockerConditionsExt = std::move(value); }
    /// Counts by colour key, such as {"b5": 6}.
    const Value& collectModeConditions() const { return _collectModeConditions; }
    void setCollectModeConditions(Value value) { _collectModeConditions = std::move(value); }
    const Value& bossModeConditions() const { return _bossModeConditions; }
    void setBossModeConditions(Value value) { _bossModeConditions = std::move(value); }
    const Value& bossLife() const { return _bossLife; }
    void setBossLife(Value value) { _bossLife = std::move(value); }
    /// Empty unless this is a jigsaw level.
    const Ref<JPLevelSettings>& jigsawLevelSettings() const { return _jigsawLevelSettings; }
    void setJigsawLevelSettings(Ref<JPLevelSettings> value) { _jigsawLevelSettings = std::move(value); }
    /// By price: the boss's eased life, or a level object with "o", "B" and "bM".
    const Value& levelEasingData() const { return _levelEasingData; }
    int easingPositionOldPrice() const { return _easingPositionOldPrice; }
    const Value& gameHelperConditions() const { return _gameHelperConditions; }
    int specialRootGenerationSize() const { return _specialRootGenerationSize; }
    int softCurrency() const { return _softCurrency; }
    void setSoftCurrency(int value) { _softCurrency = value; }
    /// The column texts; empty without a map.
    const std::vector<std::string>& map() const { return _map; }
    void setMap(std::vector<std::string> value) { _map = std::move(value); }
    /// The drop items, as `convertIngradients` leaves them.
    const Value& ingradients() const { return _ingradients; }
    void setIngradients(Value value) { _ingradients = std::move(value); }
    /// The level's booster offers that are still to come.
    const Value& specialBoosters() const { return _specialBoosters; }
    void setSpecialBoosters(Value value) { _specialBoosters = std::move(value); }
    const Ref<SpecialBoosterInfo>& currentSpecialBooster() const { return _currentSpecialBooster; }
    void setCurrentSpecialBooster(Ref<SpecialBoosterInfo> value) { _currentSpecialBooster = std::move(value); }
    bool isBonusLevel() const { return _isBonusLevel; }
    void setIsBonusLevel(bool value) { _isBonusLevel = value; }
    bool isOptionalLevel() const { return _isOptionalLevel; }
    void setIsOptionalLevel(bool value) { _isOptionalLevel = value; }
    int key() const { return _key; }
    void setKey(int value) { _key = value; }
    const Value& specialBoost() const { return specialBoosters(); }
    void setSpecialBoost(Value value) { setSpecialBoosters(std::move(value)); }

    /// The player's, set when the level starts.
    unsigned bestScore = 0;

    // Filled only when the level helper builds a record from long keys.
    int task = 0;
    int movesCount = 0;
    int timeCount = 0;
    int timebombExplosionTurns = 0;
    int episodeId = 0;
    Value scoresStars;
    std::vector<std::string> levelMap;
    unsigned seed = 0;

private:
    int _idLevel = 0;
    int _type = 0;
    int _moves = 0;
    int _time = 0;
    std::vector<int> _scores;
    int _episode = 0;
    std::string _levelType = "normal";
    std::optional<std::string> _creationCells;
    int _ballsCount = 0;
    Value _colorProbabilities;
    Value _presetProbabilities;
    Value _autoMatchSettings;
    Value _blockerSettings;
    int _glassTurn = 0;
    int _gingermanColorCount = 0;
    int _emberTurn = 0;
    int _blMovableMarkerTurn = 0;
    int _basketTurn = 0;
    int _dropTurn = 0;
    int _timebombTurns = 0;
    Value _lockerConditions;
    Value _lockerConditionsExt;
    Value _collectModeConditions;
    Value _bossModeConditions;
    Value _bossLife;
    Ref<JPLevelSettings> _jigsawLevelSettings;
    Value _levelEasingData;
    int _easingPositionOldPrice = 0;
    Value _gameHelperConditions;
    int _specialRootGenerationSize = 0;
    int _softCurrency = 0;
    std::vector<std::string> _map;
    Value _ingradients;
    Value _specialBoosters;
    Ref<SpecialBoosterInfo> _currentSpecialBooster;
    bool _isBonusLevel = false;
    bool _isOptionalLevel = false;
    int _key = 0;
    int _bossId = -1;
    std::optional<std::string> _mapText;
    Value _dropItems;
    Value _baseObject;
};

} // namespace skyrowan
