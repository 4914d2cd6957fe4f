#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One view that a locker may show.
struct LoadingLockerCustomProperty : Record<LoadingLockerCustomProperty> {
    static void describe(Members<LoadingLockerCustomProperty>& members);

    std::string viewName;
    /// In percent; a negative one takes an equal part of what the others leave.
    int probabilityOfShow = -1;
};

/// The views of short waits and of splashes, from which the locker draws one.
class LoadingLockerCustomConfig : public Record<LoadingLockerCustomConfig> {
public:
    using Views = std::vector<Ref<LoadingLockerCustomProperty>>;

    static constexpr int MAX_PERCENT = 100;

    static void describe(Members<LoadingLockerCustomConfig>& members);
    /// The view for a draw from 0 to 99; the last takes what rounding leaves over. Empty for no views.
    static std::string viewForDraw(const Views& views, int draw);

    std::string getDefaultView() const;
    std::string getHintView() const;

    Views defaultList;
    Views hintList;
};

} // namespace skyrowan
