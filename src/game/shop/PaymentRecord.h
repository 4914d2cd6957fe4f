/*
 * Binds a payment's two fields to their names, so that the base record can read them.
 */
#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// One store payment.
// TODO(shop): compareByTimestamp.
class PaymentRecord : public Record<PaymentRecord> {
public:
    static void describe(Members<PaymentRecord>& members) {
        members.field("packId", &PaymentRecord::packId);
        members.field("timestamp", &PaymentRecord::timestamp);
    }

    std::string packId;
    // Differences between these are taken as seconds.
    double timestamp = 0;
};

} // namespace skyrowan
