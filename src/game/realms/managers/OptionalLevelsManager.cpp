/*
 * Works out which optional levels are open and carries one of them from its start dialog to the
 * running game. The open list is built anew on each call: the settings give the levels unlocked by
 * the main map's progress, and those won in the player's record are struck out. A play goes from
 * playOptionalLevel() through the dialog's callback to sendPlayRequest(), and the game starts in
 * startLevel() once onPlayReply() has accepted the reply. The developer's jigsaw joins that path
 * at sendPlayRequest(), leaving its size in a context object that the next reply takes.
 */
#include "game/realms/managers/OptionalLevelsManager.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/time/Chance.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/level/dialogs/LevelStartJigsaw.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/contracts/Answer.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/jigsaw/JPPicturesManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/records/realms/OptionalLevelsSettingsConfig.h"
#include "game/records/save/OptionalLevelsUserData.h"
#include "game/server/RealmRequests.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/tracking/LevelReports.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/widgets/DisplayObjectLoader.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr auto RANDOM_PICTURE_KEY = "random";
constexpr auto RANDOM_TEXTURE_NAME = "randomJigsaw";
constexpr int RANDOM_SIZE_LEAST = 4;
constexpr int RANDOM_SIZE_SPREAD = 4;
constexpr int SIDE_LEAST = 2;
constexpr int SIDE_MOST = 8;
// Serves the log alone: 5 rows by 6 columns are logged as 500 x 600.
constexpr int PIXELS_PER_PIECE = 100;

/// The size of the developer's random jigsaw, while its play request is under way.
struct RandomJigsaw {
    int rows = 0;
    int columns = 0;
};
/// A random jigsaw that the game in play will offer next.
struct OptionalLevels {
    // Set just before the play request and taken by the reply, whatever the reply says. While it
    // is set, sendPlayRequest() skips the check of the level's own jigsaw.
    std::optional<RandomJigsaw> pendingRandom;
};

OptionalLevels& optionalLevels() {
    return context().one<OptionalLevels>();
}

// A missing record, a missing history and a level without an entry all count as not won.
bool isWonIn(const OptionalLevelsUserData* data, int id) {
    if (!data || !data->history) {
        return false;
    }
    const auto entry = HistoryItemContract::find(data->history, id);
    return entry && entry->isWon();
}

// Only -1 asks for a draw: 0.6 gives 4 + floor(2.4) = 6, and draws from 0 up to but not including
// 1 give 4 to 7. Other numbers are held within 2 to 8, so 12 becomes 8 and 0 becomes 2.
int drawnSize(int given) {
    const int size =
        given == -1 ? RANDOM_SIZE_LEAST + static_cast<int>(std::floor(Chance::random() * RANDOM_SIZE_SPREAD)) : given;
    return std::clamp(size, SIDE_LEAST, SIDE_MOST);
}

/// Without an address of its own, the developer's jigsaw takes one of the shipped pictures at random: its entry of
/// the pictures map, whose atlas the jigsaw screen loads with its assets as for any jigsaw level.
Value shippedPicture() {
    const Value pictures = Config::getDisplayConfig("JigsawPicturesMap");
    std::vector<Value> shipped;
    if (pictures.isMap()) {
        for (const auto& [key, picture] : pictures.members()) {
            // The random entry may still hold the picture of an earlier developer's jigsaw, so it
            // is no candidate here.
            if (key != RANDOM_PICTURE_KEY && !picture["textureName"].toString().empty()) {
                shipped.push_back(picture);
            }
        }
    }
    // The draw must stay below 1 for the index to be in range: with 5 pictures, 0.99 gives 4. With
    // no picture the result is a plain Value(), which playRandomLevel() tests for before it reads
    // the names.
    return shipped.empty() ? Value() : shipped[static_cast<std::size_t>(Chance::random() * shipped.size())];
}

/// Makes the pictures map's "random" entry the given one, which the play of the developer's jigsaw reads.
void setRandomPicture(const std::string& atlasName, const std::string& textureName) {
    // The map is the configuration's own, which the picture manager reads too.
    if (const Value pictures = Config::getDisplayConfig("JigsawPicturesMap"); pictures.isMap()) {
        pictures.set(RANDOM_PICTURE_KEY, Value::map({{"atlasName", atlasName}, {"textureName", textureName}}));
    }
}

} // namespace

OptionalLevelsManager::OptionalLevelsManager() {}

// There is a record after this call even when the block is no map: it is then bound from an empty
// one.
void OptionalLevelsManager::update(const Value& block) {
    if (auto* own = block.toObject<OptionalLevelsUserData>()) {
        _userData = own;
        return;
    }
    _userData = make<OptionalLevelsUserData>(block.isMap() ? block : Value::map());
}

int OptionalLevelsManager::reachedLevel() {
    return LevelHelper::getLastAvailableLevelId(Realms::REGULAR);
}

// With levels 1, 2 and 3 unlocked and 2 won, the answer is 1 and 3. Without a record or a history,
// each unlocked level stays. The vector is this call's own, so it can be cut down freely.
OptionalLevelsManager::Levels OptionalLevelsManager::getAvailableOptionalLevels() const {
    Levels levels = _settings.getLevelsAvailableByLul(reachedLevel());
    if (!_userData || !_userData->history) {
        return levels;
    }
    for (const auto& entry : *_userData->history) {
        // A level that was played but not won stays open.
        if (!entry || !entry->isWon()) {
            continue;
        }
        const auto won = std::ranges::find_if(levels, [&](const auto& level) { return level->id == entry->level(); });
        if (won != levels.end()) {
            levels.erase(won);
        }
    }
    return levels;
}

bool OptionalLevelsManager::isLevelCompleted(int id) const {
    return isWonIn(_userData.get(), id);
}

bool OptionalLevelsManager::isLevelAvailable(int id) const {
    const Levels levels = getAvailableOptionalLevels();
    return std::ranges::any_of(levels, [id](const auto& level) { return level->id == id; });
}

Ref<OptionalLevelsSettingsData> OptionalLevelsManager::getLevelById(int id) const {
    return _settings.getLevelById(id);
}

Ref<OptionalLevelsSettingsData> OptionalLevelsManager::getLevelToPlay() const {
    Levels levels = getAvailableOptionalLevels();
    // The list comes in the settings' order, so it is sorted before the first is taken: 3 and 2
    // give 2.
    std::ranges::stable_sort(levels, {}, [](const auto& level) { return level->id; });
    return levels.empty() ? nullptr : levels.front();
}

int OptionalLevelsManager::getCompletedLevelsCount(const std::vector<int>& ids) const {
    return static_cast<int>(std::ranges::count_if(ids, [this](int id) { return isLevelCompleted(id); }));
}

// The open list is built once for all the ids, where isLevelAvailable() would build it again for
// each. An id given twice counts twice.
int OptionalLevelsManager::getAvailableLevelsCount(const std::vector<int>& ids) const {
    const Levels levels = getAvailableOptionalLevels();
    return static_cast<int>(std::ranges::count_if(
        ids, [&](int id) { return std::ranges::any_of(levels, [id](const auto& level) { return level->id == id; }); }));
}

// Worked out on each call and stored nowhere, so the mode ends as soon as level 1 is won or
// another realm is entered.
bool OptionalLevelsManager::isMandatoryMode() const {
    return Realms::isRegular() && isLevelAvailable(MANDATORY_LEVEL_ID);
}

void OptionalLevelsManager::playMandatoryLevel() {
    if (isMandatoryMode()) {
        playOptionalLevel(MANDATORY_LEVEL_ID);
    }
}

void OptionalLevelsManager::playOptionalLevel(int id) {
    const auto marker = make<LevelData>();
    marker->id = id;
    // The callback captures the id alone and asks the context for the manager when it runs, so it
    // holds no pointer to this object.
    const auto onStart = callback([id](LevelData*, const std::vector<int>&, const Value&, const std::string&) {
        context().one<OptionalLevelsManager>().sendPlayRequest(id);
    });
    context().get<Dialogs>().addDialog(make<LevelStartJigsaw>(OPTIONAL_LEVELS_COMMON_KEY, true),
                                       Dialogs::CONFIGURED_PRIORITY, onStart, marker.get(), isMandatoryMode());
}

void OptionalLevelsManager::sendPlayRequest(int id) {
    // A jigsaw that cannot be cut would fail only after the request has taken the life.
    const auto level = LevelHelper::getOptionalLevel(id);
    // The check is left out for a random jigsaw, because onPlayReply() will replace the picture
    // and the size tested here. A level without jigsaw settings is sent unchecked.
    if (const auto& jigsaw = level ? level->jigsawLevelSettings() : nullptr;
        jigsaw && !optionalLevels().pendingRandom && !jigsaw->isPlayable(context().one<JPPicturesManager>())) {
        Log::error("OptionalLevelsManager | play | The jigsaw of optional level", id, "cannot be cut: picture",
                   jigsaw->pictureKey, "rows", jigsaw->rows, "columns", jigsaw->columns);
        return;
    }
    context().get<RealmRequests>().playOptionalGame(
        callback([](const Value& reply) { context().one<OptionalLevelsManager>().onPlayReply(reply); }), id);
}

void OptionalLevelsManager::onPlayReply(const Value& reply) {
    // Taken before the reply is checked, so that a failed request clears it too. Left behind, it
    // would force its size on the next ordinary jigsaw level.
    const std::optional<RandomJigsaw> random = std::exchange(optionalLevels().pendingRandom, std::nullopt);
    const Value data = Answer::field(reply, "data");
    if (!Answer::isSuccess(reply) || data.isNull() || data.isAbsent()) {
        Log::error("OptionalLevelsManager | play | Invalid reply, success:", Answer::field(reply, "success"));
        return;
    }
    const auto level = LevelInfo::getLevelInfoByObject(data);
    if (!level) {
        Log::error("OptionalLevelsManager | play | The reply holds no level");
        return;
    }
    // The request was for level 1, so a pending 6 by 5 takes the place of that level's own rows
    // and columns. This has to happen before startLevel() hands the level to the game.
    if (random && level->jigsawLevelSettings()) {
        level->jigsawLevelSettings()->setPictureKey(RANDOM_PICTURE_KEY);
        level->jigsawLevelSettings()->rows = random->rows;
        level->jigsawLevelSettings()->columns = random->columns;
    }
    startLevel(Value(level));
}

void OptionalLevelsManager::startLevel(const Value& data) {
    context().flags().isBonusLevel = false;
    context().flags().isOptionalLevel = true;
    Main::userModel()->setIsInGameNow(true);
    // The current level must be replaced before the reference below is taken: the optional mark,
    // the episode parameter and the play report all go through it.
    LevelHelper::updateCurrentLevel(data);
    LevelInfo& level = *context().flags().currentLevel;
    level.setIsOptionalLevel(true);
    Dialogs& dialogs = context().get<Dialogs>();
    dialogs.hideByName("LevelStartMobile", true);
    dialogs.hideByName("NodeDialogCombined", true);
    dialogs.hideAllDialogs(true);

    ExtraStateAssets assets;
    assets.atlases = MapState::getActualIngameAtlases();
    assets.parameters = {std::to_string(level.episode())};
    MobileRoot::instance().startState(LevelHelper::getCurrentLevelGameType(), Value::list({data}), assets);
    context().get<LevelReports>().playLevel(level.id(), context().one<UnlimitedLivesController>().trackType(),
                                            level.levelType());
}

// Opens one dialog at most. With 3 and 5 listed and 3 already won, 5 is opened; an id that the
// settings don't know is passed over.
void OptionalLevelsManager::checkShowStartDialog(int lastWonLevel) {
    const auto entry = _settings.getSettingsShowAfterWin(lastWonLevel);
    if (!entry) {
        return;
    }
    for (const int id : entry->optionalLevelsId) {
        if (getLevelById(id) && isLevelAvailable(id)) {
            playOptionalLevel(id);
            return;
        }
    }
}

// In both branches the picture entry and the pending size must be in place before the request goes
// out, since the reply is turned into the random jigsaw from them.
void OptionalLevelsManager::playRandomLevel(int rows, int columns, const std::string& pictureUrl) {
    const RandomJigsaw size{drawnSize(rows), drawnSize(columns)};
    if (pictureUrl.empty()) {
        const Value picture = shippedPicture();
        if (picture.isNull() || picture.isAbsent()) {
            Log::error("OptionalLevelsManager | playRandomLevel | No picture");
            return;
        }
        setRandomPicture(picture["atlasName"].toString(), picture["textureName"].toString());
        optionalLevels().pendingRandom = size;
        sendPlayRequest(MANDATORY_LEVEL_ID);
    } else {
        const auto holder = make<Sprite>();
        // The callback holds the sprite, which keeps it alive until the picture has come. The size
        // becomes pending only then, so a level played during the loading keeps its own size.
        DisplayObjectLoader::load(pictureUrl, holder, callback([holder, size](MaskingSprite* picture) {
                                      Image* image = MaskingSprite::getImageFromDisplayObject(picture);
                                      // Without a texture no request is sent and no size is left
                                      // pending.
                                      if (!image || !image->texture()) {
                                          return;
                                      }
                                      DisplayManager::addTexture(RANDOM_TEXTURE_NAME, image->texture());
                                      setRandomPicture("", RANDOM_TEXTURE_NAME);
                                      optionalLevels().pendingRandom = size;
                                      context().one<OptionalLevelsManager>().sendPlayRequest(MANDATORY_LEVEL_ID);
                                  }),
                                  true, ScaleMode::SHOW_ALL);
    }
    Log::info("OptionalLevelsManager | playRandomLevel |", size.rows * PIXELS_PER_PIECE, "x",
              size.columns * PIXELS_PER_PIECE);
}

} // namespace skyrowan
