#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

/// A pack of coins that is shown as a booster among prizes.
class GoldCoinsPackMobile : public BoosterMobile {
public:
    static constexpr int IDS[] = {124, 125, 150};

    void construct(int id);
    std::string title() const override;

    /// The number of coins.
    std::string value() const { return _value.value_or(boosterConfig().data.toString()); }
    void setValue(std::string coins) { _value = std::move(coins); }

private:
    std::optional<std::string> _value;
};

} // namespace skyrowan
