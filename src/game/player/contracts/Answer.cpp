/*
 * Reads a named field through the record's own lookup if the answer is a record, and by indexing
 * the value otherwise.
 */
#include "game/player/contracts/Answer.h"

#include "game/player/contracts/BaseResponseContract.h"

namespace skyrowan {

Value Answer::field(const Value& answer, std::string_view name) {
    const auto* record = answer.toObject<SerializableObject>();
    return record ? record->getMember(name) : answer[name];
}

Value Answer::bare(bool success) {
    const auto answer = make<BaseResponseContract>();
    answer->success = success;
    return answer;
}

} // namespace skyrowan
