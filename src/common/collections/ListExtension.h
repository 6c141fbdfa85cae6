/*
 * Sorts a vector, or a range of it, by insertion, by merging or by swapping neighbours, and asks
 * for the order through CompareBy. The checked insertionSort and mergeSort test the range once and
 * then rely on insertionSortUnsafe, which mergeSort uses for its first runs. An element passes
 * another just on a strict difference, so equal ones keep their order.
 */
#pragma once

#include "common/collections/FunctorComparer.h"

// Stable in-place sorts. Unlike the standard ones they stay defined for an order that is not strict.
namespace Common::ListExtension {

// Subtracts instead of adding index and count, whose sum could overflow. In a list of 4, index 2
// with count 3 throws, as 3 > 2.
inline void CheckRange(int size, int index, int count) {
    if (index < 0 || count > size - index) throw std::out_of_range("the range to sort is not inside the list");
}

template <class T>
const T& first(const std::vector<T>& list) {
    return list.at(0);
}

template <class T>
const T& last(const std::vector<T>& list) {
    // On an empty list the subtraction wraps round to the largest index, which at() refuses, so
    // this throws as first does.
    return list.at(list.size() - 1);
}

template <class T, class Order>
void insertionSortUnsafe(std::vector<T>& list, int index, int count, const Order& order) {
    for (int next = index + 1; next < index + count; ++next) {
        // The test against index ends the walk even when the order contradicts itself.
        int gap = next;
        while (gap > index && CompareBy(order, list[gap - 1], list[next]) > 0) --gap;
        // Lifts the element into the gap and shifts those between by one: 2, 5, 3 with next 2 and
        // gap 1 becomes 2, 3, 5.
        std::rotate(list.begin() + gap, list.begin() + next, list.begin() + next + 1);
    }
}

template <class T, class Order>
void insertionSort(std::vector<T>& list, int index, int count, const Order& order) {
    if (count < 2) return;
    CheckRange(CountOf(list), index, count);
    insertionSortUnsafe(list, index, count, order);
}

template <class T, class Order = NaturalOrder>
void insertionSort(std::vector<T>& list, const Order& order = {}) {
    insertionSort(list, 0, CountOf(list), order);
}

// Bottom-up; the first runs, of minUnit elements, are sorted by insertion.
template <class T, class Order>
void mergeSort(std::vector<T>& list, int index, int count, const Order& order, int minUnit) {
    if (count < 2) return;
    CheckRange(CountOf(list), index, count);
    const int end = index + count;
    // A minUnit below 1 gives runs of one element; one of count or more gives a single run, and no
    // merging follows.
    const int run = Clamp(minUnit, 1, count);
    for (int start = index; start < end; start += run)
        insertionSortUnsafe(list, start, std::min(run, end - start), order);

    std::vector<T> scratch;
    scratch.reserve(count);
    for (int width = run; width < count; width *= 2) {
        // A last run without a partner to its right stays as it is until a wider pass reaches it.
        for (int start = index; start + width < end; start += 2 * width) {
            // Copying out the left run frees width places, so writing cannot overtake the unread
            // part of the right run.
            scratch.assign(list.begin() + start, list.begin() + start + width);
            int right = start + width;
            const int rightEnd = std::min(right + width, end);
            // Ends once scratch is used up, as the rest of the right run is already in place. For
            // 3, 5, 1, 4 and width 2, scratch holds 3, 5 and the writes are 1, 3, 4, 5.
            for (int left = 0, to = start; left < width; ++to) {
                const bool takesRight = right < rightEnd && CompareBy(order, scratch[left], list[right]) > 0;
                list[to] = std::move(takesRight ? list[right++] : scratch[left++]);
            }
        }
    }
}

template <class T, class Order>
void mergeSort(std::vector<T>& list, const Order& order, int minUnit) {
    mergeSort(list, 0, CountOf(list), order, minUnit);
}

template <class T>
void mergeSort(std::vector<T>& list, int minUnit) {
    mergeSort(list, NaturalOrder(), minUnit);
}

// Into descending order.
template <class T, class Order>
void bubbleSort(std::vector<T>& list, const Order& order) {
    bool hasSwapped = true;
    // The exchange lowers the flag for the coming pass, so a pass without a swap is the last. A
    // pass carries the smallest element to the end, and the next one leaves it out: 1, 3, 2
    // becomes 3, 2, 1 in the first.
    for (int count = CountOf(list); count >= 2 && std::exchange(hasSwapped, false); --count) {
        for (int i = 1; i < count; ++i) {
            // Equal neighbours stay, or they would be swapped back and forth.
            if (CompareBy(order, list[i - 1], list[i]) >= 0) continue;
            std::swap(list[i - 1], list[i]);
            hasSwapped = true;
        }
    }
}

}  // namespace Common::ListExtension
