#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace skyrowan {

class GameHelperData;
class HistoryItemContract;
class LevelHistory;
class ItemContract;

/// A list of records that several holders see and change together. Entries may be empty.
template <class T>
using SharedList = std::shared_ptr<std::vector<Ref<T>>>;

template <class T>
SharedList<T> makeSharedList(std::vector<Ref<T>> entries = {}) {
    return std::make_shared<std::vector<Ref<T>>>(std::move(entries));
}

/// The first entry that passes the test, or none; the list may be none too.
template <class T, class Test>
Ref<T> findIn(const SharedList<T>& list, Test passes) {
    if (list) {
        for (const Ref<T>& entry : *list) {
            if (entry && passes(*entry)) {
                return entry;
            }
        }
    }
    return nullptr;
}

/// The results of a realm's levels (`LevelHistory`), seen and changed together by several holders.
using History = std::shared_ptr<LevelHistory>;
using ItemList = SharedList<ItemContract>;
using GameHelperList = SharedList<GameHelperData>;

} // namespace skyrowan
