#include "engine/core/Counted.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace skyrowan {
namespace {

struct Population {
    std::vector<const Counted*> live;
    std::vector<const Counted*> abandoned;
};

/// Never destroyed, because static `Ref`s still let go of their objects while the program exits.
Population& population() {
    static auto& instance = *new Population;
    return instance;
}

std::string readableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

} // namespace

Counted::Counted() : _liveIndex(population().live.size()) {
    population().live.push_back(this);
}

Counted::~Counted() {
    auto& live = population().live;
    live[_liveIndex] = live.back();
    live[_liveIndex]->_liveIndex = _liveIndex;
    live.pop_back();
}

void Counted::collect() {
    auto& abandoned = population().abandoned;
    while (!abandoned.empty()) {
        const Counted* object = abandoned.back();
        abandoned.pop_back();
        if (object->_owners == 0) {
            object->free();
        } else {
            object->_abandoned = false;
        }
    }
}

std::size_t Counted::liveCount() {
    return population().live.size();
}

std::map<std::string, std::size_t> Counted::liveCountByClass() {
    std::map<std::string, std::size_t> counts;
    for (const Counted* object : population().live) {
        ++counts[object->typeName()];
    }
    return counts;
}

const std::string& Counted::typeName() const {
    // Kept by the address of the class's type, which hashes without reading its mangled name as `type_index` does:
    // a class's name is asked for at every step of a search by name. Two addresses of one class only make two
    // entries of the same name.
    static std::unordered_map<const std::type_info*, std::string> names;
    std::string& name = names[&typeid(*this)];
    if (name.empty()) {
        name = readableName(typeid(*this));
    }
    return name;
}

void Counted::abandon() const {
    if (!_abandoned) {
        _abandoned = true;
        population().abandoned.push_back(this);
    }
}

void Counted::free() const {
    if (_anchor) {
        *_anchor = nullptr;
    }
    delete this;
}

const Counted::Anchor& Counted::anchor() const {
    if (!_anchor) {
        _anchor = std::make_shared<const Counted*>(this);
    }
    return _anchor;
}

} // namespace skyrowan
