/*
 * Joins the values into one text and logs it as an error if the last of two or more equals
 * `Log::ERROR`.
 */
#include "game/session/FieldLog.h"

#include "foundation/Log.h"

#include <iterator>
#include <string>

namespace skyrowan {

void FieldLog::writeValues(std::initializer_list<Value> values) {
    const std::string text = Log::join(values);
    if (values.size() > 1 && *std::rbegin(values) == Value(Log::ERROR)) {
        Log::cherror(Log::CH_FIELD, text);
    } else {
        Log::chlog(Log::CH_FIELD, text);
    }
}

} // namespace skyrowan
