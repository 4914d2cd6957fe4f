#pragma once

#include "engine/core/ClassKnown.h"
#include "engine/core/Counted.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace skyrowan {

namespace detail {

/// `function` is the signature of the caller, which names the class.
[[noreturn]] void throwEmptyReference(const char* function);

/// The counted side of an object, also when it is seen through an interface.
template <class T>
const Counted* countedOf(T* pointer) {
    if constexpr (std::is_base_of_v<Counted, T>) {
        return pointer;
    } else {
        return dynamic_cast<const Counted*>(pointer);
    }
}

template <class From, class To>
concept PointsTo = std::is_convertible_v<From*, To*>;

} // namespace detail

template <class T>
class Weak;

/// Owns an object; `T` may be an interface of the object, and only needs to be declared where a `Ref` is a member.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <detail::PointsTo<T> U>
    Ref(U* pointer) : Ref(pointer, detail::countedOf(pointer)) {}
    template <detail::PointsTo<T> U>
    Ref(const Ref<U>& other) : Ref(other._pointer, other._counted) {}
    template <detail::PointsTo<T> U>
    Ref(const Weak<U>& other) : Ref(other.get(), other.counted()) {}
    Ref(const Ref& other) : Ref(other._pointer, other._counted) {}
    Ref(Ref&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _counted(std::exchange(other._counted, nullptr)) {}

    ~Ref() {
        if (_counted) {
            _counted->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_counted, other._counted);
        return *this;
    }

    T* get() const { return _pointer; }
    operator T*() const { return _pointer; }
    T& operator*() const { return *operator->(); }
    /// Throws when empty.
    T* operator->() const {
        if (!_pointer) {
            detail::throwEmptyReference(__PRETTY_FUNCTION__);
        }
        return _pointer;
    }

    void reset() { *this = nullptr; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* pointer, const Counted* counted) : _pointer(pointer), _counted(counted) {
        if (_counted) {
            _counted->retain();
        }
    }

    T* _pointer = nullptr;
    const Counted* _counted = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Points back to a parent, an owner or a manager without keeping it; reads as empty once that is freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <detail::PointsTo<T> U>
    Weak(U* pointer) : Weak(pointer, detail::countedOf(pointer)) {}
    template <detail::PointsTo<T> U>
    Weak(const Ref<U>& other) : Weak(other._pointer, other._counted) {}
    template <detail::PointsTo<T> U>
    Weak(const Weak<U>& other) : Weak(other.get(), other.counted()) {}

    T* get() const { return counted() ? _pointer : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    /// Throws when empty.
    T* operator->() const {
        if (!counted()) {
            detail::throwEmptyReference(__PRETTY_FUNCTION__);
        }
        return _pointer;
    }

    void reset() { *this = nullptr; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Weak(T* pointer, const Counted* counted) : _pointer(pointer), _anchor(counted ? counted->anchor() : nullptr) {}

    const Counted* counted() const { return _anchor ? *_anchor : nullptr; }

    T* _pointer = nullptr;
    Counted::Anchor _anchor;
};

template <class T>
Weak(T*) -> Weak<T>;

namespace detail {

/// A class that walks of a tree ask for at every object can tell its own kind faster than a search of the hierarchy
/// of classes: it states `static T* castFrom(Base*)` (and the const one) for the pointers that it knows.
template <class T, class Pointer>
concept CastsItself = requires(Pointer pointer) {
    {
        T::castFrom(pointer)
        } -> std::same_as<std::conditional_t<std::is_const_v<std::remove_pointer_t<Pointer>>, const T, T>*>;
};

} // namespace detail

/// The object as a `T`, or null when it is none. Takes a pointer, a `Ref` or a `Weak`. A class derived from the
/// pointer's is told once for each class of object, as `firstClassOf` tells it.
template <class T, class Pointer>
auto* as(const Pointer& pointer) {
    if constexpr (std::is_pointer_v<Pointer>) {
        using From = std::remove_cv_t<std::remove_pointer_t<Pointer>>;
        constexpr bool isConst = std::is_const_v<std::remove_pointer_t<Pointer>>;
        if constexpr (detail::CastsItself<T, Pointer>) {
            return T::castFrom(pointer);
        } else if constexpr (std::is_base_of_v<From, T> && !std::is_same_v<From, std::remove_cv_t<T>>) {
            return asKnown<T>(pointer);
        } else {
            return dynamic_cast<std::conditional_t<isConst, const T, T>*>(pointer);
        }
    } else {
        return as<T>(pointer.get());
    }
}

template <class T, class Pointer>
bool is(const Pointer& pointer) {
    return as<T>(pointer) != nullptr;
}

} // namespace skyrowan
