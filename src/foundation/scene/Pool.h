#pragma once

#include <deque>
#include <functional>

template <class T>
struct PoolItem {
    T item;
    bool isAvailable = true;
};

/// Hands out reusable instances. `T` is a handle on one, such as an `engine::Item` or an `engine::Weak`. The pool only
/// grows, and neither shows nor hides what it holds.
template <class T>
class Pool {
public:
    /// `makeUnder(origin)` makes a new instance in its place.
    template <class Make, class Origin>
    Pool(Make makeUnder, Origin origin) : make_([makeUnder, origin] { return makeUnder(origin); }) {}

    /// The first available item, or a new one. The reference lasts as long as the pool.
    PoolItem<T>& Get() {
        for (PoolItem<T>& item : items_) {
            if (item.isAvailable) {
                item.isAvailable = false;
                return item;
            }
        }
        items_.push_back({make_(), false});
        return items_.back();
    }

    /// Takes an item back; one from elsewhere is ignored.
    void Collect(const PoolItem<T>& returned) {
        for (PoolItem<T>& item : items_) {
            if (&item == &returned) {
                item.isAvailable = true;
            }
        }
    }

private:
    std::function<T()> make_;
    std::deque<PoolItem<T>> items_;
};
