#pragma once

#include "engine/core/ClassName.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace skyrowan {

struct Property;

using ObjectId = std::uint64_t;

/// The base of everything that has identity; made by `make`, owned by `Ref`s.
class Object : public Counted {
public:
    /// A class that data names by its qualified name states its own.
    static constexpr auto CLASS = ClassName{"Object"};

    /// The second step of making, in which virtuals may be called and `this` handed out. Subclasses hide it with
    /// their own and call their base's.
    void construct() {}

    /// Never used twice, and the same in every run of the same game: the key for tables of objects.
    ObjectId objectId() const { return _objectId; }
    /// The class's own `CLASS`; for a class that states none, its C++ name.
    virtual ClassName className() const;
    /// A number that tweens can move by its name, or null. See `Property`.
    virtual const Property* findProperty(std::string_view name) const;

protected:
    Object();
    /// Takes its id from a range apart, which no other object's making draws on (`UnkeyedObject`).
    struct Unkeyed {};
    explicit Object(Unkeyed);

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    ObjectId _objectId;
    const ClassName* _statedName = &CLASS;
};

/// Makes an object and calls its `construct` with the arguments.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object = new T();
    static_cast<Object&>(*object)._statedName = &T::CLASS;
    object->construct(std::forward<Args>(args)...);
    return object;
}

} // namespace skyrowan
