#pragma once

#include "common/Prelude.h"

// The sorts take an order as a function of two elements, or as an object with such a `Compare`:
// negative for less, zero for equal, positive for greater.
namespace Common {

template <class T>
class FunctorComparer {
public:
    // Without a comparison it gives the natural order.
    explicit FunctorComparer(Callback<int(const T&, const T&)> comparison) : _comparison(std::move(comparison)) {}

    int Compare(const T& x, const T& y) const {
        if constexpr (std::totally_ordered<T>) {
            if (!_comparison) return (y < x) - (x < y);
        }
        return _comparison(x, y);
    }

private:
    Callback<int(const T&, const T&)> _comparison;
};

struct NaturalOrder {
    template <class T>
    int operator()(const T& x, const T& y) const {
        return (y < x) - (x < y);
    }
};

template <class Order, class T>
int CompareBy(const Order& order, const T& x, const T& y) {
    if constexpr (requires { order.Compare(x, y); }) {
        return order.Compare(x, y);
    } else {
        return order(x, y);
    }
}

}  // namespace Common
