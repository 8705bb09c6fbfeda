/*
 * Checks the small list and string helpers and the two list types that wrap a vector-like
 * sequence. The helpers work directly on a plain vector, and bad indexes must throw instead of
 * touching memory outside it. Both list types go through one shared sequence of calls, in which
 * each step relies on the contents left by the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/ListExtensionFastRemove.hpp"
#include "framework/utils/ListExtensionGet.hpp"
#include "framework/utils/ReorderableList.hpp"
#include "framework/utils/SearchableList.hpp"
#include "framework/utils/StringExtensions.hpp"

namespace Lanternfold::Utils {
namespace {

#define EDITOR_LISTS_REWARD_VALUES(X) \
  X(CurrentLevelTravelPoints, 0)      \
  X(Gold, 1)
ORLATH_DESCRIBED_ENUM(Reward, int32_t, EDITOR_LISTS_REWARD_VALUES)

using Letters = std::vector<std::string>;

TEST(ListExtensionFastRemove, MovesTheLastIntoTheGapAndChecksTheIndex) {
  struct Case {
    int32_t index;
    Letters expected;
  };
  // Removing index 0 of a, b, c, d puts d in its place, so the order is not kept. Removing the
  // last index moves nothing.
  for (const Case& c : std::vector<Case>{{0, {"d", "b", "c"}}, {3, {"a", "b", "c"}}, {1, {"a", "d", "c"}}}) {
    Letters list{"a", "b", "c", "d"};
    ListExtensionFastRemove::FastRemove(list, c.index);
    EXPECT_EQ(list, c.expected) << c.index;
  }
  Letters list{"a"};
  EXPECT_THROW(ListExtensionFastRemove::FastRemove(list, 1), Engyn::OutOfRangeError);
  EXPECT_THROW(ListExtensionFastRemove::FastRemove(list, -1), Engyn::OutOfRangeError);
  ListExtensionFastRemove::RemoveLast(list);
  EXPECT_TRUE(list.empty());
  // The list is empty from here on, so even index 0 is out of range.
  EXPECT_THROW(ListExtensionFastRemove::RemoveLast(list), Engyn::OutOfRangeError);
  EXPECT_THROW(ListExtensionFastRemove::FastRemove(list, 0), Engyn::OutOfRangeError);
  EXPECT_THROW(ListExtensionGet::GetLast(list), Engyn::OutOfRangeError);
  EXPECT_EQ(ListExtensionGet::GetLast(Letters{"a", "z"}), "z");
}

TEST(StringExtensions, SplitsLettersAndNamesEnumeratorsWithoutCase) {
  EXPECT_EQ(StringExtensions::ToStringArray("cat"), (Letters{"c", "a", "t"}));
  EXPECT_TRUE(StringExtensions::ToStringArray("").empty());
  EXPECT_EQ(StringExtensions::ToEnum<Reward>("gold"), Reward::Gold);
  EXPECT_EQ(StringExtensions::ToEnum<Reward>("GOLD"), Reward::Gold);
  EXPECT_EQ(StringExtensions::ToEnum<Reward>("CurrentLevelTravelPoints"), Reward::CurrentLevelTravelPoints);
  EXPECT_THROW(StringExtensions::ToEnum<Reward>("gems"), Engyn::ArgumentError);
  // An empty name throws like an unknown one; it does not fall back to the enumerator with value
  // 0.
  EXPECT_THROW(StringExtensions::ToEnum<Reward>(""), Engyn::ArgumentError);
}

template <class List>
void ExpectPlainList() {
  List list;
  EXPECT_FALSE(list.IsReadOnly());
  list.Add(3);
  list.Add(5);
  list.Insert(0, 1);
  // An index equal to the count is allowed and appends: the list holds 1, 3, 5 and 7 goes to the
  // end.
  list.Insert(3, 7);
  EXPECT_EQ(list.AsReadOnly(), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf(5), 2);
  EXPECT_EQ(list.IndexOf(4), -1);
  EXPECT_TRUE(list.Contains(7));
  // Has to stop the test on null, because the next line dereferences the result.
  ASSERT_NE(list.Find([](int v) { return v > 4; }), nullptr);
  EXPECT_EQ(*list.Find([](int v) { return v > 4; }), 5);
  EXPECT_EQ(list.Find([](int v) { return v > 9; }), nullptr);
  list[0] = 2;
  EXPECT_TRUE(list.Remove(3));
  EXPECT_FALSE(list.Remove(3));
  list.RemoveAt(0);
  std::vector<int> copy(3, 0);
  // The list now holds 5 and 7, which fill slots 1 and 2; slot 0 keeps its 0.
  list.CopyTo(copy, 1);
  EXPECT_EQ(copy, (std::vector<int>{0, 5, 7}));
  // Two elements from offset 2 would need four slots, and the target has three.
  EXPECT_THROW(list.CopyTo(copy, 2), Engyn::OutOfRangeError);
  EXPECT_THROW(list[2], Engyn::OutOfRangeError);
  EXPECT_THROW(list.RemoveAt(-1), Engyn::OutOfRangeError);
  // With two elements, 2 would still append; 3 is the first index past that.
  EXPECT_THROW(list.Insert(3, 1), Engyn::OutOfRangeError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(EditorLists, ReorderableAndSearchableListsBehaveAsPlainLists) {
  ExpectPlainList<ReorderableList<int>>();
  ExpectPlainList<SearchableList<int>>();
}

}  // namespace
}  // namespace Lanternfold::Utils
