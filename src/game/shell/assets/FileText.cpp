#include "game/shell/assets/FileText.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "foundation/Log.h"
#include "game/shell/DisplayManager.h"

#include <memory>
#include <optional>

namespace skyrowan {

void FileText::fetch(const std::string& address, Callback<const std::string&> onText,
                     Callback<const std::string&> onError, std::function<void(const std::string&)> prepare) {
    const auto take = [onText, onError](const std::optional<std::string>& text, const std::string& errorKind) {
        if (!text) {
            Log::cherror(Log::CH_NETWORK, "server not respond");
            onError(errorKind);
        } else if (text->empty()) {
            Log::chwarning(Log::CH_NETWORK, "Respond is null");
            onError(IO_ERROR);
        } else {
            onText(*text);
        }
    };
    if (!Http::isWebAddress(address)) {
        Files& files = Host::instance().files();
        const auto text = std::make_shared<std::optional<std::string>>();
        const auto read = [&files, path = DisplayManager::checkOBB(address), text, prepare] {
            *text = files.read(path);
            if (*text && prepare) {
                try {
                    prepare(**text);
                } catch (const std::exception&) {
                    // The receiver meets it again as it takes the text.
                }
            }
        };
        files.runInBackground(read, callback([take, text](const std::string&) { take(*text, IO_ERROR); }));
        return;
    }
    const auto onResponse = [take](const HttpResponse& response) {
        const bool isSecurity = response.outcome == HttpResponse::Outcome::SecurityError;
        take(response.ok() ? std::optional(response.body) : std::nullopt, isSecurity ? SECURITY_ERROR : IO_ERROR);
    };
    Host::instance().http().send({.url = address, .body = "", .headers = {}}, callback(onResponse));
}

} // namespace skyrowan
