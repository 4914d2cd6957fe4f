#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Maps the elapsed share of a tween's time to the share of its way.
using Easing = std::function<double(double ratio)>;
/// A curve shared by the transitions that ease with it.
using Curve = std::shared_ptr<const Easing>;

/// The registry of easing curves by name.
class Transitions {
public:
    static constexpr auto LINEAR = "linear";
    static constexpr auto EASE_IN = "easeIn";
    static constexpr auto EASE_OUT = "easeOut";
    static constexpr auto EASE_IN_OUT = "easeInOut";
    static constexpr auto EASE_OUT_IN = "easeOutIn";
    static constexpr auto EASE_IN_BACK = "easeInBack";
    static constexpr auto EASE_OUT_BACK = "easeOutBack";
    static constexpr auto EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr auto EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr auto EASE_IN_ELASTIC = "easeInElastic";
    static constexpr auto EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr auto EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr auto EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr auto EASE_IN_BOUNCE = "easeInBounce";
    static constexpr auto EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr auto EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr auto EASE_OUT_IN_BOUNCE = "easeOutInBounce";
    static constexpr auto EASE_IN_QUAD = "easeInQuad";
    static constexpr auto EASE_OUT_QUAD = "easeOutQuad";

    using Resolver = Easing (*)(std::string_view name);

    /// The registered curve, else the resolver's, else the straight line.
    static Easing getTransition(std::string_view name);
    /// The registered curve; empty when there is none.
    static Easing find(std::string_view name);
    /// What `getTransition` gives, resolved once for each name until the curves or the resolver change.
    static Curve curve(std::string_view name);
    static std::vector<std::string> names();

    static void add(std::string_view name, Easing easing);
    /// Registers "easeIn", "easeOut", "easeInOut" and "easeOutIn" with the suffix, all derived from the in-curve.
    static void addFamily(std::string_view suffix, const Easing& easeIn);
    /// Takes the name's curve out of the registry; a transition that was made with it keeps it.
    static void remove(std::string_view name);
    /// Who is asked for the names that are not registered.
    static void setResolver(Resolver resolver);

    static double linear(double ratio) { return ratio; }
    /// Each curve covers an equal slice of the time and of the way.
    static Easing sequence(std::vector<Easing> curves);
};

/// An easing curve as a parameter: its name, or the function itself.
class Transition {
public:
    Transition() = default;
    Transition(std::string_view name) : _curve(Transitions::curve(name)) {}
    Transition(const char* name) : Transition(std::string_view(name)) {}
    Transition(const std::string& name) : Transition(std::string_view(name)) {}
    Transition(Easing easing) : _curve(easing ? std::make_shared<const Easing>(std::move(easing)) : nullptr) {}

    double operator()(double ratio) const { return _curve ? (*_curve)(ratio) : ratio; }

private:
    Curve _curve;
};

} // namespace skyrowan
