#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace skyrowan {

/// The lifetime of an `Object`: a count of its owners, and its freeing at the end of the loop's turn.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    /// Frees every object that nobody owns. The loop calls it at the end of each turn; nothing else may.
    static void collect();
    static std::size_t liveCount();
    /// How many objects of each class there are, so that a leak shows.
    static std::map<std::string, std::size_t> liveCountByClass();

protected:
    Counted();
    virtual ~Counted();

    /// The C++ name of the object's class, without namespaces.
    const std::string& typeName() const;

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    /// Shared with the `Weak`s, and emptied when the object is freed.
    using Anchor = std::shared_ptr<const Counted*>;

    void retain() const { ++_owners; }
    void release() const {
        if (--_owners == 0) {
            abandon();
        }
    }
    void abandon() const;
    void free() const;
    const Anchor& anchor() const;

    mutable Anchor _anchor;
    mutable std::uint32_t _owners = 0;
    mutable bool _abandoned = false;
    mutable std::size_t _liveIndex = 0;
};

} // namespace skyrowan
