#pragma once

#include "playtest/Verb.h"

#include <memory>
#include <span>

namespace skyrowan {

/// A verb as the command line offers it.
struct VerbEntry {
    const char* name;
    const char* help;
    std::unique_ptr<Verb> (*create)();
};

template <class T>
std::unique_ptr<Verb> createVerb() {
    return std::make_unique<T>();
}

std::span<const VerbEntry> allVerbs();

} // namespace skyrowan
