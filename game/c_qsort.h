#pragma once
// The C library's quicksort, step for step, so that elements with equal keys
// end up in the order the game has always given them. Elements are addressed
// by index: cmp(i, j) compares element i with element j (negative, 0,
// positive), swap(i, j) exchanges them.
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

template <class Compare, class Swap>
void CQuickSort(std::ptrdiff_t count, Compare cmp, Swap swap) {
  if (count < 2) return;
  // Runs of eight or fewer: move the first-found maximum to the end, repeatedly.
  auto shortSort = [&](std::ptrdiff_t lo, std::ptrdiff_t hi) {
    while (hi > lo) {
      std::ptrdiff_t max = lo;
      for (std::ptrdiff_t p = lo + 1; p <= hi; ++p)
        if (cmp(p, max) > 0) max = p;
      if (max != hi) swap(max, hi);
      --hi;
    }
  };
  std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> pending;
  std::ptrdiff_t lo = 0, hi = count - 1;
  for (;;) {
    std::ptrdiff_t size = hi - lo + 1;
    bool goOn = false;
    if (size <= 8) {
      shortSort(lo, hi);
    } else {
      std::ptrdiff_t mid = lo + size / 2;
      if (cmp(lo, mid) > 0) swap(lo, mid);
      if (cmp(lo, hi) > 0) swap(lo, hi);
      if (cmp(mid, hi) > 0) swap(mid, hi);

      std::ptrdiff_t loguy = lo, higuy = hi;
      for (;;) {
        if (mid > loguy) {
          do ++loguy;
          while (loguy < mid && cmp(loguy, mid) <= 0);
        }
        if (mid <= loguy) {
          do ++loguy;
          while (loguy <= hi && cmp(loguy, mid) <= 0);
        }
        do --higuy;
        while (higuy > mid && cmp(higuy, mid) > 0);
        if (higuy < loguy) break;
        swap(loguy, higuy);
        if (mid == higuy) mid = loguy;  // follow the pivot
      }

      ++higuy;
      if (mid < higuy) {
        do --higuy;
        while (higuy > mid && cmp(higuy, mid) == 0);
      }
      if (mid >= higuy) {
        do --higuy;
        while (higuy > lo && cmp(higuy, mid) == 0);
      }

      if (higuy - lo >= hi - loguy) {
        if (lo < higuy) pending.emplace_back(lo, higuy);
        if (loguy < hi) {
          lo = loguy;
          goOn = true;
        }
      } else {
        if (loguy < hi) pending.emplace_back(loguy, hi);
        if (lo < higuy) {
          hi = higuy;
          goOn = true;
        }
      }
    }
    if (goOn) continue;
    if (pending.empty()) return;
    std::tie(lo, hi) = pending.back();
    pending.pop_back();
  }
}

}  // namespace game
