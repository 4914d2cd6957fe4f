#pragma once

#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "engine/render/Texture.h"
#include "foundation/config/Config.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "support/Harness.h"
#include "support/TestConfigs.h"

namespace skyrowan {

/// The least that the rules of a field need: cells of 80 units, and plain squares for art.
class FieldStage : public HarnessTest {
protected:
    static constexpr double CELL = 80;

    FieldStage() : HarnessTest({.boot = Boot::Nothing}) {
        configure(Config::DISPLAY_CONFIG, R"({"FieldMobile": {"cellSizeX": 80, "cellSizeY": 80, "cellPadding": 5}})");
        configure(Config::ANIMATION_CONFIG, R"({"BallMobile": {"delayMove": 0.02}})");
        DisplayManager::init({});
        step();
        for (const char* name : {"ball1", "ball2", "ball3", "ball4", "ball5", "ball6"}) {
            DisplayManager::addTexture(name, Texture::fromColor(100, 100));
        }
        for (const char* name : {"cellBase", "cellLight", "selection"}) {
            DisplayManager::addTexture(name, Texture::fromColor(CELL, CELL));
        }
        DisplayManager::addTexture("cellCornerOuter", Texture::fromColor(6, 8));
        DisplayManager::addTexture("arrowBottomGame", Texture::fromColor(21, 10));
        DisplayManager::addTexture("forDrop", Texture::fromColor(160, 40));
    }

    /// Missing content is expected here; errors and stalls are not. A field left standing goes, since its turn would
    /// run on into the next test.
    void TearDown() override {
        if (field) {
            field->destroy();
            std::exchange(field, nullptr)->removeFromParent(true);
            context().level().field = nullptr;
        }
        for (const std::string& fault : faults().take()) {
            for (const Fault::Kind kind : {Fault::Kind::UncaughtError, Fault::Kind::Stall}) {
                EXPECT_THAT(fault, testing::Not(testing::StartsWith(Fault{kind}.toString())));
            }
        }
    }

    void configure(std::string_view family, std::string_view json) { _configs.set(family, json); }
    void configureAnew(std::string_view family, std::string_view json) { _configs.replace(family, json); }

    CellMobile& cell(int x, int y) const { return *field->cells[{x, y}]; }

    /// From now on these events are noted in `heard`, without their prefix.
    void listenTo(std::initializer_list<EventName> names) {
        for (const EventName name : names) {
            _scope.listen(context().bus(), name, callback([this, name] {
                              heard.emplace_back(name.text().substr(name.text().rfind(':') + 1));
                          }));
        }
    }

    Ref<FieldMobile> field;
    std::vector<std::string> heard;

private:
    TestConfigs _configs;
    Scope _scope;
};

} // namespace skyrowan
