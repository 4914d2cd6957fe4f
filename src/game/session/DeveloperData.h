#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/session/Service.h"

namespace skyrowan {

class Object;

/// The developer's test data and benchmark, which the console makes and the store and the goals take. The launched
/// game answers it in its context; elsewhere there is none.
class DeveloperData : public Service {
public:
    /// The test offers of hard coins for soft currency, made anew at each read; null when there are none.
    virtual Value exchangeOffers() { return Value(); }
    /// Makes and arms the frame-rate benchmark, with what its end calls; none when there is no benchmark.
    virtual Ref<Object> armBenchmark(Callback<> /*onFinished*/) { return nullptr; }
};

} // namespace skyrowan
