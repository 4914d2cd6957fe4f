#pragma once

#include "engine/core/Callback.h"
#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <string>

namespace skyrowan {

class Avatar;
class MessagesItemView;
class NotificationContract;

/// What one row of the messages dialog shows of a message: the sender's name and picture, the description and the
/// button's text.
class MessagesItemData : public IScrollItem {
public:
    using Handler = Callback<MessagesItemData*>;

    void construct(Handler onTouched, Ref<NotificationContract> message = nullptr);

    /// Takes the message and looks the sender up among the social friends.
    void update(Ref<NotificationContract> message);
    /// The row's button was pressed.
    void touched();

    void setView(IScrollItemView* view) override;
    void updateView() override;
    void reset() override;

    const Ref<NotificationContract>& data() const { return _data; }
    const std::string& userName() const { return _userName; }
    const std::string& description() const { return _description; }
    const std::string& mainButtonText() const { return _mainButtonText; }
    const Ref<Avatar>& avatar() const { return _avatar; }
    bool isLife() const { return _isLife; }

private:
    Handler _onTouched;
    Ref<NotificationContract> _data;
    Ref<Avatar> _avatar;
    Weak<MessagesItemView> _view;
    std::string _userName;
    std::string _description;
    std::string _mainButtonText;
    bool _isLife = false;
};

} // namespace skyrowan
