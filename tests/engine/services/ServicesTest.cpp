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

} // namespace
} // namespace skyrowan
