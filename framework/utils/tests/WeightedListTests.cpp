// Weighted random choice: adding and merging, the pick's walk at its boundaries, the text form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/WeightedList.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using Lanternfold::Utils::WeightedList;

TEST(WeightedList, AddMergesEqualValuesAndIgnoresWeightsNotAboveZero) {
  struct Step {
    std::string value;
    double weight;
    int32_t count;
    double total;
  };
  // Traced in order: the second "a" raises that entry's weight from 1 to 3, so the count stays 2
  // while the total goes from 4 to 6. The zero and the negative weight change neither number.
  const Step steps[] = {{"a", 1, 1, 1}, {"b", 3, 2, 4}, {"a", 2, 2, 6}, {"c", 0, 2, 6}, {"c", -1, 2, 6}};
  WeightedList<std::string> list([] { return 0.0; });
  for (const auto& s : steps) {
    list.Add(s.value, s.weight);
    EXPECT_EQ(list.Count(), s.count) << s.value << " " << s.weight;
    EXPECT_DOUBLE_EQ(list.TotalWeight(), s.total) << s.value << " " << s.weight;
  }
  EXPECT_EQ(list.DataList()[0].value, "a");
  EXPECT_DOUBLE_EQ(list.DataList()[0].weight, 3);

  // This constructor gives every element the same weight and merges as Add does, so the two 4s
  // become one entry of weight 2 + 2.
  WeightedList<int> repeated(std::vector<int>{4, 4, 5}, 2);
  EXPECT_EQ(repeated.Count(), 2);
  EXPECT_DOUBLE_EQ(repeated.DataList()[0].weight, 4);
}

TEST(WeightedList, APickWalksTheEntriesWithTheLastAsFallBack) {
  struct Case {
    const char* name;
    double draw;
    std::vector<std::pair<int, double>> entries;
    int expected;
  };
  // The draw is scaled by the total weight and compared with the running sum. With weights 1 and
  // 3, 0.2499 becomes 0.9996 and stays within the first entry, while 0.26 becomes 1.04 and passes
  // it. With weights 1 and 1, 0.5 lands on exactly 1, which still belongs to the first entry.
  const Case cases[] = {
      {"a draw of 0 takes the first", 0.0, {{1, 1}, {2, 3}}, 1},
      {"just below the first's share", 0.2499, {{1, 1}, {2, 3}}, 1},
      {"past it, the second", 0.26, {{1, 1}, {2, 3}}, 2},
      {"exactly on the bound, the earlier entry", 0.5, {{1, 1}, {2, 1}}, 1},
      {"below the total", 0.999999, {{1, 1}, {2, 1}, {3, 2}}, 3},
      {"a draw past the total by rounding, the last", 1.0000001, {{1, 1}, {2, 1}}, 2},
  };
  for (const auto& c : cases) {
    // The constructor's function replaces the random source, so each case picks a known point of
    // the walk.
    WeightedList<int> list([d = c.draw] { return d; });
    for (const auto& [value, weight] : c.entries) list.Add(value, weight);
    EXPECT_EQ(list.Get(), c.expected) << c.name;
    EXPECT_EQ(list.Count(), static_cast<int32_t>(c.entries.size())) << c.name << ": the entry stays";
  }
}

TEST(WeightedList, EmptyListsGiveTheDefaultAndRemovalsKeepTheTotal) {
  WeightedList<std::string> empty;
  EXPECT_EQ(empty.Get(), "");
  EXPECT_EQ(empty.GetAndRemove(), "");
  EXPECT_EQ(empty.MinValue(), "");
  EXPECT_EQ(empty.Count(), 0);

  WeightedList<int> list([] { return 0.9; });
  list.Add(1, 1);
  list.Add(2, 3);
  // Removing a value that is not held reports false and must leave the total as it was.
  EXPECT_FALSE(list.Remove(7));
  EXPECT_DOUBLE_EQ(list.TotalWeight(), 4);
  // 0.9 of the total 4 is 3.6, past the first entry's 1, so 2 is picked; its weight of 3 leaves
  // the total with it.
  EXPECT_EQ(list.GetAndRemove(), 2);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_DOUBLE_EQ(list.TotalWeight(), 1);
  list.Add(5, 2);
  list.Remove(WeightedList<int>::WeightedData{5, 2});
  EXPECT_EQ(list.Count(), 1);
  EXPECT_DOUBLE_EQ(list.TotalWeight(), 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_DOUBLE_EQ(list.TotalWeight(), 0);
}

TEST(WeightedList, OwnDrawsFollowTheWeights) {
  Engyn::Testing::ScopedClock clock(std::make_shared<Engyn::FakeClock>());
  WeightedList<std::string> list;
  list.Add("a", 1);
  list.Add("b", 3);
  int a = 0;
  for (int i = 0; i < 4000; ++i) a += list.Get() == "a";
  // "a" holds 1 of the 4 parts, so about 1000 of the 4000 picks are expected. The bounds allow 200
  // either way, roughly seven standard deviations, so a fair draw practically never fails here.
  EXPECT_GT(a, 800);
  EXPECT_LT(a, 1200);
}

TEST(WeightedList, MinMaxAndTheTextForm) {
  WeightedList<int> list;
  list.Add(5, 2);
  list.Add(3, 0.5);
  list.Add(9, 1);
  // Merges into the earlier 3, which keeps its place in the text and reaches weight 1.5. The
  // minimum and maximum compare values, not weights: 9 is the maximum although its weight is the
  // lowest.
  list.Add(3, 1);
  EXPECT_EQ(list.MinValue(), 3);
  EXPECT_EQ(list.MaxValue(), 9);
  EXPECT_EQ(list.ToString(),
            "Weighted list: { [w:2]-->5  [w:1.5]-->3  [w:1]-->9 }  [ MinValue: 3  MaxValue: 9  TotalWeight: "
            "4.5 ]\n");
  WeightedList<std::string> words;
  words.Add("owl", 1);
  words.Add("ant", 2);
  EXPECT_EQ(
      words.ToString(),
      "Weighted list: { [w:1]-->owl  [w:2]-->ant }  [ MinValue: ant  MaxValue: owl  TotalWeight: 3 ]\n");
}

}  // namespace
