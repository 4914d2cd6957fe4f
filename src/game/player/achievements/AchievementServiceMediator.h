#pragma once

#include "game/player/achievements/IAchievementService.h"

#include <memory>

namespace skyrowan {

/// Chooses the platform's achievement service and forwards to it; without one, each call does nothing.
class AchievementServiceMediator {
public:
    AchievementServiceMediator() = delete;

    static void setupService();
    static void showAchievements();
    static void submitAchievement(const std::string& key, double fraction);
    static void reset();
    static void setUpdateAchievementDataCallback(IAchievementService::ProgressCallback onProgress);
    /// For tests, which install their own.
    static void setService(std::unique_ptr<IAchievementService> service) { _service = std::move(service); }

private:
    static inline std::unique_ptr<IAchievementService> _service;
};

} // namespace skyrowan
