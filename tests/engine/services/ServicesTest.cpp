/*
 * Checks that installed services belong to one host: they go when that host ends and are not seen
 * by another. A scripted network is put in place of the usual one, and comparing addresses tells
 * which instance `Services::get` serves. `Services` works on the host in use, so the order in
 * which harnesses are made matters.
 */
#include "engine/services/Services.h"
#include "engine/services/NetworkState.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// A network that a test scripts: it is never connected.
class ScriptedNetwork final : public NetworkState {
public:
    bool isConnected() const override { return false; }
    void checkReachability(Callback<bool> onStatus) override { onStatus(false); }
};

TEST(ServicesTest, WhatAGameInstalledEndsWithItsHostAndTheNextGameIsServedAnew) {
    // Held here beyond the first harness, so its address cannot be reused by the second game's
    // service and the comparison below means something.
    const Ref<ScriptedNetwork> scripted = make<ScriptedNetwork>();
    {
        Harness first({.boot = Boot::Stage});
        Services::install<NetworkState>(scripted);
        EXPECT_EQ(&Services::get<NetworkState>(), scripted.get());
    }
    Harness second({.boot = Boot::Stage});
    NetworkState& served = Services::get<NetworkState>();
    EXPECT_NE(&served, scripted.get()) << "the next game met the last one's scripted network";
    EXPECT_EQ(&Services::get<NetworkState>(), &served) << "a local service is made once for a game";
}

TEST(ServicesTest, EachHostServesItsOwnGameAndOneHostsShutdownLeavesTheOthers) {
    const Ref<ScriptedNetwork> scripted = make<ScriptedNetwork>();
    Harness first({.boot = Boot::Stage});
    // Puts the first host in use for one call only; the guard is released after `does` has given
    // its result.
    const auto inFirst = [&](auto does) {
        const Host::Use use(first.host());
        return does();
    };
    inFirst([&] { Services::install<NetworkState>(scripted); });
    // From here on, plain calls to `Services` reach the second host, and the first is reached
    // through `inFirst`.
    Harness second({.boot = Boot::Stage});
    NetworkState& secondsOwn = Services::get<NetworkState>();
    EXPECT_NE(&secondsOwn, scripted.get()) << "the second game met the first one's network";
    EXPECT_EQ(inFirst([] { return &Services::get<NetworkState>(); }), scripted.get());

    second.host().shutDown();
    EXPECT_EQ(inFirst([] { return &Services::get<NetworkState>(); }), scripted.get())
        << "the second host's shutdown let the first game's services go";
    EXPECT_NE(&Services::get<NetworkState>(), &secondsOwn) << "the ended game's services outlived it";
}

} // namespace
} // namespace skyrowan
