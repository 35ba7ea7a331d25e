/*
 * Keeps its items by value in a vector and does circular index arithmetic over them, so a step
 * past either end lands on the other.
 */
#pragma once

#include "ui/carousel/ICarouselItemPool.h"

#include <algorithm>
#include <vector>

/// A list of `T` that wraps round, which makes a carousel endless.
template <class T>
class CarouselItemPoolTable : public ICarouselItemPool {
public:
    int Min() const override { return 0; }
    int Max() const override { return Count() - 1; }
    int Count() const override { return static_cast<int>(items_.size()); }
    int GetNext(int index) const override { return index < Max() ? index + 1 : Min(); }
    int GetPrevious(int index) const override { return index > Min() ? index - 1 : Max(); }
    // The second modulo lifts a negative remainder into range: with 4 items, -1 gives (-1 + 4) % 4
    // = 3, and 9 gives 1. An empty list would divide by zero.
    int NormalizeIndex(int index) const override { return items_.empty() ? 0 : (index % Count() + Count()) % Count(); }

    /// Both throw for an item that is not a `T`.
    void Add(const std::any& item) override { items_.push_back(std::any_cast<T>(item)); }
    void Remove(const std::any& item) override {
        // Takes out the first equal item only; those after it move down an index.
        if (const auto found = std::ranges::find(items_, std::any_cast<T>(item)); found != items_.end())
            items_.erase(found);
    }

    std::any Fetch(int index) const override {
        return index >= 0 && index < Count() ? std::any(items_[static_cast<std::size_t>(index)]) : std::any();
    }

private:
    std::vector<T> items_;
};
