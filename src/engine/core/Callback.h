#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace skyrowan {

namespace detail {

/// What makes two callbacks the same: the receiver, and the method's address or the lambda's serial number.
struct CallbackIdentity {
    Ref<Object> receiver;
    std::array<std::uintptr_t, 2> function{};

    static CallbackIdentity ofLambda(const Object* receiver);

    template <class Pointer>
    static CallbackIdentity ofFunction(const Object* receiver, Pointer pointer) {
        CallbackIdentity identity{const_cast<Object*>(receiver)};
        static_assert(sizeof(pointer) <= sizeof(function));
        std::memcpy(identity.function.data(), &pointer, sizeof(pointer));
        return identity;
    }

    bool operator==(const CallbackIdentity& other) const;
};

/// Hands an argument to a parameter: as it is, as a subclass of `Event`, or as the event's data, converted.
template <class Parameter, class Argument>
decltype(auto) adapt(Argument& argument) {
    using Wanted = std::remove_cvref_t<Parameter>;
    using Given = std::remove_cv_t<Argument>;
    if constexpr (std::is_base_of_v<Event, Wanted>) {
        return dynamic_cast<Parameter>(argument);
    } else if constexpr (std::is_base_of_v<Event, Given>) {
        return adapt<Parameter>(argument.data());
    } else if constexpr (!std::is_same_v<Given, Value> || std::is_same_v<Wanted, Value>) {
        return argument;
    } else if constexpr (std::is_same_v<Wanted, std::string_view>) {
        return argument.toString();
    } else if constexpr (std::is_base_of_v<Object, Wanted>) {
        return *argument.template to<Ref<Wanted>>();
    } else {
        return argument.template to<Wanted>();
    }
}

/// What `callback` returns: a function and its receiver, which becomes whichever `Callback` is wanted.
template <class Function, class... Parameters>
struct Binding {
    using ConvertsToValue = void;
    using Indices = std::index_sequence_for<Parameters...>;

    CallbackIdentity identity;
    Function function;

    template <class... Args>
    void call(Args&... arguments) {
        static_assert(sizeof...(Parameters) <= sizeof...(Args), "The function wants more than the callback gives.");
        callWithFirst(Indices{}, std::tie(arguments...));
    }

    Value toValue() const {
        struct Adapter : ValueFunction {
            explicit Adapter(const Binding& source) : binding(source) {}
            void call(std::span<const Value> arguments) override { binding.callWithValues(Indices{}, arguments); }
            Binding binding;
        };
        return Value(std::shared_ptr<ValueFunction>(new Adapter(*this)));
    }

private:
    template <std::size_t... I, class Tuple>
    void callWithFirst(std::index_sequence<I...>, [[maybe_unused]] const Tuple& arguments) {
        function(adapt<Parameters>(std::get<I>(arguments))...);
    }

    template <std::size_t... I>
    void callWithValues(std::index_sequence<I...>, [[maybe_unused]] std::span<const Value> arguments) {
        [[maybe_unused]] const Value absent;
        function(adapt<Parameters>(I < arguments.size() ? arguments[I] : absent)...);
    }
};

/// Binds a function whose parameters are those of the method that the first argument names.
template <class Function, class Result, class Class, class... Parameters>
auto bind(Result (Class::*)(Parameters...), CallbackIdentity identity, Function function) {
    return Binding<Function, Parameters...>{std::move(identity), std::move(function)};
}

template <class Function, class Result, class Class, class... Parameters>
auto bind(Result (Class::*)(Parameters...) const, CallbackIdentity identity, Function function) {
    return Binding<Function, Parameters...>{std::move(identity), std::move(function)};
}

template <class Receiver, class Method>
struct MethodCall {
    Receiver* receiver;
    Method method;

    template <class... Args>
    void operator()(Args&&... arguments) const {
        (receiver->*method)(std::forward<Args>(arguments)...);
    }
};

} // namespace detail

/// A function to call later, which keeps its receiver alive. It comes from `callback(…)`, whose function may leave
/// out trailing arguments. Calling an empty one does nothing, and one may be replaced or dropped while it runs.
template <class... Args>
class Callback {
public:
    using ConvertsToValue = void;

    Callback() = default;
    Callback(std::nullptr_t) {}
    /// The function, its receiver and the count of its copies lie in one block.
    template <class Function, class... Parameters>
    Callback(detail::Binding<Function, Parameters...> binding)
        : _target(std::make_shared<Bound<decltype(binding)>>(std::move(binding))) {}

    void operator()(Args... arguments) const {
        if (const auto running = _target) {
            running->call(arguments...);
        }
    }

    /// Empties the callback and then calls what it held, so that it runs once and may set a new one.
    void callOnce(Args... arguments) { std::exchange(*this, nullptr)(arguments...); }

    explicit operator bool() const { return _target != nullptr; }
    Object* receiver() const { return _target ? _target->identity->receiver.get() : nullptr; }

    bool operator==(const Callback& other) const {
        if (_target == other._target) {
            return true;
        }
        return _target && other._target && *_target->identity == *other._target->identity;
    }

    Value toValue() const {
        return _target ? detail::Binding<Callback, Args...>{*_target->identity, *this}.toValue() : Value(nullptr);
    }

    /// Empty unless the value is a callback.
    static Callback fromValue(const Value& value) {
        if (!value.isCallback()) {
            return nullptr;
        }
        return detail::Binding<Value, Args...>{detail::CallbackIdentity::ofLambda(nullptr), value};
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(Args&... arguments) = 0;
        /// The binding's own, read in place: listeners are compared with every listener of their name.
        const detail::CallbackIdentity* identity = nullptr;
    };

    template <class Binding>
    struct Bound final : Target {
        explicit Bound(Binding source) : binding(std::move(source)) { this->identity = &binding.identity; }
        Bound(const Bound&) = delete;
        Bound& operator=(const Bound&) = delete;
        void call(Args&... arguments) override { binding.call(arguments...); }
        Binding binding;
    };

    std::shared_ptr<Target> _target;
};

/// `callback(this, &T::method)`, equal to any other of the same receiver and method; or `callback(this, [this] {…})`,
/// equal only to its copies. The receiver may be a pointer, a `Ref` or a `Weak`.
template <class Pointer, class Function>
auto callback(const Pointer& pointer, Function function) {
    auto* receiver = &*pointer;
    const Object* object = as<const Object>(receiver);
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return detail::bind(
            function, detail::CallbackIdentity::ofFunction(object, function),
            detail::MethodCall<std::remove_pointer_t<decltype(receiver)>, Function>{receiver, function});
    } else {
        return detail::bind(&Function::operator(), detail::CallbackIdentity::ofLambda(object), std::move(function));
    }
}

/// A static function, equal to any other callback of it.
template <class Result, class... Parameters>
auto callback(Result (*function)(Parameters...)) {
    return detail::Binding<decltype(function), Parameters...>{detail::CallbackIdentity::ofFunction(nullptr, function),
                                                              function};
}

/// A lambda without a receiver, which must own whatever it captures.
template <class Lambda>
requires std::is_class_v<Lambda>
auto callback(Lambda lambda) {
    return detail::bind(&Lambda::operator(), detail::CallbackIdentity::ofLambda(nullptr), std::move(lambda));
}

} // namespace skyrowan
