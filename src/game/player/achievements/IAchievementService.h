#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// What a platform's achievement service offers: it takes each achievement's completed fraction, 0 to 1, by key.
class IAchievementService {
public:
    using ProgressCallback = std::function<void(const std::string& key, double fraction)>;

    virtual ~IAchievementService() = default;

    virtual void setup() = 0;
    virtual void setUpdateAchievementDataCallback(ProgressCallback onProgress) = 0;
    virtual void submitAchievement(const std::string& key, double fraction) = 0;
    virtual void showAchievements() = 0;
    virtual void reset() = 0;
};

/// The achievement service of iOS, which does nothing but keep its callback.
class GameCenterHelper : public IAchievementService {
public:
    static constexpr bool isSupported = false;

    void setup() override {}
    void setUpdateAchievementDataCallback(ProgressCallback onProgress) override { _onProgress = std::move(onProgress); }
    void submitAchievement(const std::string&, double) override {}
    void showAchievements() override {}
    void reset() override {}

private:
    ProgressCallback _onProgress;
};

} // namespace skyrowan
