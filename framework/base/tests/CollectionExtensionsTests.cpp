/*
 * Tests the small helpers for sequences, indexed lists, clamping and integer ranges, mostly at
 * their edges. The cases use empty sources, null elements, indexes just outside the list, swapped
 * limits and sums that overflow. Several run on std::list or std::span as well as std::vector, so
 * the sequence helpers cannot rely on one container type.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/CollectionExtensions.hpp"
#include "framework/base/ComparableExtensions.hpp"
#include "framework/base/IEnumerableExtensions.hpp"
#include "framework/base/RangeExtensions.hpp"

namespace {

using namespace Lanternfold::Base;

// An object with a text of its own, so that Join has to go through ToString and a pointer to reach
// it.
struct Named : Engyn::Object {
  explicit Named(std::string n) : name(std::move(n)) {}
  std::string ToString() const override { return name; }
  std::string name;
};

TEST(IEnumerableExtensions, EdgesOfEmptyAndShortSources) {
  const std::vector<int> none;
  const std::vector<int> three{1, 2, 3};
  // An empty source gives the element type's default value instead of an error: 0 for int, none
  // for an optional. The caller cannot tell that 0 from a real first element of 0.
  EXPECT_EQ(IEnumerableExtensions::First(none), 0);
  EXPECT_EQ(IEnumerableExtensions::First(std::vector<std::optional<std::string>>{}), std::nullopt);
  EXPECT_EQ(IEnumerableExtensions::First(three), 1);
  EXPECT_EQ(IEnumerableExtensions::FirstOrDefault(three, [](int x) { return x > 1; }), 2);
  EXPECT_EQ(IEnumerableExtensions::FirstOrDefault(three, [](int x) { return x > 5; }), 0);

  // std::list has no index operator, so the element must be reached by stepping through the list.
  EXPECT_EQ(IEnumerableExtensions::ElementAt(std::list<int>{1, 2, 3}, 2), 3);
  EXPECT_THROW(IEnumerableExtensions::ElementAt(three, 3), Engyn::IndexOutOfRangeError);
  EXPECT_THROW(IEnumerableExtensions::ElementAt(three, -1), Engyn::IndexOutOfRangeError);

  // Counts the calls to show that a single element is returned as it is. With three elements the
  // first is the start value: 1 + 2 = 3, then 3 + 3 = 6.
  int calls = 0;
  auto add = [&calls](int a, int b) {
    ++calls;
    return a + b;
  };
  EXPECT_EQ(IEnumerableExtensions::Aggregate(std::vector<int>{5}, add), 5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(IEnumerableExtensions::Aggregate(three, add), 6);
  try {
    // Without a first element there is no start value, so unlike First this throws.
    IEnumerableExtensions::Aggregate(none, add);
    ADD_FAILURE() << "no error";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "No elements");
  }
}

TEST(IEnumerableExtensions, ComparisonsAndConversions) {
  // A common prefix is not enough. Both orders are tried because the shorter sequence may be on
  // either side.
  EXPECT_FALSE(IEnumerableExtensions::SequenceEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(IEnumerableExtensions::SequenceEqual(std::vector<int>{1, 2, 3}, std::vector<int>{1, 2}));
  EXPECT_TRUE(IEnumerableExtensions::SequenceEqual(std::vector<int>{}, std::list<int>{}));
  EXPECT_TRUE(IEnumerableExtensions::Contains(std::vector<std::string>{"a", "b"}, std::string("b")));
  EXPECT_FALSE(IEnumerableExtensions::Contains(std::vector<int>{}, 1));
  EXPECT_EQ(IEnumerableExtensions::Select(std::vector<int>{1, 2}, [](int x) { return x * 10; }),
            (std::vector<int>{10, 20}));
  const int array[] = {4, 5};
  auto list = IEnumerableExtensions::ToList(std::span<const int>(array));
  EXPECT_EQ(list, (std::vector<int>{4, 5}));
  // The capacity shows that room for exactly the two elements was reserved, not grown step by
  // step.
  EXPECT_EQ(list.capacity(), 2u);
}

TEST(IEnumerableExtensions, JoinSkipsNullElements) {
  std::vector<std::shared_ptr<Named>> objs{std::make_shared<Named>("a"), nullptr,
                                           std::make_shared<Named>("b")};
  // A null element takes its separator with it: the result is "a, b", not "a, , b". In the next
  // case the null comes first, and no leading "-" is left.
  EXPECT_EQ(IEnumerableExtensions::Join(objs, ", "), "a, b");
  EXPECT_EQ(IEnumerableExtensions::Join(std::vector<const char*>{nullptr, "x", "y"}, "-"), "x-y");
  EXPECT_EQ(IEnumerableExtensions::Join(std::vector<int>{1, -2}, ","), "1,-2");
  EXPECT_EQ(IEnumerableExtensions::Join(std::vector<bool>{true, false}, " "), "True False");
  EXPECT_EQ(IEnumerableExtensions::Join(std::vector<std::string>{}, ","), "");
}

TEST(CollectionExtensions, IndexesAndNullElements) {
  const std::vector<std::shared_ptr<int>> list{std::make_shared<int>(1), nullptr};
  // A null list has no valid index, so the call answers false instead of failing. The cast picks
  // the pointer form.
  EXPECT_FALSE(CollectionExtensions::IsValidIndex(static_cast<const std::vector<int>*>(nullptr), 0));
  EXPECT_TRUE(CollectionExtensions::IsValidIndex(list, 1));
  EXPECT_FALSE(CollectionExtensions::IsValidIndex(list, 2));
  EXPECT_FALSE(CollectionExtensions::IsValidIndex(list, -1));
  EXPECT_TRUE(CollectionExtensions::HasValue(list, 0));
  // Index 1 is valid but holds null, so HasValue is stricter than IsValidIndex. An int of 0,
  // tested next, still counts as a value.
  EXPECT_FALSE(CollectionExtensions::HasValue(list, 1));
  EXPECT_TRUE(CollectionExtensions::HasValue(std::vector<int>{0}, 0));
}

TEST(ComparableExtensions, ClampTestsMinFirst) {
  struct Case {
    int val, min, max, expected;
  };
  // With the limits swapped (5, 1) the order of the tests decides the result: 3 is below min, so
  // it gives 5 and max is not looked at, while 5 and 9 pass the min test, exceed max and give 1.
  const Case cases[] = {{5, 1, 3, 3}, {0, 1, 3, 1}, {2, 1, 3, 2}, {0, 5, 1, 5},
                        {3, 5, 1, 5}, {5, 5, 1, 1}, {9, 5, 1, 1}};
  for (const auto& c : cases) EXPECT_EQ(ComparableExtensions::Clamp(c.val, c.min, c.max), c.expected);
}

TEST(RangeExtensions, LastRelativeCountAndContains) {
  EXPECT_EQ(RangeExtensions::Last({10, 0}), 0);
  EXPECT_EQ(RangeExtensions::Last({10, -4}), 0);
  // The range covers 10, 11 and 12, so its last index is 12 and RelativeCount is 13, one past it.
  EXPECT_EQ(RangeExtensions::Last({10, 3}), 12);
  EXPECT_EQ(RangeExtensions::RelativeCount({10, 3}), 13);
  EXPECT_EQ(RangeExtensions::RelativeCount({INT32_MAX, 1}), INT32_MIN) << "wraps, as 32-bit sums do";
  EXPECT_TRUE(RangeExtensions::Contains({10, 3}, 10));
  EXPECT_TRUE(RangeExtensions::Contains({10, 3}, 12));
  EXPECT_FALSE(RangeExtensions::Contains({10, 3}, 13));
  EXPECT_FALSE(RangeExtensions::Contains({10, 3}, 9));
}

}  // namespace
