#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// An event whose one data value a listener may replace for the listeners after it.
class CustomDataEventMobile : public Event {
public:
    using Event::Event;
    using Event::setData;
};

} // namespace skyrowan
