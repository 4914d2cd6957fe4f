#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// The base of every answer, from the server or from the device. In all contracts an empty text or list means none.
class BaseResponseContract : public Record<BaseResponseContract> {
public:
    static void describe(Members<BaseResponseContract>& members);

    bool success = true;
    /// "local" for an answer made on the device.
    std::string token;
    std::string method;
};

} // namespace skyrowan
