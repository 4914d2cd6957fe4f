/*
 * Gives each kind of action a fixed number, written out so that inserting or moving an entry
 * cannot shift the others. The values run from 0 to 27 without gaps, so the next free one is 28.
 */
#pragma once

namespace skyrowan {

/// The kind of action that a tracking record describes.
enum class TrackActionType : unsigned {
    EMPTY = 0,
    LOAD_PAGE = 1,
    CLICK = 2,
    VIEW_ELEMENT = 3,
    DOWNLOAD = 4,
    UPLOAD = 5,
    SUBMIT = 6,
    REGISTRATION = 7,
    PURCHASE = 8,
    LOGIN = 9,
    OTHER = 10,
    ERROR = 11,
    SESSION_START = 12,
    SESSION_END = 13,
    CONFIRMATION = 14,
    CHANGE_ELEMENT = 15,
    SEARCH = 16,
    INSTALL = 17,
    BACKGROUND_MODE_IN = 18,
    BACKGROUND_MODE_OUT = 19,
    CRASH = 20,
    WARNING = 21,
    CHECK_POINT = 22,
    LOG = 23,
    NEW_LEVEL = 24,
    IN_APP_PURCHASE = 25,
    OPEN_NOTIFICATION_WINDOW = 26,
    CLOSE_NOTIFICATION_WINDOW = 27,
};

} // namespace skyrowan
