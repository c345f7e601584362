#include "blocks/SortKeys.h"

#include "base/Errors.h"

#include <gmock/gmock.h>

#include <random>

namespace {

/// A group as its points, the smallest first, and the numbers of its items in the order given.
template <std::size_t N>
using Group = std::pair<std::array<int, N>, std::vector<int>>;

template <std::size_t N>
std::vector<Group<N>> groupsOf(int pointCount, const std::vector<std::array<int, N>>& items)
{
    std::vector<Group<N>> groups;
    const auto enumerate = [&](auto add) {
        for (int number = 0; number < countOf(items); ++number)
            add(items[number], number);
    };
    forEachEqualGroup<N, int>(pointCount, enumerate, [&](int smallest, auto records) {
        Group<N>& group = groups.emplace_back();
        group.first[0] = smallest;
        std::ranges::copy(records.front().largerPoints, group.first.begin() + 1);
        for (const auto& record : records)
            group.second.push_back(record.payload);
    });
    return groups;
}

/// The same groups from one stable sort of all the items by their ascending points.
template <std::size_t N>
std::vector<Group<N>> groupsBySorting(const std::vector<std::array<int, N>>& items)
{
    std::vector<std::pair<std::array<int, N>, int>> sorted;
    for (int number = 0; number < countOf(items); ++number)
        sorted.emplace_back(ascending(items[number]), number);
    std::ranges::stable_sort(sorted, {}, [](const auto& item) { return item.first; });
    std::vector<Group<N>> groups;
    for (const auto& [points, number] : sorted) {
        if (groups.empty() || groups.back().first != points)
            groups.push_back({points, {}});
        groups.back().second.push_back(number);
    }
    return groups;
}

/// `count` items that all have point 0, their other points drawn from 1 to `spread`, in any order.
template <std::size_t N>
std::vector<std::array<int, N>> aroundPointZero(int count, int spread)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> point(1, spread);
    std::vector<std::array<int, N>> items(count);
    for (std::array<int, N>& item : items) {
        for (std::size_t place = 1; place < N; ++place)
            item[place] = point(random);
        std::ranges::shuffle(item, random);
    }
    return items;
}

struct AroundOnePoint {
    const char* name;
    int count;
    int spread;
};

// Few items sort by insertion; many items with near points by counting, which must keep them in
// the order given; many items spread far by comparison.
constexpr AroundOnePoint kAroundOnePoint[] = {
    {"few", 50, 6},
    {"many near", 20'000, 30},
    {"many near, some far", 20'000, 30'000},
    {"many spread far", 20'000, 50'000},
};

template <std::size_t N>
void expectGroupsLikeOneSort()
{
    for (const AroundOnePoint& around : kAroundOnePoint) {
        const auto items = aroundPointZero<N>(around.count, around.spread);
        EXPECT_EQ(groupsOf<N>(around.spread + 1, items), groupsBySorting<N>(items))
            << around.name << ", " << N << " points";
    }
}

} // namespace

TEST(SortKeys, GroupsComeInAscendingOrderWithTheirItemsInTheOrderGiven)
{
    expectGroupsLikeOneSort<2>();
    expectGroupsLikeOneSort<3>();
    expectGroupsLikeOneSort<4>();
}
