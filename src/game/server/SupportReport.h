#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The player's state as the support form wants it, taken when the report is made.
class SupportReport : public Object {
public:
    void construct();

    /// In the order of sending; what is not known is left out.
    const Value& fields() const { return _fields; }

protected:
    void add(std::string_view name, const Value& value);

private:
    Value _fields = Value::map();
};

/// A report that also names the device.
class SupportReportMobile : public SupportReport {
public:
    void construct();
};

using SupportReportAndroid = SupportReportMobile;
using SupportReportIOS = SupportReportMobile;

} // namespace skyrowan
