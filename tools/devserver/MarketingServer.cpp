/*
 * Logs a request in a database, then answers it from the package folder. A POST gets the packaged
 * remarketing reply, or a fixed one when that file cannot be read. For another method the path is
 * mapped to a file name, and no name or no readable file gives no answer.
 */
#include "devserver/MarketingServer.h"

#include "engine/host/Files.h"
#include "game/server/settings/SettingsService.h"

#include <fmt/format.h>

namespace skyrowan {

MarketingServer::MarketingServer(const std::filesystem::path& databaseFile, std::filesystem::path packageFolder)
    : _packageFolder(std::move(packageFolder)), _database(databaseFile) {
    _database.run(
        "CREATE TABLE IF NOT EXISTS marketing (id INTEGER PRIMARY KEY, method TEXT, path TEXT, content TEXT)");
}

std::optional<std::string> MarketingServer::respond(const std::string& method, const std::string& path,
                                                    const std::string& content) {
    // The row is written before an answer is sought, so received() also lists requests that got
    // none. Only the console line is cut to 400 characters.
    _database.run("INSERT INTO marketing (method, path, content) VALUES (?, ?, ?)", {method, path, content});
    fmt::print("{} {} {}\n", method, path, content.substr(0, 400));
    std::fflush(stdout);
    if (method == "POST") {
        return packageFile("settings/remarketing.json").value_or(R"({"s": 0})");
    }
    const std::string file = SettingsService::fileFor(path);
    return file.empty() ? std::nullopt : packageFile(file);
}

std::vector<Database::Row> MarketingServer::received() {
    return _database.run("SELECT method, path, content FROM marketing ORDER BY id");
}

std::optional<std::string> MarketingServer::packageFile(const std::string& name) const {
    const Files files(_packageFolder, Files::Threading::NextTurn);
    std::optional<FileBytes> bytes = files.read(name);
    return bytes ? std::optional(std::move(*bytes).take()) : std::nullopt;
}

} // namespace skyrowan
