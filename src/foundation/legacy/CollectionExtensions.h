#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace CollectionExtensions {

/// The first element that the predicate accepts, or else `fallback`.
template <class Collection, class Predicate, class T = typename Collection::value_type>
T CFirst(const Collection& collection, Predicate predicate, std::type_identity_t<T> fallback = T{}) {
    const auto found = std::find_if(collection.begin(), collection.end(), predicate);
    return found == collection.end() ? fallback : *found;
}

/// The elements that the predicate accepts, in their order.
template <class Collection, class Predicate>
auto CAll(const Collection& collection, Predicate predicate) {
    std::vector<typename Collection::value_type> matches;
    std::copy_if(collection.begin(), collection.end(), std::back_inserter(matches), predicate);
    return matches;
}

} // namespace CollectionExtensions
