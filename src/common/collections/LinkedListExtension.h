/*
 * Sorts a std::list, or a counted range of it, by insertion or by bottom-up merging, splicing
 * nodes instead of moving values. The overloads that take an index find their node through NodeAt,
 * which checks the range first. A sort may put another node at the front of its range, so
 * insertionSortUnsafe and MergeRuns hand back the new ends, and mergeSort carries these from block
 * to block and from pass to pass. arraySort goes through a vector instead.
 */
#pragma once

#include <list>

#include "common/collections/ListExtension.h"

// Stable sorts that only relink, so every iterator keeps its element.
namespace Common::LinkedListExtension {

template <class T>
using Node = typename std::list<T>::iterator;

// Where a range lies once it is sorted. The node that was passed in as its begin may by then sit
// in the middle.
template <class T>
struct BeginAndEndNodes {
    Node<T> begin;
    // The node after the range.
    Node<T> end;
};

template <class T>
Node<T> NodeAt(std::list<T>& list, int index, int count) {
    // Checked before the walk, since stepping past end() is undefined. An index equal to the
    // length passes with a count of 0 and gives end().
    ListExtension::CheckRange(CountOf(list), index, count);
    return std::next(list.begin(), index);
}

// Relies on the caller for count nodes from begin on. A count of 0 gives back an empty range.
template <class T, class Order>
BeginAndEndNodes<T> insertionSortUnsafe(std::list<T>& list, Node<T> begin, int count, const Order& order) {
    Node<T> next = count > 0 ? std::next(begin) : begin;
    for (int sorted = 1; sorted < count; ++sorted) {
        // Steps on before the splice, after which the node's successor is another one.
        const Node<T> node = next++;
        Node<T> place = node;
        while (place != begin && CompareBy(order, *std::prev(place), *node) > 0) --place;
        list.splice(place, list, node);
        // Sorting 2, 3, 1 moves 1 before 2, the old begin, so 1 becomes the begin that is
        // returned.
        if (place == begin) begin = node;
    }
    return {begin, next};
}

template <class T, class Order>
void insertionSort(std::list<T>& list, Node<T> begin, int count, const Order& order) {
    // The node must belong to this list, as its distance is counted to this list's end.
    ListExtension::CheckRange(static_cast<int>(std::distance(begin, list.end())), 0, count);
    insertionSortUnsafe(list, begin, count, order);
}

template <class T, class Order>
void insertionSort(std::list<T>& list, int index, int count, const Order& order) {
    if (count >= 2) insertionSortUnsafe(list, NodeAt(list, index, count), count, order);
}

template <class T, class Order = NaturalOrder>
void insertionSort(std::list<T>& list, const Order& order = {}) {
    insertionSort(list, 0, CountOf(list), order);
}

// Merges two sorted runs that follow each other.
template <class T, class Order>
BeginAndEndNodes<T> MergeRuns(std::list<T>& list, Node<T> begin, int leftCount, int rightCount, const Order& order) {
    Node<T> left = begin;
    Node<T> right = std::next(begin, leftCount);
    while (leftCount > 0 && rightCount > 0) {
        // A tie takes the left element, which keeps equal elements in their order.
        if (CompareBy(order, *left, *right) > 0) {
            if (left == begin) begin = right;
            // The increment leaves the node before the splice relinks it.
            list.splice(left, list, right++);
            --rightCount;
        } else {
            ++left;
            --leftCount;
        }
    }
    // What remains of the right run already stands in its place and is skipped.
    return {begin, std::next(right, rightCount)};
}

template <class T, class Order>
void mergeSort(std::list<T>& list, Node<T> begin, int count, const Order& order, int minUnit) {
    if (count < 2) return;
    ListExtension::CheckRange(static_cast<int>(std::distance(begin, list.end())), 0, count);
    // Hands out blocks of the given size, the last one shorter: 5 elements in twos give 2, 2 and
    // 1. The begin is renewed from the first block because the next pass starts there.
    const auto forEachBlock = [&](int size, auto sortBlock) {
        Node<T> next = begin;
        for (int done = 0; done < count; done += size) {
            const BeginAndEndNodes<T> block = sortBlock(next, std::min(size, count - done));
            if (done == 0) begin = block.begin;
            next = block.end;
        }
    };

    const int run = Clamp(minUnit, 1, count);
    forEachBlock(run, [&](Node<T> first, int size) { return insertionSortUnsafe(list, first, size, order); });
    // With 5 elements and minUnit 2 the runs are 2, 2, 1; width 2 makes them 4 and 1, and width 4
    // merges these.
    for (int width = run; width < count; width *= 2) {
        forEachBlock(2 * width, [&](Node<T> first, int size) {
            // A last block no longer than width has no right run: its right count becomes 0 and it
            // passes through unchanged.
            return MergeRuns(list, first, std::min(width, size), std::max(size - width, 0), order);
        });
    }
}

template <class T, class Order>
void mergeSort(std::list<T>& list, int index, int count, const Order& order, int minUnit) {
    if (count >= 2) mergeSort(list, NodeAt(list, index, count), count, order, minUnit);
}

template <class T, class Order>
void mergeSort(std::list<T>& list, const Order& order, int minUnit) {
    mergeSort(list, 0, CountOf(list), order, minUnit);
}

template <class T>
void mergeSort(std::list<T>& list, int minUnit) {
    mergeSort(list, NaturalOrder(), minUnit);
}

// Sorts a copy and refills the list, so its iterators do not survive.
template <class T, class Order = NaturalOrder>
void arraySort(std::list<T>& list, const Order& order = {}) {
    std::vector<T> values(list.begin(), list.end());
    ListExtension::mergeSort(values, order, 1);
    list = std::list<T>(values.begin(), values.end());
}

}  // namespace Common::LinkedListExtension
