#pragma once

#include <any>

/// Where a carousel gets its items.
class ICarouselItemPool {
public:
    virtual ~ICarouselItemPool() = default;

    virtual int Min() const = 0;
    virtual int Max() const = 0;
    virtual int Count() const = 0;
    virtual int GetNext(int index) const = 0;
    virtual int GetPrevious(int index) const = 0;
    virtual int NormalizeIndex(int index) const = 0;

    virtual void Add(const std::any& item) = 0;
    virtual void Remove(const std::any& item) = 0;
    /// Empty for an index outside the pool.
    virtual std::any Fetch(int index) const = 0;
};
