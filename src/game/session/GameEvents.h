/*
 * Gives the names under which events are sent and heard on the context's bus, each a compile-time
 * constant around a string. Sender and listener use the same constant and must agree on the data
 * noted beside it, as nothing in the name enforces its form. For the end of a fall and the end of
 * a move, numbered names split one moment into stages, the highest number first and the plain name
 * last. The array at the end gathers the names whose listeners go when a field is destroyed; names
 * outside it are not covered by that clean-up.
 */
#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// The names of the events on the context's bus, `context().bus()`.
class GameEvents {
public:
    // Everything here is a static constant, so there is nothing an object could hold.
    GameEvents() = delete;

    // In `IN_GAME_EVENTS`, so a listener that is to serve the next field as well must be added
    // again after the old one is destroyed.
    static constexpr auto REMOVE_BALL = EventName{"GameEvents::REMOVE_BALL"};
    /// Data: the ball, or none when an action has ended.
    static constexpr auto BALL_REMOVED = EventName{"GameEvents::BALL_REMOVED"};
    static constexpr auto ALL_BALLS_REMOVED = EventName{"GameEvents::ALL_BALLS_REMOVED"};
    /// Data, here and in the next two: {"ball"}.
    static constexpr auto BALL_SWAPPED = EventName{"GameEvents::BALL_SWAPPED"};
    // The string differs from that of `BALL_SWAPPED`, so this is an event of its own: listening to
    // one does not subscribe to the other.
    static constexpr auto BALL_SWAPPED_1 = EventName{"GameEvents::BALL_SWAPPED_1"};
    static constexpr auto BALL_SWAPPED_2 = EventName{"GameEvents::BALL_SWAPPED_2"};
    // The string says ALL_BALL_SWAPPED, without the S of the constant. Go through the constant,
    // since a string typed after its name would be another event.
    static constexpr auto ALL_BALLS_SWAPPED = EventName{"GameEvents::ALL_BALL_SWAPPED"};
    // In `IN_GAME_EVENTS`, while `SWAP_BALL_SUCCESS` is not: after a field is destroyed, the
    // listeners of this one are gone and those of the other are left alone by that list.
    static constexpr auto SWAP_BALL = EventName{"GameEvents::SWAP_BALL"};
    // Outside `IN_GAME_EVENTS`, unlike `ALL_BALLS_FELLDOWN` and its three numbered forms, so
    // whoever listens has to see to the removal.
    static constexpr auto BALL_FELLDOWN = EventName{"GameEvents::BALL_FELLDOWN"};
    /// Sent last of the four, after 3, 2 and 1.
    static constexpr auto ALL_BALLS_FELLDOWN = EventName{"GameEvents::ALL_BALLS_FELLDOWN"};
    // Third of the four, so listeners here find the work of 3 and 2 done and still come before
    // those of the plain name.
    static constexpr auto ALL_BALLS_FELLDOWN_1 = EventName{"GameEvents::ALL_BALLS_FELLDOWN_1"};
    // Second of the four, between 3 and 1.
    static constexpr auto ALL_BALLS_FELLDOWN_2 = EventName{"GameEvents::ALL_BALLS_FELLDOWN_2"};
    // First of the four, the place for work that the later stages rely on. With A listening here,
    // B to 1 and C to the plain name, the calls come as A, B, C, whichever listener was added
    // first.
    static constexpr auto ALL_BALLS_FELLDOWN_3 = EventName{"GameEvents::ALL_BALLS_FELLDOWN_3"};
    // Stands outside the chain of four and outside `IN_GAME_EVENTS`, so neither their order nor
    // their clean-up applies to it.
    static constexpr auto ALL_BALLS_FELLDOWN_SIMULATE = EventName{"GameEvents::ALL_BALLS_FELLDOWN_SIMULATE"};
    static constexpr auto START_FALLING = EventName{"GameEvents::START_FALLING"};
    // BRAKE and BROKEN are two events and not two spellings of one; check which is meant when
    // adding a listener.
    static constexpr auto GLASS_BRAKE = EventName{"GameEvents::GLASS_BRAKE"};
    static constexpr auto GLASS_BROKEN = EventName{"GameEvents::GLASS_BROKEN"};
    static constexpr auto ALL_GLASS_BROKEN = EventName{"GameEvents::ALL_GLASS_BROKEN"};
    static constexpr auto BLOCKER_MOVE_AND_DESTROY_END = EventName{"GameEvents::BLOCKER_MOVE_AND_DESTROY_END"};
    static constexpr auto GAME_WIN = EventName{"GameEvents::GAME_WIN"};
    // Spelled LOOSE in the constant and in the string alike.
    static constexpr auto GAME_LOOSE = EventName{"GameEvents::GAME_LOOSE"};
    /// No data: read `TurnState::ofLevel().state()`.
    static constexpr auto STATE_CHANGE = EventName{"GameEvents::STATE_CHANGE"};
    /// Data: the ball, already destroyed.
    static constexpr auto BALL_BLOWED = EventName{"GameEvents::BALL_BLOWED"};
    // Starts like `BALL_BLOWED` but is separate from it, and is not in `IN_GAME_EVENTS` as that
    // one is.
    static constexpr auto BALL_BLOWED_COUNT_CHANGE = EventName{"GameEvents::BALL_BLOWED_COUNT_CHANGE"};
    static constexpr auto SPECIAL_GLASS_BLOWED = EventName{"GameEvents::SPECIAL_GLASS_BLOWED"};
    /// Data: the colour.
    static constexpr auto FLYING_BLOWED = EventName{"GameEvents::FLYING_BLOWED"};
    /// Data, here and in the next: the ball's record (`Chip`), as it stood when told.
    static constexpr auto BALL_BLOWED_TASK = EventName{"GameEvents::BALL_BLOWED_TASK"};
    // Since the record shows the ball at the time of sending, read the ball's details from it and
    // not from the field.
    static constexpr auto BALL_BLOWING = EventName{"GameEvents::BALL_BLOWING"};
    /// Data: {"type": goal key}.
    static constexpr auto FLYING_BLOCKER_BLOWED = EventName{"GameEvents::FLYING_BLOCKER_BLOWED"};
    /// Data: {"type": chip type}.
    static constexpr auto BLOCKER_BLOWED_TASK = EventName{"GameEvents::BLOCKER_BLOWED_TASK"};
    // Of the three similar blocker names, only `BLOCKER_BLOWED` is in `IN_GAME_EVENTS`; this one
    // and `BLOCKER_BLOWED_TASK` are not.
    static constexpr auto BLOCKER_BLOWING = EventName{"GameEvents::BLOCKER_BLOWING"};
    static constexpr auto ALL_TASKS_COMPLETE = EventName{"GameEvents::ALL_TASKS_COMPLETE"};
    static constexpr auto TASK_GUARANTED_COMPLETE = EventName{"GameEvents::TASK_GUARANTED_COMPLETE"};
    static constexpr auto TASK_AUTO_COMPLETED = EventName{"GameEvents::TASK_AUTO_COMPLETED"};
    /// Sent last of the three, after 2 and 1, whenever the field settles.
    static constexpr auto MOVE_END = EventName{"GameEvents::MOVE_END"};
    // Second of the three: it follows 2 and precedes the plain name.
    static constexpr auto MOVE_END_1 = EventName{"GameEvents::MOVE_END_1"};
    // First of the three, for work that must be done before listeners of 1 and of the plain name
    // run.
    static constexpr auto MOVE_END_2 = EventName{"GameEvents::MOVE_END_2"};
    static constexpr auto NEW_TURN_READY = EventName{"GameEvents::NEW_TURN_READY"};
    static constexpr auto OPTIONAL_LEVEL_COMPLETED = EventName{"GameEvents::OPTIONAL_LEVEL_COMPLETED"};
    static constexpr auto JIGSAW_PUZZLE_COMPLETED = EventName{"GameEvents::JIGSAW_PUZZLE_COMPLETED"};
    static constexpr auto JIGSAW_PIECE_BINDED = EventName{"GameEvents::JIGSAW_PIECE_BINDED"};
    static constexpr auto JIGSAW_PREVIEW_BOOSTER_ACTIVATE = EventName{"GameEvents::JIGSAW_PREVIEW_BOOSTER_ACTIVATE"};
    static constexpr auto JIGSAW_EDGE_BOOSTER_ACTIVATE = EventName{"GameEvents::JIGSAW_EDGE_BOOSTER_ACTIVATE"};
    static constexpr auto JIGSAW_SKIPED = EventName{"GameEvents::JIGSAW_SKIPED"};
    static constexpr auto JIGSAW_LEVEL_READY = EventName{"GameEvents::JIGSAW_LEVEL_READY"};
    static constexpr auto MOVES_COUNT_CHANGE = EventName{"GameEvents::MOVES_COUNT_CHANGE"};
    static constexpr auto NEW_GAME_STARTED = EventName{"GameEvents::NEW_GAME_STARTED"};
    static constexpr auto NEW_GAME_ENDED = EventName{"GameEvents::NEW_GAME_ENDED"};
    static constexpr auto SWAP_BALL_SUCCESS = EventName{"GameEvents::SWAP_BALL_SUCCESS"};
    static constexpr auto BALL_MOVING_TO_TELEPORT = EventName{"GameEvents::BALL_MOVING_TO_TELEPORT"};
    // The string says INGRADIENT where the constant says DROP_CHIP, so a search for one does not
    // find the other.
    static constexpr auto DROP_CHIP_COLLECTED = EventName{"GameEvents::INGRADIENT_COLLECTED"};
    static constexpr auto PUZZLE_DROP_COLLECTED = EventName{"GameEvents::PUZZLE_DROP_COLLECTED"};
    static constexpr auto PUZZLE_DROP_COUNT_INIT = EventName{"GameEvents::PUZZLE_DROP_COUNT_INIT"};
    /// Data: {"chip", "cell"}: a chip just spawned, before the kinds that come out of spawn points may take it.
    static constexpr auto BALL_CREATED_1 = EventName{"GameEvents::BALL_CREATED_1"};
    static constexpr auto BLOCKER_CREATED = EventName{"GameEvents::BLOCKER_CREATED"};
    static constexpr auto GAME_INITIALIZED = EventName{"GameEvents::GAME_INITIALIZED"};
    static constexpr auto GAME_VIEW_INITIALIZED = EventName{"GameEvents::GAME_VIEW_INITIALIZED"};
    static constexpr auto GAME_TASKS_INITIALIZED = EventName{"GameEvents::GAME_TASKS_INITIALIZED"};
    static constexpr auto LEVEL_START = EventName{"GameEvents::LEVEL_START"};
    static constexpr auto LEVEL_WIN = EventName{"GameEvents::LEVEL_WIN"};
    // The string has the words in another order, TIMEBOMB_ADD_TIME. `BALL_ADD_TIME` is a different
    // event.
    static constexpr auto ADD_BOMB_TIME = EventName{"GameEvents::TIMEBOMB_ADD_TIME"};
    static constexpr auto TIMEBOMB_REMOVED = EventName{"GameEvents::TIMEBOMB_REMOVED"};
    // As with `DROP_CHIP_COLLECTED`, the string says INGRADIENT.
    static constexpr auto DROP_CHIP_CREATED = EventName{"GameEvents::INGRADIENT_CREATED"};
    static constexpr auto GINGERMAN_STEP = EventName{"GameEvents::GINGERMAN_STEP"};
    static constexpr auto GINGERMAN_ADD_MOVES = EventName{"GameEvents::GINGERMAN_ADD_MOVES"};
    static constexpr auto BOSS_LIFE_CHANGE = EventName{"GameEvents::BOSS_LIFE_CHANGE"};
    static constexpr auto UPDATE_COMPLETE_RATIO = EventName{"GameEvents::UPDATE_COMPLETE_RATIO"};
    static constexpr auto BOSS_SPLASH_ANIM = EventName{"GameEvents::BOSS_SPLASH_ANIM"};
    static constexpr auto ELEMENT_COLLECTED = EventName{"GameEvents::ELEMENT_COLLECTED"};
    /// Data: {"type": chip type}; licorice sends itself.
    static constexpr auto BLOCKER_BLOWED = EventName{"GameEvents::BLOCKER_BLOWED"};
    // Separate from `BLOCKER_BLOWED`, though both are in `IN_GAME_EVENTS` and lose their listeners
    // together.
    static constexpr auto BLOCKER_DESTROYED = EventName{"GameEvents::BLOCKER_DESTROYED"};
    // No name from here on is in `IN_GAME_EVENTS`, so a listener that lives no longer than a field
    // must be removed by its owner.
    static constexpr auto HELPER_PERSONAGE_INIT = EventName{"GameEvents::HELPER_PERSONAGE_INIT"};
    static constexpr auto HELPER_LIFE_CHANGE = EventName{"GameEvents::HELPER_LIFE_CHANGE"};
    static constexpr auto HELPER_LIFE_SET_START_VALUE = EventName{"GameEvents::HELPER_LIFE_SET_START_VALUE"};
    static constexpr auto HELPER_ACTION_START = EventName{"GameEvents::HELPER_ACTION_START"};
    static constexpr auto HELPER_ACTION_FINISH = EventName{"GameEvents::HELPER_ACTION_FINISH"};
    static constexpr auto HELPER_ACTION = EventName{"GameEvents::HELPER_ACTION"};
    static constexpr auto HELPER_ANIMATION_START = EventName{"GameEvents::HELPER_ANIMATION_START"};
    static constexpr auto HELPER_READY_ANIMATION = EventName{"GameEvents::HELPER_READY_ANIMATION"};
    static constexpr auto HELPER_READY_ANIMATION_DONE = EventName{"GameEvents::HELPER_READY_ANIMATION_DONE"};
    // Not to be mixed up with `HELPER_READY_ANIMATION`: names with and without GAME_ in front are
    // different events.
    static constexpr auto GAME_HELPER_READY = EventName{"GameEvents::GAME_HELPER_READY"};
    static constexpr auto GAME_HELPER_CHARGED = EventName{"GameEvents::GAME_HELPER_CHARGED"};
    static constexpr auto GAME_HELPER_UNLOKED = EventName{"GameEvents::GAME_HELPER_UNLOKED"};
    static constexpr auto GAME_HELPER_TARGET_COLLECTED = EventName{"GameEvents::GAME_HELPER_TARGET_COLLECTED"};
    static constexpr auto COLLECT_STAR = EventName{"GameEvents::COLLECT_STAR"};
    static constexpr auto BALL_ADD_TIME = EventName{"GameEvents::BALL_ADD_TIME"};
    static constexpr auto FIELD_SHUFFLED = EventName{"GameEvents::FIELD_SHUFFLED"};
    // The string ends in FIELD_SHUFFLED but begins with TELEPORTING_BALL, which keeps it distinct
    // from the event `FIELD_SHUFFLED`.
    static constexpr auto TELEPORTING_BALL = EventName{"TELEPORTING_BALL::FIELD_SHUFFLED"};
    // From here to `GO_TO_GAME` the strings have no "GameEvents::" in front, so a filter on that
    // prefix passes over them.
    static constexpr auto TASK_CONDITION_CHANGED = EventName{"TASK_CONDITION_CHANGED"};
    static constexpr auto TASK_CONDITION_SET_START_VALUE = EventName{"TASK_CONDITION_SET_START_VALUE"};
    static constexpr auto SCORES_COUNT_CHANGED = EventName{"SCORES_COUNT_CHANGED"};
    static constexpr auto LIVES_COUNT_CHANGED = EventName{"LIVES_COUNT_CHANGED"};
    static constexpr auto LIVES_TIMER_UPDATE = EventName{"LIVES_TIMER_UPDATE"};
    static constexpr auto UNLOCK_LEVELS_TIMER_UPDATE = EventName{"UNLOCK_LEVELS_TIMER_UPDATE"};
    static constexpr auto NEW_LEVELS_UNLOCKED = EventName{"NEW_LEVELS_UNLOCKED"};
    static constexpr auto UNLOCK_LEVELS_UPDATE = EventName{"UNLOCK_LEVELS_UPDATE"};
    static constexpr auto BALANCE_CHANGED = EventName{"BALANCE_CHANGED"};
    // Separate from `BALANCE_CHANGED`: a view that shows both balances needs a listener for each.
    static constexpr auto SOFT_CURRENCEY_BALANCE_CHANGED = EventName{"SOFT_CURRENCEY_BALANCE_CHANGED"};
    static constexpr auto EXIT_GAME = EventName{"EXIT_GAME"};
    static constexpr auto GO_TO_GAME = EventName{"GO_TO_GAME"};
    // The prefix is back from here on, up to `MAP_STATE_ENTER`, whose string follows another
    // pattern.
    static constexpr auto UPDATE_MAP = EventName{"GameEvents::UPDATE_MAP"};
    static constexpr auto SCROLLING_MAP = EventName{"GameEvents::SCROLLING_MAP"};
    static constexpr auto UPDATE_MAP_BACKGROUD = EventName{"GameEvents::UPDATE_MAP_BACKGROUD"};
    static constexpr auto GAME_FRIENDS_RECEIVED = EventName{"GameEvents::GAME_FRIENDS_RECEIVED"};
    /// The player's social id is another, or none any more; data: the new one.
    static constexpr auto SOCIAL_ID_CHANGED = EventName{"GameEvents::SOCIAL_ID_CHANGED"};
    static constexpr auto DISABLE_DAILY = EventName{"GameEvents::DISABLE_DAILY"};
    static constexpr auto USED_DAILY = EventName{"GameEvents::USED_DAILY"};
    static constexpr auto GOODS_LOADED = EventName{"GameEvents::GOODS_LOADED"};
    static constexpr auto PAYMENT_FAILED = EventName{"GameEvents::PAYMENT_FAILED"};
    static constexpr auto IAP_ITEM_PURCHASED = EventName{"GameEvents::IAP_ITEM_PURCHASED"};
    static constexpr auto IAP_ITEM_RESTORED = EventName{"GameEvents::IAP_ITEM_RESTORED"};
    static constexpr auto GET_LEVEL_REWARD_BOX = EventName{"GameEvents::GET_LEVEL_REWARD_BOX"};
    static constexpr auto FB_LOGOUT = EventName{"GameEvents::FB_LOGOUT"};
    static constexpr auto FRIENDS_INFO_LOADED = EventName{"GameEvents::FRIENDS_INFO_LOADED"};
    static constexpr auto ORIENTATION_CHANGED = EventName{"GameEvents::ORIENTATION_CHANGED"};
    static constexpr auto FULLSCREEN_TOGGLED = EventName{"GameEvents::FULLSCREEN_TOGGLED"};
    static constexpr auto TUTORIAL_STEP_COMPLETE = EventName{"GameEvents::TUTORIAL_STEP_COMPLETE"};
    static constexpr auto TOUCHED_CELL_CHANGED = EventName{"GameEvents::TOUCHED_CELL_CHANGED"};
    static constexpr auto FIELD_CLOCK_CREATED = EventName{"GameEvents::FIELD_CLOCK_CREATED"};
    static constexpr auto ANIMATIONS_CLOCK_CREATED = EventName{"GameEvents::ANIMATIONS_CLOCK_CREATED"};
    static constexpr auto LOADING_LOCKER_ACTIVATE = EventName{"GameEvents::LOADING_LOCKER_ACTIVATE"};
    static constexpr auto LOADING_LOCKER_DISABLE = EventName{"GameEvents::LOADING_LOCKER_DISABLE"};
    static constexpr auto REWARDS_QUEST_CHANGE = EventName{"GameEvents::REWARDS_QUEST_CHANGE"};
    /// A map state has been entered; the map's `MapState::ON_MAP_STATE_ENTER`.
    static constexpr auto MAP_STATE_ENTER = EventName{"on_map_state_enter"};

    /// A field that is destroyed drops every listener of these, whoever added it.
    static constexpr EventName IN_GAME_EVENTS[] = {
        REMOVE_BALL,          BALL_REMOVED,       ALL_BALLS_REMOVED,    BALL_SWAPPED,
        BALL_SWAPPED_1,       BALL_SWAPPED_2,     ALL_BALLS_SWAPPED,    SWAP_BALL,
        BALL_BLOWED,          ALL_BALLS_FELLDOWN, ALL_BALLS_FELLDOWN_1, ALL_BALLS_FELLDOWN_2,
        ALL_BALLS_FELLDOWN_3, MOVE_END,           MOVE_END_1,           GLASS_BRAKE,
        GLASS_BROKEN,         ALL_GLASS_BROKEN,   BLOCKER_BLOWED,       BLOCKER_DESTROYED};
};

} // namespace skyrowan
