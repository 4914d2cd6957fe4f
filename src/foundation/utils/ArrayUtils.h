#pragma once

#include "engine/core/Value.h"
#include "engine/time/Chance.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace skyrowan {

/// Shuffles, sorts and converts lists. Shuffles draw from the general random source, or from the one named first
/// (`shuffleVector<ShowChance>(list)` for an order that is only shown).
class ArrayUtils {
public:
    /// Options of `sortOnVector`, to be joined with `|`. Without `NUMERIC`, fields compare as texts.
    static constexpr unsigned CASEINSENSITIVE = 1;
    static constexpr unsigned DESCENDING = 2;
    static constexpr unsigned NUMERIC = 16;

    /// Moves a random element to the end, once for each element.
    template <class Source = Chance, class T>
    static std::vector<T>& shuffle(std::vector<T>& list) {
        Order order = orderOf(list);
        for (std::size_t round = 0; round < list.size(); ++round) {
            move(order, randomPosition<Source>(list.size()), list.size() - 1);
        }
        arrange(list, order);
        return list;
    }
    static Value shuffle(const Value& list);

    /// Moves a random element to a random place, once for each element.
    template <class Source = Chance, class T>
    static void shuffleVector(std::vector<T>& list) {
        if (list.size() <= 1) {
            return;
        }
        Order order = orderOf(list);
        for (std::size_t round = 0; round < list.size(); ++round) {
            const std::size_t source = randomPosition<Source>(list.size());
            move(order, source, randomPosition<Source>(list.size()));
        }
        arrange(list, order);
    }

    /// A copy of a list of records or maps, sorted by the named members.
    template <class T>
    static std::vector<T> sortOnVector(const std::vector<T>& list, const std::vector<std::string>& fieldNames,
                                       unsigned options = 0) {
        return array2Vector<T>(sortedOn(list, fieldNames, options));
    }

    template <class T>
    static Value vector2Array(const std::vector<T>& list) {
        return list;
    }

    template <class T>
    static std::vector<T> array2Vector(const Value& list) {
        return list.to<std::vector<T>>();
    }

private:
    /// A shuffle moves the places of the elements, and then the elements once each: moving an element of a long list
    /// shifts every element behind it, which costs far more for counted references than for numbers.
    using Order = std::vector<std::size_t>;

    template <class T>
    static Order orderOf(const std::vector<T>& list) {
        Order order(list.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        return order;
    }

    template <class T>
    static void arrange(std::vector<T>& list, const Order& order) {
        std::vector<T> arranged;
        arranged.reserve(list.size());
        for (const std::size_t place : order) {
            arranged.push_back(std::move(list[place]));
        }
        list = std::move(arranged);
    }

    template <class Source>
    static std::size_t randomPosition(std::size_t size) {
        return static_cast<std::size_t>(Source::random() * static_cast<double>(size));
    }
    /// Sorts the list in place, and returns it.
    static Value sortedOn(const Value& list, const std::vector<std::string>& fieldNames, unsigned options);

    template <class T>
    static void move(std::vector<T>& list, std::ptrdiff_t source, std::ptrdiff_t target) {
        T element = std::move(list[source]);
        list.erase(list.begin() + source);
        list.insert(list.begin() + target, std::move(element));
    }
};

} // namespace skyrowan
