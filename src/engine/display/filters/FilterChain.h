/*
 * Declares a filter that owns a share in an ordered list of others and passes for a single one, so
 * chains can be nested.
 */
#pragma once

#include "engine/display/filters/Filter.h"

#include <vector>

namespace skyrowan {

/// Several filters, each applied to the result of the one before.
class FilterChain : public Filter {
public:
    ~FilterChain() override;
    void construct(const std::vector<Ref<Filter>>& filters = {});

    int numFilters() const { return static_cast<int>(_filters.size()); }
    // An index outside the list, negative ones included, throws std::out_of_range.
    const Ref<Filter>& getFilterAt(int index) const { return _filters.at(index); }
    void addFilter(const Ref<Filter>& filter);
    void removeFilter(Filter* filter);

protected:
    Padding reach() const override;
    Page process(FilterPass& pass, const Page& input) const override;

private:
    std::vector<Ref<Filter>> _filters;
};

} // namespace skyrowan
