/*
 * Checks the sorts on a part and on the whole of vectors and linked lists, the way that
 * collections go through JSON and back, and a table whose list lags behind its values. The ranged
 * sorts take a start and a count and are compared with std::ranges::stable_sort over the same
 * stretch.
 */
#include "common/collections/LinkedListExtension.h"
#include "common/collections/SerializableCollections.h"
#include "common/collections/TableBase.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Common;
using namespace Common::Utility;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(SortTest, RangesSortStablyForEveryRunLength) {
    using Entry = std::pair<int, int>;
    const FunctorComparer<Entry> byFirst([](const Entry& a, const Entry& b) { return a.first - b.first; });
    std::vector<Entry> entries;
    // The keys run 0, 2, 4, 1, 3 and repeat, while the second number is the place of origin, so a
    // sort that swaps equal keys shows.
    for (int i = 0; i < 23; ++i) entries.emplace_back(i * 7 % 5, i);
    auto expected = entries;
    std::ranges::stable_sort(expected.begin() + 2, expected.end() - 2, {}, &Entry::first);

    // Starts at 0 and goes past the 19 entries being sorted, so that a unit longer than the range
    // is tried too.
    for (int minUnit = 0; minUnit < 25; ++minUnit) {
        auto array = entries;
        ListExtension::mergeSort(array, 2, 19, byFirst, minUnit);
        EXPECT_EQ(array, expected) << minUnit;

        std::list<Entry> list(entries.begin(), entries.end());
        const auto node = std::next(list.begin(), 2);
        LinkedListExtension::mergeSort(list, 2, 19, byFirst, minUnit);
        EXPECT_THAT(list, ElementsAreArray(expected)) << minUnit;
        // The node still holds (4, 2) after the sort, so sorting a list relinks its nodes and does
        // not move values between them; iterators stay with their entries.
        EXPECT_EQ(*node, entries[2]);
    }
    // 20 + 4 runs past the 23 entries.
    EXPECT_THROW(ListExtension::insertionSort(entries, 20, 4, byFirst), std::out_of_range);
}

TEST(SortTest, WholeListForms) {
    std::vector array = {3, 1, 2};
    // With NaturalOrder bubbleSort leaves the largest first, while the two list sorts below,
    // called without a comparer, leave the smallest first.
    ListExtension::bubbleSort(array, NaturalOrder());
    EXPECT_THAT(array, ElementsAre(3, 2, 1));
    std::list inserted = {3, 1, 2};
    auto copied = inserted;
    LinkedListExtension::insertionSort(inserted);
    LinkedListExtension::arraySort(copied);
    EXPECT_THAT(inserted, ElementsAre(1, 2, 3));
    EXPECT_EQ(copied, inserted);
}

struct Shelf : Object {
    SerializableStack<int> stack;
    SerializableQueue<int> queue;
    SerializableLinkedList<int> list;
    SerializableHashSet<int> set;
    SerializableDictionary<int, int> dictionary;
    SerializableSortedDictionary<int, int> sorted;
    FIELDS(stack, queue, list, set, dictionary, sorted);
};

TEST(SerializableCollectionsTest, ComeBackInTheirOrder) {
    Shelf shelf;
    for (const int value : {2, 1, 3}) {
        shelf.stack.Push(value);
        shelf.queue.Enqueue(value);
        shelf.list.AddFirst(value);
        shelf.set.Add(value);
        shelf.dictionary.Add(value, 0);
        shelf.sorted.Add(value, 0);
    }
    // A stack is written from its top, so reading has to push in reverse for 3 to come off first
    // again.
    EXPECT_EQ(ToJson(shelf.stack), R"({"_":[3,1,2]})");
    const auto read = FromJson<Shelf>(ToJson(shelf));
    EXPECT_EQ(read->stack.Pop(), 3);
    EXPECT_EQ(read->queue.Dequeue(), 2);
    EXPECT_EQ(*read->list.Last(), 2);
    EXPECT_TRUE(read->set.SetEquals({1, 2, 3}));
    EXPECT_THAT(read->dictionary.Keys(), ElementsAre(2, 1, 3));
    EXPECT_THAT(read->sorted.Keys(), ElementsAre(1, 2, 3));

    // The old entries are cleared first and the duplicate throws at the second entry, so key 1
    // stays and 3 is never reached.
    EXPECT_THROW(ReadJson(Json::Parse(R"({"_":[{"k":1},{"k":1},{"k":3}]})"), shelf.dictionary), std::invalid_argument);
    EXPECT_THAT(shelf.dictionary.Keys(), ElementsAre(1));
    EXPECT_THROW(Shelf().stack.Pop(), std::out_of_range);
}

TEST(TableBaseTest, TheListIsStaleUntilApply) {
    TableBase<int, std::string> table;
    ReadJson(Json::Parse(R"({"list":[{"Key":1,"Value":"one"}]})"), table);
    // Asking for a missing key gives an empty value and adds nothing: 5 is not in the JSON below.
    EXPECT_EQ(table.GetValue(5), "");
    table.SetValue(2, "two");
    EXPECT_EQ(table.GetList().size(), 1u);
    table.Apply();
    EXPECT_EQ(ToJson(table), R"({"list":[{"Key":1,"Value":"one"},{"Key":2,"Value":"two"}]})");
}

}  // namespace
}  // namespace Testing
