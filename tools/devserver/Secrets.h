#pragma once

#include "engine/host/Database.h"

#include <optional>
#include <string>

namespace skyrowan {

/// The secrets that the development server gives its members, devices and push devices at their first contact, and
/// by which it knows them again. A secret can be handed out again until a request shows that its owner has kept it,
/// so that a game closed before it could keep the answer is not locked out of its own account; from then on only its
/// digest is stored.
class Secrets {
public:
    /// How owners are named: a member by the social id, a device by its id, a push device by its token.
    static constexpr auto MEMBER = "user:";
    static constexpr auto DEVICE = "device:";
    static constexpr auto PUSH_DEVICE = "push:";

    /// Makes the table that it needs in the database.
    explicit Secrets(Database& database);

    /// 32 hexadecimal digits from the system's entropy.
    static std::string make();

    /// The owner's secret when the owner has not shown yet that it keeps one, made now if there is none; else none.
    std::optional<std::string> handOut(const std::string& owner);
    /// Whether `given` is the owner's secret; a match shows that the owner keeps it.
    bool matches(const std::string& owner, const std::string& given);
    /// The owner has shown in another way that it keeps its secret.
    void markKept(const std::string& owner);

private:
    Database& _database;
};

} // namespace skyrowan
