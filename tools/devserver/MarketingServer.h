#pragma once

#include "engine/host/Database.h"

#include <filesystem>
#include <optional>
#include <string>

namespace skyrowan {

/// Stands in for the settings services and the remarketing server: it answers each settings path with the package's
/// file of that name, the same one that a game without a server reads, answers each event with the package's
/// remarketing reply, and keeps every request it receives.
class MarketingServer {
public:
    MarketingServer(const std::filesystem::path& databaseFile, std::filesystem::path packageFolder);

    /// None for a path that names no file.
    std::optional<std::string> respond(const std::string& method, const std::string& path, const std::string& content);
    /// Method, path and content of each request, oldest first.
    std::vector<Database::Row> received();

private:
    std::optional<std::string> packageFile(const std::string& name) const;

    std::filesystem::path _packageFolder;
    Database _database;
};

} // namespace skyrowan
