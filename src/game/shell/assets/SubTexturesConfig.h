/*
 * Gathers the names of textures and atlases as compile-time strings, so that their users spell
 * them alike. Some values are whole names, others are templates with a placeholder to replace, and
 * others are prefixes that end in an underscore and wait for a suffix. The class holds no state
 * and cannot be constructed. Each constant is a `const char*`: make a `std::string` of it before
 * appending, because `"ball" + 1` moves the pointer and yields "all", and `==` between two
 * constants compares addresses, not text.
 */
#pragma once

namespace skyrowan {

/// The names of textures and atlases; their users fill in a "{0}" or "{id}", or append a colour or a number.
class SubTexturesConfig {
public:
    SubTexturesConfig() = delete;

    // Placeholders
    static constexpr auto PLACEHOLDER_0 = "{0}";
    // The two placeholders are not interchangeable: replacing "{0}" in a name that holds "{id}"
    // changes nothing. The special chips and their direction marks use "{id}"; the generator,
    // jigsaw and episode names use "{0}".
    static constexpr auto PLACEHOLDER_ID = "{id}";

    // Chips and special chips
    static constexpr auto BALL_TEXTURE = "ball";
    static constexpr auto BALL_5XCOMB_TEXTURE = "colorBomb";
    static constexpr auto BALL_DROP_TEXTURE = "drop";
    static constexpr auto BALL_PUZZLE_DROP_TEXTURE = "ballPuzzleDrop";
    static constexpr auto BALL_LICORICE_TEXTURE = "blockerLicorice";
    // Holds no placeholder, unlike the 4X and T names below, so a replacement leaves it unchanged
    // and a variant can only come from appending.
    static constexpr auto BALL_LCOMB_TEXTURE = "ballLCombo";
    static constexpr auto BALL_LCOMB_LIMITED_TEXTURE = "ballLComboLimited";
    // An id of 3 turns this into "ball4XHCombo3". Used without the replacement, the braces would
    // stay in the name.
    static constexpr auto BALL_4XHCOMB_TEXTURE = "ball4XHCombo{id}";
    static constexpr auto BALL_4XVCOMB_TEXTURE = "ball4XVCombo{id}";
    static constexpr auto BALL_4XHCOMB_LIMITED_TEXTURE = "ball4XHComboLimited";
    static constexpr auto BALL_4XVCOMB_LIMITED_TEXTURE = "ball4XVComboLimited";
    static constexpr auto BALL_TCOMB_TEXTURE = "ballTCombo{id}";
    static constexpr auto BALL_TCOMB_LIMITED_TEXTURE = "ballTComboLimited";
    static constexpr auto BALL_GINGERMAN_TEXTURE = "gingerman";
    static constexpr auto BALL_TIMEBOMB_TEXTURE = "timebomb";
    static constexpr auto BALL_MARKED_CANDY_TEXTURE = "ballMarkedCandy";
    // Extends the chip's own name, so a search by the prefix "ballMarkedCandy" matches this one
    // too.
    static constexpr auto BALL_MARKED_CANDY_GOALS_TEXTURE = "ballMarkedCandyGoals";
    static constexpr auto BALL_LINE_DESTROYER_GOALS_TEXTURE = "ballLineDestroyerGoals";
    static constexpr auto BALL_DIRECTION_FRONT_TEXTURE = "comboDirectionFront{id}";
    static constexpr auto BALL_DIRECTION_BACK_TEXTURE = "comboDirectionBack{id}";
    static constexpr auto BALL_DESTROY_ITEM = "magicstickDaily";
    // Differs from `BALL_PUZZLE_DROP_TEXTURE` in the capital B alone, so the two must not be
    // swapped where case counts.
    static constexpr auto BALL_PUZZLE_DROP_VIEW_NAME = "BallPuzzleDrop";
    static constexpr auto BALL_4XCOMB_ICON_TEXTURE = "ball4XGoals";
    static constexpr auto BALL_BLOW_RING_TEXTURE = "ballBlowRing";
    static constexpr auto BALL_BOMB_PARTICLE_TEXTURE = "star";

    // Blockers and cell walls
    static constexpr auto BLOCKER_NET_MOVABLE_GOALS_TEXTURE = "netMovableGoals";
    static constexpr auto BLOCKER_NET_MOVABLE_TEXTURE = "netMovable";
    // Also the beginning of "netMovable" and "netMovableGoals": a search by this prefix matches
    // those names as well, while an exact lookup does not.
    static constexpr auto BLOCKER_NET_TEXTURE = "net";
    // The texture numbers run one ahead of the constants: the bare clone is 1, `CLONE_1` is 2 and
    // `CLONE_2` is 3.
    static constexpr auto BLOCKER_NET_CLONE_TEXTURE = "chipBlocker_1";
    static constexpr auto BLOCKER_NET_CLONE_1_TEXTURE = "chipBlocker_2";
    static constexpr auto BLOCKER_NET_CLONE_2_TEXTURE = "chipBlocker_3";
    static constexpr auto BLOCKER_RESPAWN_TEXTURE = "respawn";
    // Glass marks its three grades with the numbers 1 to 3, whereas the ember blocker further down
    // uses no suffix, "Medium" and "Hard". Code that builds a grade's name cannot treat both
    // alike.
    static constexpr auto BLOCKER_GLASS_TEXTURE = "glass1";
    static constexpr auto BLOCKER_GLASS_MEDIUM_TEXTURE = "glass2";
    static constexpr auto BLOCKER_GLASS_HARD_TEXTURE = "glass3";
    static constexpr auto BLOCKER_GLASS_SPECIAL_TEXTURE = "glassSpecial1";
    static constexpr auto BLOCKER_GLASS_SPECIAL_MEDIUM_TEXTURE = "glassSpecial2";
    static constexpr auto BLOCKER_GLASS_SPECIAL_HARD_TEXTURE = "glassSpecial3";
    static constexpr auto BLOCKER_WRAPPER_TEXTURE = "blockerWrapper";
    static constexpr auto BLOCKER_MOVABLE_MARKER_TEXTURE = "blockerMovableMarker";
    // Needs two steps: fill in the placeholder, then append after the underscore. With 2 and 1 it
    // becomes "blockerGeneratorStatic2_1".
    static constexpr auto BLOCKER_GENERATOR_STATIC = "blockerGeneratorStatic{0}_";
    static constexpr auto BLOCKER_WRAPPER_CAKE_TEXTURE = "blockerWrapperCake";
    // In these four names "Texture" belongs to the value itself, not just to the constant.
    static constexpr auto SPECIAL_ROOT_TEXTURE = "specialRootTexture";
    static constexpr auto SPECIAL_ROOT_CLONE_TEXTURE = "specialRootCloneTexture";
    static constexpr auto SPECIAL_ROOT_TARGET_TEXTURE = "specialRootTargetTexture";
    // "Clone" stands before "Target" inside the name, so it cannot be made by appending to
    // `SPECIAL_ROOT_TARGET_TEXTURE`.
    static constexpr auto SPECIAL_ROOT_CLONE_TARGET_TEXTURE = "specialRootCloneTargetTexture";
    static constexpr auto BLOCKER_LOCKED_PET_TEXTURE = "blockerLockedPet";
    static constexpr auto BLOCKER_LOCKED_PET_START_TEXTURE = "blockerLockedPetStart";
    static constexpr auto BLOCKER_LOCKED_PET_GOALS_TEXTURE = "blockerLockedPetGoals";
    static constexpr auto BLOCKER_PIE_5_TEXTURE = "blockerPie5";
    static constexpr auto BLOCKER_PIE_6_TEXTURE = "blockerPie6";
    static constexpr auto BLOCKER_PIE_5_SLICE_TEXTURE = "PieDrop_";
    // Shares its prefix with the slices of the other pie, so both pies draw on the same set of
    // names and a change for one must be made with the other in mind.
    static constexpr auto BLOCKER_PIE_6_SLICE_TEXTURE = "PieDrop_";
    // The plain grade is a prefix of the medium and hard ones, so a prefix search for it returns
    // all three grades.
    static constexpr auto BLOCKER_EMBER_TEXTURE = "blockerEmber";
    static constexpr auto BLOCKER_EMBER_MEDIUM_TEXTURE = "blockerEmberMedium";
    static constexpr auto BLOCKER_EMBER_HARD_TEXTURE = "blockerEmberHard";
    static constexpr auto BLOCKER_TARGET_TEXTURE = "blockerTarget";
    static constexpr auto BLOCKER_CREAM_TEXTURE = "staticBlockerCream";
    static constexpr auto BLOCKER_CREAM_START_TEXTURE = "staticBlockerCreamStart";
    // The constant ends in `TEXUTRE`, and its users must write it that way;
    // `GINGERMAN_GOAL_ICON_TEXUTRE` does the same.
    static constexpr auto BLOCKER_CREAM_GOAL_ICON_TEXUTRE = "staticBlockerCreamGoals";
    static constexpr auto BLOCKER_FORM_TEXTURE = "staticBlockerForm";
    static constexpr auto BLOCKER_FORM_GOAL_ICON_TEXTURE = "staticBlockerFormGoals";
    static constexpr auto BLOCKER_DISH_TEXTURE = "blockerDish";
    // Already carries its number, so it is a whole name and not a prefix to append to.
    static constexpr auto BLOCKER_DISH_SLICE_TEXTURE = "blockerDish_slice_1";
    static constexpr auto BLOCKER_BASKET_COMPLETE_TEXTURE = "blockerBasketComplete";
    static constexpr auto BLOCKER_BASKET_FULL_TEXTURE = "blockerBasketFull";
    // The double l is part of the value, which has to match the texture's name letter for letter.
    static constexpr auto BLOCKER_BASKET_ALLMOST_FULL_TEXTURE = "blockerBasketAllmostFull";
    static constexpr auto BLOCKER_BASKET_HALF_FULL_TEXTURE = "blockerBasketHalfFull";
    static constexpr auto BLOCKER_BASKET_EMPTY_TEXTURE = "blockerBasketEmpty";
    // The small t in "Bartarget" belongs to the value. The name also begins with the whole of
    // `BLOCKER_GOLD_BAR_TEXTURE`, as does the empty variant, so a prefix search for the bar
    // matches all three.
    static constexpr auto BLOCKER_GOLD_BAR_TARGET_TEXTURE = "blockerGoldBartarget";
    static constexpr auto BLOCKER_GOLD_BAR_TEXTURE = "blockerGoldBar";
    static constexpr auto BLOCKER_GOLD_BAR_EMPTY_TEXTURE = "blockerGoldBarEmpty";
    static constexpr auto STATIC_BORDER_H = "staticBorderH";
    static constexpr auto STATIC_BORDER_V = "staticBorderV";
    static constexpr auto STATIC_BORDER_MATCH_H = "staticBorderMatchH";
    static constexpr auto STATIC_BORDER__MATCH_V = "staticBorderMatchV";

    // Cells, teleports, field frame and selection
    static constexpr auto CELL_BASE_TEXTURE = "cellBase";
    static constexpr auto CELL_LIGHT_TEXTURE = "cellLight";
    static constexpr auto CELL_OUTER_SIDE_TEXTURE = "cellOuterSide";
    static constexpr auto CELL_CORNER_OUTER_TEXTURE = "cellCornerOuter";
    static constexpr auto CELL_CORNER_INNER_TEXTURE = "cellCornerInner";
    static constexpr auto CELL_DROP_REMOVE_MARKER_TEXTURE = "arrowBottomGame";
    static constexpr auto CELL_DROP_REMOVE_MARKER_DECORATION_TEXTURE = "forDrop";
    static constexpr auto CELL_TELEPORT_IN_TEXTURE = "portalIn";
    static constexpr auto CELL_TELEPORT_OUT_TEXTURE = "portalOut";
    static constexpr auto CELL_TELEPORT_POINT_TEXTURE = "portalPoint";
    // A prefix for the pieces of the frame. The jigsaw pieces write "Segments_" with a capital
    // after their own placeholder, so this prefix does not match them.
    static constexpr auto CELL_FRAME_PREFIX = "segments_";
    static constexpr auto CELL_FRAME_LIGHT = "shine";
    // Repeats the value of `CELL_TELEPORT_IN_TEXTURE`, as the next line repeats the way out. A
    // renamed texture has to be changed in both places.
    static constexpr auto TELEPORT_IN_TEXTURE = "portalIn";
    static constexpr auto TELEPORT_OUT_TEXTURE = "portalOut";
    static constexpr auto SELECTION_CELL_TEXTURE = "selection";

    // Level screen panels, goal icons and messages
    static constexpr auto INGAME_STAR_COMLETE = "ingameStarComplete";
    // The value is spelt with a double n, unlike the constant.
    static constexpr auto PANEL_CELL_9SLICE = "pannelCell";
    static constexpr auto PANEL_CELL_BOOSTER_9SLICE = "cellBooster";
    static constexpr auto SCORES_PANEL_BG_TEXTURE = "ingameStarsPanelBG";
    static constexpr auto FAKE_TEXTURE = "fake";
    static constexpr auto BOSS_ICON = "bossIconTask";
    static constexpr auto PERSONAGE_PANEL_BG = "ingameFlowersPanelBG";
    static constexpr auto GINGERMAN_GOAL_ICON_TEXUTRE = "gingermanGoals";
    static constexpr auto TUTORIAL_ARROW_TEXTURE = "handPointer";
    static constexpr auto SPLASH_AMAZING_TEXTURE = "amazing";
    static constexpr auto SPLASH_AWESOME_TEXTURE = "awesome";
    static constexpr auto SPLASH_FANTASTIC_TEXTURE = "fantastic";
    static constexpr auto SPLASH_PERFECT_TEXTURE = "perfect";
    static constexpr auto SPLASH_YEAH_TEXTURE = "yeah";
    static constexpr auto LEVEL_WIN_CAPTION_TEXTURE = "youWinText";

    // Level screen and jigsaw backgrounds
    static constexpr auto INGAME_BG_NO_HW = "episodeBackgroundLow_1";
    // Names an atlas, while `INGAME_BG_NO_HW` names a texture: the "jpg-" head appears in atlas
    // names and not in texture names.
    static constexpr auto INGAME_BG_ATLAS_NO_HW = "jpg-episodeBackgroundLow";
    static constexpr auto INGAME_BG_CLEAN = "inGameBack";
    static constexpr auto INGAME_BG_BONUS_LEVEL = "inGameBackBonus";
    static constexpr auto JIGSAW_INGAME_BG = "inGameJigsawBack";
    // A 2 for the placeholder gives "jigsaw2CellBase". The border pieces below are filled in the
    // same way.
    static constexpr auto JIGSAW_CELL_BASE_TEXTURE = "jigsaw{0}CellBase";
    // The numbers do not follow the way round the frame. Clockwise from this corner they run 1, 2,
    // 7, 8, 3, 6, 5, 4, so a piece must be chosen by its constant and not worked out from its
    // position.
    static constexpr auto JIGSAW_FIELD_BORDER_TOP_LEFT_TEXTURE = "jigsaw{0}Segments_1";
    static constexpr auto JIGSAW_FIELD_BORDER_TOP_TEXTURE = "jigsaw{0}Segments_2";
    static constexpr auto JIGSAW_FIELD_BORDER_BOTTOM_RIGHT_TEXTURE = "jigsaw{0}Segments_3";
    static constexpr auto JIGSAW_FIELD_BORDER_SIDE_LEFT_TEXTURE = "jigsaw{0}Segments_4";
    static constexpr auto JIGSAW_FIELD_BORDER_BOTTOM_LEFT_TEXTURE = "jigsaw{0}Segments_5";
    static constexpr auto JIGSAW_FIELD_BORDER_BOTTOM_TEXTURE = "jigsaw{0}Segments_6";
    static constexpr auto JIGSAW_FIELD_BORDER_TOP_RIGHT_TEXTURE = "jigsaw{0}Segments_7";
    static constexpr auto JIGSAW_FIELD_BORDER_SIDE_RIGHT_TEXTURE = "jigsaw{0}Segments_8";

    // Episode backgrounds and map atlases
    static constexpr auto EPISODE_BG_ATLAS_PREFIX_WEB = "episodeBackground_";
    // The atlas names for one background differ in their head: none for web, "jpg-" for iOS and
    // "atf-compressed-" for the constants without a platform. The rest of the name is the same.
    static constexpr auto EPISODE_BG_ATLAS_PREFIX_IOS = "jpg-episodeBackground_";
    // The placeholder stands before the underscore and the suffix after it, so 2 and 7 give
    // "episodeBackground2_7".
    static constexpr auto EPISODE_BG_ATLAS_EE_PREFIX_WEB = "episodeBackground{0}_";
    static constexpr auto EPISODE_BG_ATLAS_EE_PREFIX_IOS = "jpg-episodeBackground{0}_";
    static constexpr auto EPISODE_BG_ATLAS_PREFIX = "atf-compressed-episodeBackground_";
    static constexpr auto EPISODE_BG_ATLAS_EE_PREFIX = "atf-compressed-episodeBackground{0}_";
    // Equal to `EPISODE_BG_ATLAS_PREFIX_WEB`, but meant for textures; the platform heads are never
    // part of a texture prefix here.
    static constexpr auto EPISODE_BG_TEXURE_PREFIX = "episodeBackground_";
    static constexpr auto EPISODE_BG_TEXURE_EE_PREFIX = "episodeBackground{0}_";
    // "Low" comes before the underscore, which keeps the sets apart: a search for
    // "episodeBackground_" does not match "episodeBackgroundLow_1".
    static constexpr auto EPISODE_BG_TEXURE_LOW_PREFIX = "episodeBackgroundLow_";
    static constexpr auto EPISODE_BG_TEXURE_LOW_EE_PREFIX = "episodeBackground{0}Low_";
    // Ends without an underscore, so it is a whole atlas name once the placeholder is filled, with
    // no number to append: 2 gives "episodeBackground2Low".
    static constexpr auto EPISODE_BG_ATLAS_LOW = "episodeBackground{0}Low";
    static constexpr auto EPISODE_BG_ATLAS_LOW_IOS = "jpg-episodeBackground{0}Low";
    static constexpr auto EPISODE_BG_ATLAS_LOW_ANDR = "atf-compressed-episodeBackground{0}Low";
    static constexpr auto EPISODE_BG_ATLAS_HIGH_PREFIX_WEB = "episodeBackgroundHigh_";
    static constexpr auto EPISODE_BG_ATLAS_HIGH_PREFIX_IOS = "jpg-episodeBackgroundHigh_";
    static constexpr auto EPISODE_BG_ATLAS_HIGH_EE_PREFIX_WEB = "episodeBackground{0}High_";
    static constexpr auto EPISODE_BG_ATLAS_HIGH_EE_PREFIX_IOS = "jpg-episodeBackground{0}High_";
    static constexpr auto EPISODE_BG_ATLAS_HIGH_PREFIX = "atf-compressed-episodeBackgroundHigh_";
    // The placeholder comes before "High", so 2 and 5 give
    // "atf-compressed-episodeBackground2High_5".
    static constexpr auto EPISODE_BG_ATLAS_HIGH_EE_PREFIX = "atf-compressed-episodeBackground{0}High_";
    static constexpr auto EPISODE_BG_TEXURE_HIGH_PREFIX = "episodeBackgroundHigh_";
    static constexpr auto EPISODE_BG_TEXURE_HIGH_EE_PREFIX = "episodeBackground{0}High_";
    static constexpr auto EPISODE_INGAME_BG_TEXURE_PREFIX = "episodeBackgroundIngame_";
    static constexpr auto EPISODE_MAP_ELEMENTS_ATLAS_PREFIX = "mapElements_";

    // Map chips, decorations and particles
    static constexpr auto CHIP_DEFAULT_TEXTURE = "default";
    static constexpr auto CHIP_BOSS_TEXTURE = "chipBoss";
    static constexpr auto CHIP_COLLECT_TASK_TEXTURE = "chipCollectTask";
    static constexpr auto CHIP_DESTROY_BLOCKERS_TEXTURE = "chipDestroyBlockers";
    static constexpr auto CHIP_DROP_ELEMENTS_TEXTURE = "chipDropElements";
    static constexpr auto CHIP_SIMPLE_TEXTURE = "chipSimple";
    static constexpr auto CHIP_TIME_MODE_TEXTURE = "chipTimeMode";
    static constexpr auto CHIP_STAR_TEXTURE = "levelViewStar";
    static constexpr auto ARROW_TEXTURE = "levelArrow";
    static constexpr auto CHIP_MARKER_TEXTURE = "arrowOnChip";
    // Four butterflies go by number and two by colour. All six begin with "butterfly_", so a
    // prefix search mixes both kinds, and counting upwards reaches just the numbered ones.
    static constexpr auto MAP_BUTTERFLY_1 = "butterfly_1";
    static constexpr auto MAP_BUTTERFLY_2 = "butterfly_2";
    static constexpr auto MAP_BUTTERFLY_3 = "butterfly_3";
    static constexpr auto MAP_BUTTERFLY_4 = "butterfly_4";
    static constexpr auto MAP_BUTTERFLY_BLUE = "butterfly_blue";
    static constexpr auto MAP_BUTTERFLY_YELLOW = "butterfly_yellow";
    static constexpr auto MAP_VANE = "vane";
    static constexpr auto MAP_LEFT_SIDE_SWING = "leftSideSwing";
    static constexpr auto MAP_RIGHT_SIDE_SWING = "rightSideSwing";
    static constexpr auto MAP_SHADOW_SWING = "shadowSwing";
    static constexpr auto MAP_SWING = "swing";
    static constexpr auto MAP_MILL = "mill";
    static constexpr auto PARTICLE_OF_SPARK = "particleOfSpark";
    static constexpr auto SMOKE_FROM_HOUSE = "smokeFromHouse";
    static constexpr auto PERSONAGE_AVATAR = "bgAvatarPlayer";

    // Map panel and settings buttons
    static constexpr auto INFO_BLOCK_BG_TEXTURE = "bgPanel";
    static constexpr auto INFO_BLOCK_ADD_BUTTON_TEXTURE = "btnAdd";
    // The value does not follow from the constant: the invite button's texture is called "help".
    // Look up the constant here before searching the art by its name.
    static constexpr auto INFO_BLOCK_INVITE_BUTTON_TEXTURE = "help";
    static constexpr auto INFO_BLOCK_MESSAGES_BUTTON_TEXTURE = "message";
    static constexpr auto INFO_BLOCK_HEALTH_TEXTURE = "healthImage";
    static constexpr auto INFO_BLOCK_BG_INFO_MESSAGE_TEXTURE = "bgCountMail";
    static constexpr auto INFO_BLOCK_COINS_TEXTURE = "coins";
    static constexpr auto INFO_BLOCK_DECORATION_TEXTURE = "infoBlockDecoration";
    static constexpr auto GLOW = "glow";
    static constexpr auto SETTINGS_BUTTON_TEXTURE = "options";
    // Adds to the plain button's name, so a prefix search for "options" matches both states.
    static constexpr auto SETTINGS_BUTTON_ACTIVATED_TEXTURE = "optionsActive";
    static constexpr auto SOUND_ON_BUTTON_TEXTURE = "btnSoundOn";
    static constexpr auto SOUND_OFF_BUTTON_TEXTURE = "btnSoundOff";
    static constexpr auto MUSIC_ON_BUTTON_TEXTURE = "btnMusicOn";
    static constexpr auto MUSIC_OFF_BUTTON_TEXTURE = "btnMusicOff";
    static constexpr auto EXIT_BUTTON_TEXTURE = "exit";
    static constexpr auto DAILY_BUTTON_TEXTURE = "smallFullFortune";
    // Same texture as `DAILY_BUTTON_TEXTURE`, so switching between the two constants does not
    // change the picture.
    static constexpr auto DAILY_BUTTON_ACTIVATED_TEXTURE = "smallFullFortune";

    // Farm backgrounds and flying items
    static constexpr auto FARM_BG_ATLAS_PREFIX = "jpg-farmBackground_";
    // A whole atlas name, whereas the neighbouring `FARM_BG_ATLAS_PREFIX` still needs its suffix.
    static constexpr auto FARM_BG_ATLAS_LOW_NAME = "jpg-farmBackgroundLow";
    static constexpr auto FARM_BG_TEXURE_PREFIX_LOW = "farmBackgroundLow_";
    static constexpr auto FARM_BG_TEXURE_PREFIX = "farmBackground_";
    // The value is "hrse", letter for letter; like "crn" and "kloun" below, it cannot be guessed
    // from the constant.
    static constexpr auto HORSE_TEXTURE = "hrse";
    // The same text as `BALL_TEXTURE`, so which picture it yields depends on the atlases that are
    // searched, not on the constant used.
    static constexpr auto BALL_CELL_TEXTURE = "ball";
    static constexpr auto PAD_CELL_TEXTURE = "podushka";
    static constexpr auto PLANE_TEXTURE = "plane";
    static constexpr auto CORN_CELL_TEXTURE = "crn";
    static constexpr auto CLOWN_TEXTURE = "kloun";
};

} // namespace skyrowan
