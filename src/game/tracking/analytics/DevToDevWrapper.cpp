/*
 * Feeds the progress analytics service: opens and closes its session, passes on purchases and
 * level changes, and turns a record's typed parameters into plain values. `construct` has to run
 * first, as it gives the service its user, level and keys before the session starts. `_level`
 * holds the level that the service last accepted through `setCurrentLevel`.
 */
#include "game/tracking/analytics/DevToDevWrapper.h"

#include "engine/services/ProgressAnalytics.h"
#include "engine/services/Services.h"
#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/shell/texts/DateText.h"
#include "game/tracking/TrackParams.h"

namespace skyrowan {
namespace {

constexpr Milliseconds LEVEL_RETRY_DELAY = 500;

ProgressAnalytics& service() {
    return Services::get<ProgressAnalytics>();
}

/// Absent for a type that the service does not take.
Value converted(const Dict& param) {
    // The declared type decides, not the value itself: a boolean goes out as text, and a date,
    // held in milliseconds, as local date text.
    const std::string& tag = param.typeData();
    if (tag == Dict::TYPE_NUMBER) {
        return param.data().toNumber();
    }
    if (tag == Dict::TYPE_INT) {
        return param.data().toInt();
    }
    if (tag == Dict::TYPE_STRING || tag == Dict::TYPE_BOOLEAN) {
        return param.data().toString();
    }
    return tag == Dict::TYPE_DATE ? Value(DateText::local(param.data().to<Milliseconds>())) : Value();
}

std::string newTransactionId() {
    // Milliseconds followed by a random part padded to three digits, so that two payments in the
    // same millisecond seldom share an id: time 5000 and a draw of 0.03125 give "5000031".
    return fmt::format("{}{:03}", SystemTime::now(), toInt32(Chance::random() * 1000));
}

} // namespace

void DevToDevWrapper::construct(Text userId, int level, Text applicationKey, Text secretKey) {
    service().setUserId(userId);
    setCurrentLevel(level);
    service().init(applicationKey, secretKey);
    service().startSession();
}

void DevToDevWrapper::sendCustomEvent(const TrackParams& record) {
    const Value parameters = Value::map();
    for (const Dict& param : record.params()) {
        if (const Value value = converted(param); !value.isAbsent()) {
            parameters.set(param.propName(), value);
        } else {
            // Only this parameter is dropped; the event still goes out with the rest.
            Log::warning("DevToDev: sendCustomEvent, type data is not valid. --> " + record.eventName() + " : " +
                         param.propName());
        }
    }
    service().customEvent(record.eventName(), parameters);
}

void DevToDevWrapper::realPayment(Text productKey, double price, Text /*name*/, Text currencyCode) {
    service().realPayment(newTransactionId(), price, productKey, currencyCode);
}

void DevToDevWrapper::levelUp(int level, const Value& resources) {
    service().levelUp(level, resources);
}

void DevToDevWrapper::inAppPurchase(Text id, Text type, int amount, int price, Text currency, int level,
                                    int /*mainLevel*/) {
    if (level != _level) {
        setCurrentLevel(level);
    }
    service().inAppPurchase(id, type, amount, price, currency);
    if (level != _level) {
        setCurrentLevel(_level);
    }
}

void DevToDevWrapper::connectionToFacebook() {
    service().socialNetworkConnect();
}

void DevToDevWrapper::socialNetworkPost(Text reason) {
    service().socialNetworkPost(reason);
}

void DevToDevWrapper::endSession() {
    service().endSession();
}

// A refusal, seen as an exception, leads to another try 500 ms later with the same level. `_level`
// is written after the service call, so a throw leaves the old value.
void DevToDevWrapper::setCurrentLevel(int level) {
    try {
        service().setCurrentLevel(level);
        _level = level;
    } catch (const std::exception&) {
        Timer::after(LEVEL_RETRY_DELAY, callback(this, [this, level] { setCurrentLevel(level); }));
    }
}

} // namespace skyrowan
