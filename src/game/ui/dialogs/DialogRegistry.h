#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string_view>

namespace skyrowan {

/// Makes the dialogs that configurations name. The folders above ui enter theirs at start-up (`registerGameDialogs`).
class DialogRegistry {
public:
    using Factory = Ref<DialogMobile> (*)();

    DialogRegistry() = delete;

    /// Takes the class's name with or without its package; none for an unknown one.
    static Ref<DialogMobile> create(std::string_view className);
    static void add(std::string_view className, Factory factory);
    /// Enters a dialog that its default constructor makes.
    template <class Dialog>
    static void add(std::string_view className) {
        add(className, [] { return Ref<DialogMobile>(make<Dialog>()); });
    }
};

} // namespace skyrowan
