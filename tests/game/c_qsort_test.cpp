#include "game/c_qsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Element {
  int key;
  int original;
};

// Sorts with the game's quicksort and returns the original indices in their new order.
template <class Compare>
std::vector<int> SortedOrder(const std::vector<int>& keys, Compare compareKeys) {
  std::vector<Element> elements;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) elements.push_back({keys[i], i});
  game::CQuickSort(
      static_cast<std::ptrdiff_t>(elements.size()),
      [&](std::ptrdiff_t a, std::ptrdiff_t b) { return compareKeys(elements[a].key, elements[b].key); },
      [&](std::ptrdiff_t a, std::ptrdiff_t b) { std::swap(elements[a], elements[b]); });
  std::vector<int> order;
  for (const Element& e : elements) order.push_back(e.original);
  return order;
}

int Descending(int a, int b) { return b - a; }
int Ascending(int a, int b) { return a - b; }

TEST(CQuickSort, RosterCaseKeepsTheCLibrarysOrderOfEqualKeys) {
  std::vector<int> keys = {1, 0, 2, 1, 3, 0, 2, 1, 0, 3, 2, 1};
  EXPECT_EQ(SortedOrder(keys, Descending), (std::vector<int>{9, 4, 2, 10, 6, 3, 0, 7, 11, 1, 5, 8}));
}

TEST(CQuickSort, ShortRunsMoveTheFirstFoundMaximumToTheEnd) {
  // [1a, 1b, 0]: 1a is the first maximum and goes last, then 1b stays: 0, 1b, 1a.
  EXPECT_EQ(SortedOrder({1, 1, 0}, Ascending), (std::vector<int>{2, 1, 0}));
  // All equal, eight elements: each pass swaps the first element with the end of the run,
  // so the first element ends last and the others move up one place.
  EXPECT_EQ(SortedOrder({5, 5, 5, 5, 5, 5, 5, 5}, Ascending), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(SortedOrder({}, Ascending), std::vector<int>{});
  EXPECT_EQ(SortedOrder({3}, Ascending), std::vector<int>{0});
}

TEST(CQuickSort, NineEqualKeysStayInPlace) {
  // Worked by hand: the median of three swaps nothing, loguy runs past hi and
  // higuy stops at hi - 1 at once, so the partition swaps nothing; skipping
  // the pivot's equals brings higuy down to lo, and neither part remains.
  EXPECT_EQ(SortedOrder({7, 7, 7, 7, 7, 7, 7, 7, 7}, Ascending), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CQuickSort, SortsLargeInputsWithManyDuplicates) {
  std::mt19937 engine(7);
  for (int n : {9, 10, 17, 100, 1000}) {
    std::vector<int> keys(n);
    for (int& k : keys) k = static_cast<int>(engine() % 10);
    std::vector<int> order = SortedOrder(keys, Descending);
    ASSERT_EQ(static_cast<int>(order.size()), n);
    for (int i = 1; i < n; ++i) ASSERT_GE(keys[order[i - 1]], keys[order[i]]) << "n=" << n << " at " << i;
    std::vector<int> seen = order;
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < n; ++i) ASSERT_EQ(seen[i], i);
  }
}

}  // namespace
