/*
 * Runs several filters as one, within a single pass at the chain's own resolution. The chain holds
 * references to its filters, while they hold bare pointers back so that their changes reach it;
 * the destructor must take those pointers out.
 */
#include "engine/display/filters/FilterChain.h"

namespace skyrowan {

FilterChain::~FilterChain() {
    for (Filter* filter : _filters) {
        std::erase(filter->_chains, this);
    }
}

void FilterChain::construct(const std::vector<Ref<Filter>>& filters) {
    for (const Ref<Filter>& filter : filters) {
        addFilter(filter);
    }
}

void FilterChain::addFilter(const Ref<Filter>& filter) {
    filter->_chains.push_back(this);
    _filters.push_back(filter);
    changed();
}

void FilterChain::removeFilter(Filter* filter) {
    if (std::erase(_filters, filter) > 0) {
        std::erase(filter->_chains, this);
        changed();
    }
}

Padding FilterChain::reach() const {
    Padding sum;
    for (const Filter* filter : _filters) {
        // Reaches add up because each filter spreads the last result: blurs of 1 and 2 need 3 + 6
        // points.
        sum = sum + filter->reach() + filter->padding();
    }
    return sum;
}

Filter::Page FilterChain::process(FilterPass& pass, const Page& input) const {
    Page page = input;
    for (const Filter* filter : _filters) {
        page = filter->process(pass, page);
    }
    return page;
}

} // namespace skyrowan
