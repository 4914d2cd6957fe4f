/*
 * Lets an error pass if no equal one was recorded, or if more than 10 seconds have gone by since;
 * validate records nothing, so onSent must follow a sending.
 */
#include "game/shell/monitor/MonitorErrorValidator.h"

#include "engine/time/SystemTime.h"

namespace skyrowan {

bool MonitorErrorValidator::validate(const MonitorErrorData& error) const {
    const auto sent = _sentAt.find(error);
    return sent == _sentAt.end() || SystemTime::now() - sent->second > COOLDOWN_TIME_SEC * 1000;
}

void MonitorErrorValidator::onSent(const MonitorErrorData& error) {
    _sentAt[error] = SystemTime::now();
}

} // namespace skyrowan
