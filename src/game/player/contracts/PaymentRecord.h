#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// One store payment.
class PaymentRecord : public Record<PaymentRecord> {
public:
    static void describe(Members<PaymentRecord>& members) {
        members.field("packId", &PaymentRecord::packId);
        members.field("timestamp", &PaymentRecord::timestamp);
    }

    /// The earlier first.
    static bool compareByTimestamp(const PaymentRecord* a, const PaymentRecord* b) {
        return a->timestamp < b->timestamp;
    }

    std::string packId;
    /// Seconds of the server clock.
    double timestamp = 0;
};

} // namespace skyrowan
