/*
 * Fetches a text from the package or the web and reports both through one handler, `take`. A
 * package file is read on a background thread and handed over in the completion callback; a web
 * address goes through the context's HTTP service.
 */
#include "game/shell/assets/FileText.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <memory>
#include <optional>

namespace skyrowan {

void FileText::fetch(const std::string& address, Callback<std::string_view> onText,
                     Callback<const std::string&> onError, std::function<void(std::string_view)> prepare) {
    // Tells three cases apart: no text gives the error kind passed in, an empty text gives
    // `IO_ERROR` whatever was passed, and the rest goes to `onText`.
    const auto take = [onText, onError](std::optional<std::string_view> text, const std::string& errorKind) {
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
        Files& files = context().host().files();
        // Of a package kept in memory, its bytes where they lie.
        const auto text = std::make_shared<std::optional<FileBytes>>();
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
        files.runInBackground(read, callback([take, text](const std::string&) {
                                  take(*text ? std::optional((*text)->view()) : std::nullopt, IO_ERROR);
                              }));
        return;
    }
    const auto onResponse = [take](const HttpResponse& response) {
        // Only the web branch can report a security error; a package file that cannot be read is
        // an `IO_ERROR`.
        const bool isSecurity = response.outcome == HttpResponse::Outcome::SecurityError;
        take(response.ok() ? std::optional<std::string_view>(response.body) : std::nullopt,
             isSecurity ? SECURITY_ERROR : IO_ERROR);
    };
    context().host().http().send({.url = address, .body = "", .headers = {}}, callback(onResponse));
}

} // namespace skyrowan
