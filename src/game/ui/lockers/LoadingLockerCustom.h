#pragma once

#include "game/ui/lockers/LoadingLockerBasic.h"

#include <string>

namespace skyrowan {

class DialogView;
class LoadingLockerCustomConfig;

/// A locker that shows a configured view, drawn at random: a hint for a splash, a small one otherwise.
class LoadingLockerCustom : public LoadingLockerBasic {
public:
    void construct(const Value& config = {});
    void dispose() override;

    void activate(bool isSplash = false, DisplayObjectContainer* background = nullptr,
                  DisplayObjectContainer* alternate = nullptr) override;
    void disable() override;
    void updateView() override;

protected:
    void init() override {}
    virtual Value getCurrentViewConfig(const std::string& viewName) const;

private:
    void buildView();
    void removeView();

    Ref<LoadingLockerCustomConfig> _config;
    Ref<DialogView> _view;
    std::string _curConfigName;
};

/// The locker of a purchase, which always shows the same view.
class LoadingLockerPayment : public LoadingLockerCustom {
public:
    static constexpr auto CLASS = ClassName{"gui.common::LoadingLockerPayment"};

protected:
    Value getCurrentViewConfig(const std::string& viewName) const override;
};

} // namespace skyrowan
