/*
 * Names the short texts that stand for chips, obstacles, teleports, walls and spawn codes in a
 * level's data, and tells from a symbol's letters whether it matches and whether it has a colour.
 * FieldConverter splits a map into such symbols, which can then be compared with these constants
 * or passed to the two tests. Several constants share one text, so the text alone does not always
 * say which of them is meant. Letter case counts throughout. BALLS_COUNT is the only value here
 * that can change, and the tests do not read it.
 */
#pragma once

#include <string_view>

namespace skyrowan {

/// The vocabulary of level maps.
class GameConfig {
public:
    // Everything here is static, so no instance can be made.
    GameConfig() = delete;

    // Also the highest digit that the two tests strip from a symbol. They compute it as '0' +
    // MAX_COLORS, so it must stay a single digit: 10 would reach past '9' to ':'. Raising it also
    // changes which symbols share a stem, since "Pd7" keeps its 7 only while the limit is below 7.
    static constexpr int MAX_COLORS = 6;
    /// The number of colours in play, which each level sets.
    static inline int BALLS_COUNT = MAX_COLORS;

    /// Whether the symbol's chip takes part in matches. Both tests go by the letters alone.
    static bool isElementCombinated(std::string_view symbol);
    // Wider than isElementCombinated: it accepts all that the other accepts, and the stems "C" and
    // "F" besides. So "b3" passes both tests, "C3" passes only this one, and "lp3" passes neither.
    static bool doesElementHaveColor(std::string_view symbol);

    // Plain balls. Here and below the digit is a colour, and 0 the colour that was generated for the cell.
    static constexpr std::string_view MAP_BALL = "b";
    // FieldConverter::resolveRandom arrives at this form: it turns "brandom" into "b0".
    static constexpr std::string_view MAP_BALL_RANDOM = "b0";
    // The numbered colours run from 1 to MAX_COLORS, and all of them reduce to the stem "b". A new
    // colour needs a constant in each such family as well as a higher limit.
    static constexpr std::string_view MAP_BALL_1 = "b1";
    static constexpr std::string_view MAP_BALL_2 = "b2";
    static constexpr std::string_view MAP_BALL_3 = "b3";
    static constexpr std::string_view MAP_BALL_4 = "b4";
    static constexpr std::string_view MAP_BALL_5 = "b5";
    static constexpr std::string_view MAP_BALL_6 = "b6";

    // Special chips
    static constexpr std::string_view MAP_BOOSTER_4V = "v";
    // Reduces to "v", which is listed among the matching stems, so the chip matches whatever its
    // colour digit.
    static constexpr std::string_view MAP_BOOSTER_4V_RANDOM = "v0";
    static constexpr std::string_view MAP_BOOSTER_4V_1 = "v1";
    static constexpr std::string_view MAP_BOOSTER_4V_2 = "v2";
    static constexpr std::string_view MAP_BOOSTER_4V_3 = "v3";
    static constexpr std::string_view MAP_BOOSTER_4V_4 = "v4";
    static constexpr std::string_view MAP_BOOSTER_4V_5 = "v5";
    static constexpr std::string_view MAP_BOOSTER_4V_6 = "v6";
    // The same text as MAP_BOOSTER_4V, so comparing strings cannot tell the two apart. Without a
    // digit it still passes both tests, because they look at the stem alone.
    static constexpr std::string_view MAP_BOOSTER_4V_LIMITED = "v";
    static constexpr std::string_view MAP_BOOSTER_4H = "h";
    static constexpr std::string_view MAP_BOOSTER_4H_RANDOM = "h0";
    static constexpr std::string_view MAP_BOOSTER_4H_1 = "h1";
    static constexpr std::string_view MAP_BOOSTER_4H_2 = "h2";
    static constexpr std::string_view MAP_BOOSTER_4H_3 = "h3";
    static constexpr std::string_view MAP_BOOSTER_4H_4 = "h4";
    static constexpr std::string_view MAP_BOOSTER_4H_5 = "h5";
    static constexpr std::string_view MAP_BOOSTER_4H_6 = "h6";
    // Equal to MAP_BOOSTER_4H, just as the vertical pair is equal.
    static constexpr std::string_view MAP_BOOSTER_4H_LIMITED = "h";
    // TELEPORT_W_OUT has this same text; only a colour digit, as in "w2", sets the chip apart from
    // it.
    static constexpr std::string_view MAP_BOMB_WRAPPED = "w";
    static constexpr std::string_view MAP_BOMB_WRAPPED_RANDOM = "w0";
    static constexpr std::string_view MAP_BOMB_WRAPPED_1 = "w1";
    static constexpr std::string_view MAP_BOMB_WRAPPED_2 = "w2";
    static constexpr std::string_view MAP_BOMB_WRAPPED_3 = "w3";
    static constexpr std::string_view MAP_BOMB_WRAPPED_4 = "w4";
    static constexpr std::string_view MAP_BOMB_WRAPPED_5 = "w5";
    static constexpr std::string_view MAP_BOMB_WRAPPED_6 = "w6";
    // Stems are compared whole, so "mt4" reduces to "mt" and is not confused with "m", the text of
    // MAP_LICORICE_GLASS_HARD.
    static constexpr std::string_view MAP_BOOSTER_T = "mt";
    static constexpr std::string_view MAP_BOOSTER_T_RANDOM = "mt0";
    static constexpr std::string_view MAP_BOOSTER_T_1 = "mt1";
    static constexpr std::string_view MAP_BOOSTER_T_2 = "mt2";
    static constexpr std::string_view MAP_BOOSTER_T_3 = "mt3";
    static constexpr std::string_view MAP_BOOSTER_T_4 = "mt4";
    static constexpr std::string_view MAP_BOOSTER_T_5 = "mt5";
    static constexpr std::string_view MAP_BOOSTER_T_6 = "mt6";
    // The 5 is part of the name and not a colour, yet the tests strip it all the same. That leaves
    // "m", which is in neither list, so this chip neither matches nor has a colour by their
    // answer.
    static constexpr std::string_view MAP_BOMB_MATCH5 = "m5";

    // Coloured obstacles
    static constexpr std::string_view MAP_GINGERMAN = "g";
    // Reduces to "g", a matching stem. The bare letter is also the text of TELEPORT_S_OUT.
    static constexpr std::string_view MAP_GINGERMAN_RANDOM = "g0";
    static constexpr std::string_view MAP_GINGERMAN_1 = "g1";
    static constexpr std::string_view MAP_GINGERMAN_2 = "g2";
    static constexpr std::string_view MAP_GINGERMAN_3 = "g3";
    static constexpr std::string_view MAP_GINGERMAN_4 = "g4";
    static constexpr std::string_view MAP_GINGERMAN_5 = "g5";
    static constexpr std::string_view MAP_GINGERMAN_6 = "g6";
    // Has its own entry among the matching stems: "mb2" becomes "mb", which does not equal the
    // plain ball's "b".
    static constexpr std::string_view MAP_BALL_MARKED_CANDY = "mb";
    static constexpr std::string_view MAP_BALL_MARKED_CANDY_RANDOM = "mb0";
    static constexpr std::string_view MAP_BALL_MARKED_CANDY_1 = "mb1";
    static constexpr std::string_view MAP_BALL_MARKED_CANDY_2 = "mb2";
    static constexpr std::string_view MAP_BALL_MARKED_CANDY_3 = "mb3";
    static constexpr std::string_view MAP_BALL_MARKED_CANDY_4 = "mb4";
    static constexpr std::string_view MAP_BALL_MARKED_CANDY_5 = "mb5";
    static constexpr std::string_view MAP_BALL_MARKED_CANDY_6 = "mb6";
    // The two line destroyers, "cv" and "ch", are listed as matching stems of their own, apart
    // from the boosters "v" and "h".
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER = "cv";
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER_RANDOM = "cv0";
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER_1 = "cv1";
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER_2 = "cv2";
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER_3 = "cv3";
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER_4 = "cv4";
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER_5 = "cv5";
    static constexpr std::string_view MAP_BALL_V_LINE_DESTROYER_6 = "cv6";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER = "ch";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER_RANDOM = "ch0";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER_1 = "ch1";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER_2 = "ch2";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER_3 = "ch3";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER_4 = "ch4";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER_5 = "ch5";
    static constexpr std::string_view MAP_BALL_H_LINE_DESTROYER_6 = "ch6";
    // Has a colour but takes no part in matches: "C3" reduces to "C", which only
    // doesElementHaveColor accepts. The capital matters, as the comparison is exact.
    static constexpr std::string_view MAP_BLOCKER_CREAM = "C";
    static constexpr std::string_view MAP_BLOCKER_CREAM_RANDOM = "C0";
    static constexpr std::string_view MAP_BLOCKER_CREAM_1 = "C1";
    static constexpr std::string_view MAP_BLOCKER_CREAM_2 = "C2";
    static constexpr std::string_view MAP_BLOCKER_CREAM_3 = "C3";
    static constexpr std::string_view MAP_BLOCKER_CREAM_4 = "C4";
    static constexpr std::string_view MAP_BLOCKER_CREAM_5 = "C5";
    static constexpr std::string_view MAP_BLOCKER_CREAM_6 = "C6";
    // Treated like "C" by both tests: coloured, but not matching.
    static constexpr std::string_view MAP_BLOCKER_FORM = "F";
    static constexpr std::string_view MAP_BLOCKER_FORM_RANDOM = "F0";
    static constexpr std::string_view MAP_BLOCKER_FORM_1 = "F1";
    static constexpr std::string_view MAP_BLOCKER_FORM_2 = "F2";
    static constexpr std::string_view MAP_BLOCKER_FORM_3 = "F3";
    static constexpr std::string_view MAP_BLOCKER_FORM_4 = "F4";
    static constexpr std::string_view MAP_BLOCKER_FORM_5 = "F5";
    static constexpr std::string_view MAP_BLOCKER_FORM_6 = "F6";
    // A capital, so it differs from the ball's "b". Its stem is listed as matching, so "B" and a
    // form with a colour digit, such as "B2", pass both tests.
    static constexpr std::string_view MAP_TIMEBOMB = "B";
    // In neither list of stems, so both tests answer false for the whole family, digits included.
    // The numbers end at 5 here, one short of MAX_COLORS.
    static constexpr std::string_view MAP_BLOCKER_LOCKED = "lp";
    static constexpr std::string_view MAP_BLOCKER_LOCKED_PET_RANDOM = "lp0";
    static constexpr std::string_view MAP_BLOCKER_LOCKED_PET_1 = "lp1";
    static constexpr std::string_view MAP_BLOCKER_LOCKED_PET_2 = "lp2";
    static constexpr std::string_view MAP_BLOCKER_LOCKED_PET_3 = "lp3";
    static constexpr std::string_view MAP_BLOCKER_LOCKED_PET_4 = "lp4";
    static constexpr std::string_view MAP_BLOCKER_LOCKED_PET_5 = "lp5";
    // This stem is in neither list too: "st1" to "st6" count as neither matching nor coloured,
    // although their numbers run as far as the colours do.
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC_MAP = "st";
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC_1 = "st1";
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC_2 = "st2";
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC_3 = "st3";
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC_4 = "st4";
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC_5 = "st5";
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC_6 = "st6";

    // Drop items and puzzle pieces
    static constexpr std::string_view MAP_DROP_ELEMENT = "d{id}";
    // The number is an id, not a colour. Stripped of it, the symbol would read "d", the text of
    // MAP_EMPTY_GLASS, so drop items must be told apart by the whole symbol.
    static constexpr std::string_view MAP_DROP_ELEMENT_1 = "d1";
    static constexpr std::string_view MAP_DROP_ELEMENT_2 = "d2";
    static constexpr std::string_view MAP_DROP_ELEMENT_3 = "d3";
    static constexpr std::string_view MAP_DROP_ELEMENT_4 = "d4";
    // The pieces go up to 8, past the range of colour digits. The tests reduce "Pd6" to "Pd" but
    // leave "Pd7" and "Pd8" whole; none of these is a listed stem, so the answer is false either
    // way.
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP = "Pd";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_1 = "Pd1";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_2 = "Pd2";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_3 = "Pd3";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_4 = "Pd4";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_5 = "Pd5";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_6 = "Pd6";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_7 = "Pd7";
    static constexpr std::string_view MAP_BALL_PUZZLE_DROP_8 = "Pd8";

    // Licorice, glass and nets
    static constexpr std::string_view MAP_LICORICE_1 = "k";
    // The licorice texts grow out of one another: "k" begins all five and "kh" begins the last
    // three. Compare whole symbols, since a test of the beginning would take "khpp" for "kh".
    static constexpr std::string_view MAP_LICORICE_2 = "km";
    static constexpr std::string_view MAP_LICORICE_3 = "kh";
    static constexpr std::string_view MAP_LICORICE_4 = "khp";
    static constexpr std::string_view MAP_LICORICE_5 = "khpp";
    static constexpr std::string_view MAP_LICORICE_GLASS = "l";
    static constexpr std::string_view MAP_LICORICE_GLASS_HARD = "m";
    // A bare digit, which the tests strip to nothing, so glass neither matches nor has a colour.
    // CELL_CREATIVE has the same text, and MAP_GLASS_HARD shares "2" with CELL_DENIED_DROP.
    static constexpr std::string_view MAP_GLASS = "1";
    static constexpr std::string_view MAP_GLASS_HARD = "2";
    // Without a number this is glass; with one, as in "d1", it is a drop item.
    static constexpr std::string_view MAP_EMPTY_GLASS = "d";
    static constexpr std::string_view MAP_EMPTY_GLASS_MEDIUM = "f";
    static constexpr std::string_view MAP_EMPTY_GLASS_HARD = "p";
    static constexpr std::string_view SPECIAL_BLOCKER_PREF = "sp";
    static constexpr std::string_view MAP_CLASS_SPECIAL1 = "sp1";
    static constexpr std::string_view MAP_CLASS_SPECIAL2 = "sp2";
    static constexpr std::string_view MAP_CLASS_SPECIAL3 = "sp3";
    // Of these three digits only the 6 falls in the range that the tests strip; 7 and 8 stay. No
    // digit is a listed stem, so the answers are the same for all three.
    static constexpr std::string_view MAP_RESPAWN = "6";
    static constexpr std::string_view MAP_RESPAWN_GLASS = "7";
    static constexpr std::string_view MAP_RESPAWN_GLASS_HARD = "8";
    static constexpr std::string_view MAP_NET = "9";
    // The 9 lies above the colour range and stays: "9c1" reduces to "9c", not to "c".
    static constexpr std::string_view MAP_NET_CLONE = "9c";
    static constexpr std::string_view MAP_NET_CLONE_1 = "9c1";
    static constexpr std::string_view MAP_NET_CLONE_2 = "9c2";
    static constexpr std::string_view MAP_NET_GLASS = "a";
    // The same text as MAP_BALL, so isElementCombinated("b") is true for this one too. A caller
    // must already know that it is not looking at a net before it relies on that answer.
    static constexpr std::string_view MAP_NET_GLASS_HARD = "b";
    // The braces are part of the text, so this constant equals none of the numbered nets below; it
    // shows their pattern, with the number in place of "{id}".
    static constexpr std::string_view MAP_NET_MOVABLE = "bnm{id}";
    static constexpr std::string_view MAP_NET_MOVABLE_1 = "bnm1";
    static constexpr std::string_view MAP_NET_MOVABLE_2 = "bnm2";
    static constexpr std::string_view MAP_NET_MOVABLE_3 = "bnm3";

    // Other blockers
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_1 = "K";
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_2 = "L";
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_3 = "M";
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_4 = "N";
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_5 = "O";
    // The cake forms add a small "c" to the wrapper's capital, so "K", "Kc" and "Kt" are three
    // different symbols that begin alike.
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_CAKE_1 = "Kc";
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_CAKE_2 = "Lc";
    static constexpr std::string_view MAP_BLOCKER_WRAPPER_CAKE_3 = "Mc";
    static constexpr std::string_view MAP_BLOCKER_TARGET = "Kt";
    // "em" also begins "emm" and "emh", so a test of the beginning alone would accept all three.
    static constexpr std::string_view MAP_EMBER = "em";
    static constexpr std::string_view MAP_EMBER_MEDIUM = "emm";
    static constexpr std::string_view MAP_EMBER_HARD = "emh";
    // The basket texts begin with the ball's letter, but their stems are compared whole and are in
    // neither list.
    static constexpr std::string_view MAP_BASKET_EMPTY = "be";
    static constexpr std::string_view MAP_BASKET_HALF_FULL = "bhf";
    static constexpr std::string_view MAP_BASKET_ALLMOST_FULL = "baf";
    // The tests strip the 4 from the middle, which gives "gbx"; that is no listed stem, so the
    // generator counts as neither matching nor coloured.
    static constexpr std::string_view BLOCKER_GENERATOR_BOOSTER_4x_STATIC_MAP = "gb4x";
    static constexpr std::string_view BLOCKER_GENERATOR_BOOSTER_L_STATIC_MAP = "gbL";
    static constexpr std::string_view BLOCKER_GENERATOR_BOOSTER_T_STATIC_MAP = "gbT";
    // As with "m5", the digit belongs to the name and is no colour.
    static constexpr std::string_view MAP_BLOCKER_PI_5 = "P5";
    static constexpr std::string_view MAP_BLOCKER_PI_6 = "P6";
    // Reduces to "gt", which is not the gingerman's "g", so a gold bar is not taken for a coloured
    // chip.
    static constexpr std::string_view MAP_BLOCKER_GOLD_BAR1 = "gt1";
    static constexpr std::string_view MAP_BLOCKER_GOLD_BAR2 = "gt2";
    static constexpr std::string_view MAP_BLOCKER_GOLD_BAR3 = "gt3";
    static constexpr std::string_view MAP_BLOCKER_GOLD_BAR_EMPTY1 = "ge1";
    static constexpr std::string_view MAP_BLOCKER_GOLD_BAR_EMPTY2 = "ge2";
    static constexpr std::string_view MAP_BLOCKER_GOLD_BAR_EMPTY3 = "ge3";
    static constexpr std::string_view MAP_BLOCKER_DISH = "D";
    // One letter away from the movable nets, which begin with "bnm".
    static constexpr std::string_view MAP_BLOCKER_MOVABLE_MARKER = "bmm";

    // Cells, holes and exits
    static constexpr std::string_view MAP_EMPTY = "e";
    static constexpr std::string_view MAP_WHOLE = "I";
    // A capital, distinct from the small "h" of the horizontal booster.
    static constexpr std::string_view MAP_WHOLE_BLOCKING = "H";
    static constexpr std::string_view MAP_WHOLE_SPAWN = "S";
    static constexpr std::string_view MAP_INGRADIENT_RECIVER = "r";

    // Teleports
    static constexpr std::string_view TELEPORT_Z_IN = "Z";
    // The lettered teleports come in pairs, a capital for the way in and the small letter for the
    // way out, so changing the case of a symbol turns one end into the other.
    static constexpr std::string_view TELEPORT_Z_OUT = "z";
    static constexpr std::string_view TELEPORT_Y_IN = "Y";
    static constexpr std::string_view TELEPORT_Y_OUT = "y";
    static constexpr std::string_view TELEPORT_X_IN = "X";
    static constexpr std::string_view TELEPORT_X_OUT = "x";
    static constexpr std::string_view TELEPORT_W_IN = "W";
    static constexpr std::string_view TELEPORT_W_OUT = "w";
    static constexpr std::string_view TELEPORT_V_IN = "V";
    // The same text as MAP_BOOSTER_4V. The bare ways out "v", "w" and "g" all equal matching
    // stems, so isElementCombinated is true for them as well.
    static constexpr std::string_view TELEPORT_V_OUT = "v";
    static constexpr std::string_view TELEPORT_U_IN = "U";
    static constexpr std::string_view TELEPORT_U_OUT = "u";
    static constexpr std::string_view TELEPORT_T_IN = "T";
    static constexpr std::string_view TELEPORT_T_OUT = "t";
    // The S pair is written with "G" and "g"; the text "S" is MAP_WHOLE_SPAWN.
    static constexpr std::string_view TELEPORT_S_IN = "G";
    static constexpr std::string_view TELEPORT_S_OUT = "g";
    static constexpr std::string_view TELEPORT_Q_IN = "Q";
    static constexpr std::string_view TELEPORT_Q_OUT = "q";
    static constexpr std::string_view TELEPORT_POINT = "prt";

    // Walls; `StaticBorderID` has the sides of each number
    static constexpr std::string_view STATIC_BORDER_PREF = "sb";
    // The numbers run to 15, so read the number whole: a symbol that begins with "sb1" may also be
    // "sb10" to "sb15". Stems are no help, as "sb3" and "sb12" both reduce to "sb".
    static constexpr std::string_view STATIC_BORDER1 = "sb1";
    static constexpr std::string_view STATIC_BORDER2 = "sb2";
    static constexpr std::string_view STATIC_BORDER3 = "sb3";
    static constexpr std::string_view STATIC_BORDER4 = "sb4";
    static constexpr std::string_view STATIC_BORDER5 = "sb5";
    static constexpr std::string_view STATIC_BORDER6 = "sb6";
    static constexpr std::string_view STATIC_BORDER7 = "sb7";
    static constexpr std::string_view STATIC_BORDER8 = "sb8";
    static constexpr std::string_view STATIC_BORDER9 = "sb9";
    static constexpr std::string_view STATIC_BORDER10 = "sb10";
    static constexpr std::string_view STATIC_BORDER11 = "sb11";
    static constexpr std::string_view STATIC_BORDER12 = "sb12";
    static constexpr std::string_view STATIC_BORDER13 = "sb13";
    static constexpr std::string_view STATIC_BORDER14 = "sb14";
    static constexpr std::string_view STATIC_BORDER15 = "sb15";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH_PREF = "eb";
    // Numbered 1 to 15 like the plain walls, with the same need to read both digits.
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH1 = "eb1";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH2 = "eb2";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH3 = "eb3";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH4 = "eb4";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH5 = "eb5";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH6 = "eb6";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH7 = "eb7";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH8 = "eb8";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH9 = "eb9";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH10 = "eb10";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH11 = "eb11";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH12 = "eb12";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH13 = "eb13";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH14 = "eb14";
    static constexpr std::string_view STATIC_BORDER_WITH_MATCH15 = "eb15";

    // Hidden objects
    static constexpr std::string_view SPECIAL_ROOT_PREF = "sr";
    // Begins with SPECIAL_ROOT_PREF, yet FieldConverter::isHiddenObjectPart keeps them apart by
    // asking for a digit right after the prefix: "src2" is a part for "src" but not for "sr".
    static constexpr std::string_view SPECIAL_ROOT_CLONE_PREF = "src";

    // Spawn codes, one for each column
    static constexpr std::string_view CELL_DENIED = "0";
    // These digits have a meaning of their own: "1" here is not the glass of the map, so a spawn
    // code must not be looked up among the map symbols.
    static constexpr std::string_view CELL_CREATIVE = "1";
    static constexpr std::string_view CELL_DENIED_DROP = "2";
    static constexpr std::string_view CELL_CREATIVE_DROP = "3";
    static constexpr std::string_view CELL_CREATIVE_GINGERMAN = "4";
    static constexpr std::string_view CELL_CREATIVE_MARKED_CANDY = "5";
};

} // namespace skyrowan
