/*
 * Checks how a pool of named int64 amounts changes, answers queries, reports its changes and goes
 * to and from JSON. A table drives the mutations: each row builds a pool, attaches a log of its
 * three events, runs the change and compares the error text, the entries and the events. Entries
 * are compared as an ordered list, so the order in which names were first added counts. Separate
 * tests cover what a row doesn't show, such as exception types, independent copies, and handlers
 * that change the pool in the middle of a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/model/ResourceException.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/model/ResourceTypesParser.hpp"

namespace {

using Entries = std::vector<ResourcePool::Entry>;
// The ends of the amount range, where sums and products stop instead of wrapping around.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Fills the pool through Add, which accepts amounts below zero where Set throws; the INT64_MIN row
// needs this to start gold at -1.
ResourcePool PoolOf(const Entries& entries) {
  ResourcePool pool;
  for (const auto& [name, amount] : entries) pool.Add(name, amount);
  return pool;
}

// Every event of the pool as text, in order.
struct EventLog {
  // The handlers capture this, so the log has to stay where it was built while it is subscribed.
  explicit EventLog(ResourcePool& pool)
      : gain(pool.Gain().Subscribe([this](std::string_view n, int64_t a) { Log("Gain", n, a); })),
        spend(pool.Spend().Subscribe([this](std::string_view n, int64_t a) { Log("Spend", n, a); })),
        modified(pool.Modified().Subscribe([this] { events.push_back("Modified"); })) {}
  void Log(const char* kind, std::string_view name, int64_t amount) {
    events.push_back(std::string(kind) + " " + std::string(name) + " " + std::to_string(amount));
  }
  // Declared before the subscriptions, so it is constructed before a handler can write to it and
  // destroyed after they are gone.
  std::vector<std::string> events;
  Engyn::Subscription gain, spend, modified;
};

TEST(ResourcePoolTest, ChangesLeaveTheEntriesAndRaiseTheEventsInOrder) {
  struct Case {
    const char* what;
    Entries start;
    std::function<void(ResourcePool&)> change;
    Entries after;
    std::vector<std::string> events;
    std::string error = {};  // the exception's text, when the change throws
  };
  // Halves go to the even neighbour: 5 * 0.5 = 2.5 gives 2, 7 * 0.5 = 3.5 gives 4. Gain and Spend
  // carry a positive size and come before the Modified of the same entry; creating a name with 0
  // raises Modified alone. At INT64_MAX, Add of 1 still reports "Gain gold 1" though the stored
  // amount can't move. A negative factor throws on a, since 1 * -1 is below zero, before b is
  // reached.
  const std::vector<Case> cases = {
      {"adding 0 to a missing name creates it",
       {},
       [](ResourcePool& p) { p.Add("gold", 0); },
       {{"gold", 0}},
       {"Modified"}},
      {"adding 0 to an existing name does nothing",
       {{"gold", 3}},
       [](ResourcePool& p) { p.Add("gold", 0); },
       {{"gold", 3}},
       {}},
      {"adding a negative amount spends",
       {{"gold", 3}},
       [](ResourcePool& p) { p.Add("gold", -5); },
       {{"gold", -2}},
       {"Spend gold 5", "Modified"}},
      {"setting the current amount does nothing",
       {{"gold", 3}},
       [](ResourcePool& p) { p.Set("gold", 3); },
       {{"gold", 3}},
       {}},
      {"setting a negative amount throws",
       {{"gold", 3}},
       [](ResourcePool& p) { p.Set("gold", -1); },
       {{"gold", 3}},
       {},
       "Value can't be negative"},
      {"setting an amount raises the difference",
       {{"gold", 3}},
       [](ResourcePool& p) { p.Set("gold", 10); },
       {{"gold", 10}},
       {"Gain gold 7", "Modified"}},
      {"adding an all-zero pool does nothing",
       {},
       [](ResourcePool& p) {
         // A pool with nothing but zeros is skipped as a whole, so gold is not even created,
         // unlike Add("gold", 0).
         p.Add(ResourcePool{{"gold", 0}});
       },
       {},
       {}},
      {"adding a pool adds its zero entries too",
       {},
       [](ResourcePool& p) {
         // One non-zero amount is enough for the zeros to count: gold is created at 0 with a bare
         // Modified, then star gains 2.
         p.Add(ResourcePool{{"gold", 0}, {"star", 2}});
       },
       {{"gold", 0}, {"star", 2}},
       {"Modified", "Gain star 2", "Modified"}},
      {"subtracting creates missing names below zero",
       {{"star", 1}},
       [](ResourcePool& p) {
         // A missing name counts as 0, so gold becomes 0 - 5 = -5. Substract does not refuse to go
         // below zero; CanSubstract is the question to ask first.
         p.Substract(ResourcePool{{"gold", 5}});
       },
       {{"star", 1}, {"gold", -5}},
       {"Spend gold 5", "Modified"}},
      {"subtracting a number from every entry",
       {{"gold", 3}, {"star", 1}},
       [](ResourcePool& p) { p.Substract(int64_t{2}); },
       {{"gold", 1}, {"star", -1}},
       {"Spend gold 2", "Modified", "Spend star 2", "Modified"}},
      {"multiplying by 0.5 rounds halves to even",
       {{"a", 5}, {"b", 7}, {"c", 6}},
       [](ResourcePool& p) { p.Multiply(0.5); },
       {{"a", 2}, {"b", 4}, {"c", 3}},
       {"Spend a 3", "Modified", "Spend b 3", "Modified", "Spend c 3", "Modified"}},
      {"multiplying by a pool leaves names it does not have here",
       {{"star", 3}},
       [](ResourcePool& p) {
         // The factor for gold creates no gold here, and star, which has no factor, keeps its 3.
         p.Multiply(ResourcePool{{"gold", 2}});
       },
       {{"star", 3}},
       {}},
      {"multiplying by 1e300 saturates",
       {{"gold", 5}},
       [](ResourcePool& p) { p.Multiply(1e300); },
       {{"gold", kMax}},
       {"Gain gold " + std::to_string(kMax - 5), "Modified"}},
      {"multiplying by an integer past the range saturates",
       {{"gold", kMax / 2 + 1}},
       [](ResourcePool& p) { p.Multiply(int64_t{4}); },
       {{"gold", kMax}},
       {"Gain gold " + std::to_string(kMax - (kMax / 2 + 1)), "Modified"}},
      {"multiplying by NaN is refused and changes nothing",
       {{"gold", 5}, {"star", 2}},
       [](ResourcePool& p) { p.Multiply(std::nan("")); },
       {{"gold", 5}, {"star", 2}},
       {},
       "The factor can't be NaN"},
      {"multiplying one name by NaN is refused",
       {{"gold", 5}},
       [](ResourcePool& p) { p.Multiply("gold", std::nan("")); },
       {{"gold", 5}},
       {},
       "The factor can't be NaN"},
      {"multiplying by a negative factor throws at the first entry",
       {{"a", 1}, {"b", 2}},
       [](ResourcePool& p) { p.Multiply(int64_t{-1}); },
       {{"a", 1}, {"b", 2}},
       {},
       "Value can't be negative"},
      {"INT64_MAX + 1 saturates",
       {{"gold", kMax}},
       [](ResourcePool& p) { p.Add("gold", 1); },
       {{"gold", kMax}},
       {"Gain gold 1", "Modified"}},
      {"INT64_MIN below saturates",
       {{"gold", -1}},
       [](ResourcePool& p) { p.Add("gold", kMin); },
       {{"gold", kMin}},
       {"Spend gold " + std::to_string(kMax), "Modified"}},
      {"Max creates names above zero",
       {{"gold", 1}},
       [](ResourcePool& p) {
         // Missing names compare as 0: star 2 is above that and is created, gem 0 is not. Gold
         // stays at 1, since 0 is lower.
         p.Max(ResourcePool{{"star", 2}, {"gold", 0}, {"gem", 0}});
       },
       {{"gold", 1}, {"star", 2}},
       {"Gain star 2", "Modified"}},
      {"Min of a number lowers the entries above it",
       {{"a", 5}, {"b", 1}},
       [](ResourcePool& p) { p.Min(int64_t{2}); },
       {{"a", 2}, {"b", 1}},
       {"Spend a 3", "Modified"}},
      {"Assign keeps the entries processed before a failure",
       {},
       [](ResourcePool& p) {
         // Entries are assigned one by one with no rollback: a is stored and reported, b throws,
         // and c is never reached.
         p.Assign(ResourcePool{{"a", 3}, {"b", -1}, {"c", 5}});
       },
       {{"a", 3}},
       {"Gain a 3", "Modified"},
       "Value can't be negative"},
      {"Assign of equal amounts does nothing",
       {{"gold", 4}, {"star", 1}},
       [](ResourcePool& p) {
         // Star is not named in the source and stays, so Assign merges where CopyResources
         // replaces.
         p.Assign(ResourcePool{{"gold", 4}});
       },
       {{"gold", 4}, {"star", 1}},
       {}},
      {"CopyResources raises Modified once and nothing else",
       {{"gold", 1}},
       [](ResourcePool& p) {
         // The whole list is replaced, so gold disappears without a Spend and star appears without
         // a Gain. A listener that keeps totals from those two events won't see this change.
         p.CopyResources(ResourcePool{{"star", 5}, {"gem", 0}});
       },
       {{"star", 5}, {"gem", 0}},
       {"Modified"}},
      {"CopyResources of equal entries still raises Modified",
       {{"gold", 1}},
       [](ResourcePool& p) {
         // Entries are not compared first, so a copy that changes nothing still wakes the Modified
         // listeners.
         p.CopyResources(ResourcePool{{"gold", 1}});
       },
       {{"gold", 1}},
       {"Modified"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResourcePool pool = PoolOf(c.start);
    // Subscribed only after PoolOf has filled the pool, so the starting amounts leave no events.
    EventLog log(pool);
    std::string error;
    try {
      c.change(pool);
    } catch (const std::exception& e) {
      error = e.what();
    }
    // Entries and events are checked after a throw as well, which is how a half-done change shows
    // up.
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(pool.Entries(), c.after);
    EXPECT_EQ(log.events, c.events);
  }
}

// The table compares only the text of an exception. Here the types are told apart: a negative
// amount is a ResourceException, a NaN factor an ArgumentError.
TEST(ResourcePoolTest, ErrorsHaveTheirKinds) {
  ResourcePool pool{{"gold", 5}};
  EXPECT_THROW(pool.Set("gold", -1), ResourceException);
  EXPECT_THROW(pool.Multiply(std::nan("")), Engyn::ArgumentError);
}

TEST(ResourcePoolTest, QueriesReadWithoutChanging) {
  ResourcePool pool{{"gold", 3}, {"star", 3}, {"gem", 0}};
  EventLog log(pool);
  EXPECT_EQ(pool.Get("lives"), 0);
  EXPECT_FALSE(pool.ContainsKey("lives"));
  EXPECT_TRUE(pool.ContainsKey("gem"));
  EXPECT_EQ(pool.Count(), 3) << "zero entries count, reads create none";
  EXPECT_EQ(pool.MaxPair(), (ResourcePool::Entry{"gold", 3})) << "the first wins a tie";
  EXPECT_EQ(pool.MinPair(), (ResourcePool::Entry{"gem", 0}));
  EXPECT_EQ(pool.FirstElement(), (ResourcePool::Entry{"gold", 3}));
  EXPECT_EQ(pool.Get(QPResourcesUtils::ResourceType::STAR), 3);
  EXPECT_TRUE(log.events.empty());

  ResourcePool empty;
  // The three pair queries return an entry with amount 0 on an empty pool instead of throwing.
  EXPECT_EQ(empty.MaxPair(), (ResourcePool::Entry{"", 0}));
  EXPECT_EQ(empty.MinPair(), (ResourcePool::Entry{"", 0}));
  EXPECT_EQ(empty.FirstElement(), (ResourcePool::Entry{"", 0}));
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(empty.IsUnit());
  // IsEmpty looks at the amounts, while Equals looks at the entries: a name held at 0 differs from
  // a missing one. Equals ignores order, which comparing Entries() does not.
  EXPECT_TRUE((ResourcePool{{"gold", 0}}).IsEmpty());
  EXPECT_FALSE((ResourcePool{{"gold", 0}}).Equals(empty)) << "both empty, but one has an entry";
  EXPECT_TRUE((ResourcePool{{"a", 1}, {"b", 2}}).Equals(ResourcePool{{"b", 2}, {"a", 1}}));
  EXPECT_FALSE((ResourcePool{{"a", 1}}).Equals(ResourcePool{{"a", 2}}));
}

TEST(ResourcePoolTest, CanSubstractAndMissing) {
  ResourcePool ten{{"gold", 10}};
  EXPECT_TRUE(ten.CanSubstract(ResourcePool{}));
  EXPECT_TRUE(ten.CanSubstract(ResourcePool{{"gold", 0}, {"star", 0}}));
  EXPECT_TRUE(ten.CanSubstract(ResourcePool{{"gold", 10}}));
  EXPECT_FALSE(ten.CanSubstract(ResourcePool{{"gold", 11}}));
  EXPECT_FALSE(ten.CanSubstract(ResourcePool{{"star", 1}}));
  EXPECT_TRUE(ten.CanSubstract(int64_t{10}));
  EXPECT_FALSE(ten.CanSubstract(int64_t{11}));
  // A number is checked against each entry, and with no entries there is nothing to fall short.
  EXPECT_TRUE(ResourcePool{}.CanSubstract(int64_t{1}));

  // The first pool is what is there, the second what is needed: 10 - 4 = 6 gold. Names with no
  // shortfall are left out, so star gets no entry.
  EXPECT_EQ(
      ResourcePool::Missing(ResourcePool{{"gold", 4}}, ResourcePool{{"gold", 10}, {"star", 0}}).Entries(),
      (Entries{{"gold", 6}}));
  EXPECT_EQ(ResourcePool::Missing(ten, ResourcePool{{"gold", 0}}).Count(), 0);
}

TEST(ResourcePoolTest, TextForm) {
  EXPECT_EQ(ResourcePool{}.ToString(), "[ResourcePool]");
  EXPECT_EQ((ResourcePool{{"gold", 100}}).ToString(), "[ResourcePool: gold=100]");
  EXPECT_EQ((ResourcePool{{"gold", 100}, {"star", 3}, {"x", -2}}).ToString(),
            "[ResourcePool: gold=100, star=3, x=-2]");
}

TEST(ResourcePoolTest, CopiesAndOperatorResultsStartWithoutSubscribers) {
  ResourcePool a{{"gold", 1}};
  int heard = 0;
  auto sub = a.Modified().Subscribe([&] { ++heard; });
  ResourcePool clone = a.Clone();
  ResourcePool copy(a);
  ResourcePool sum = a + ResourcePool{{"star", 1}};
  // Each of the three has its own events, so these changes don't reach the handler on a.
  clone.Add("gold", 1);
  copy.Add("gold", 1);
  sum.Add("gold", 1);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(a.Entries(), (Entries{{"gold", 1}})) << "the operators leave their operands";
  EXPECT_EQ(sum.Entries(), (Entries{{"gold", 2}, {"star", 1}}));
  // The operators follow the in-place methods: 1 - 3 gives -2 without an error, and below, star
  // keeps 2 because the right side has no factor for it.
  EXPECT_EQ((a - int64_t{3}).Entries(), (Entries{{"gold", -2}}));
  EXPECT_EQ((ResourcePool{{"gold", 3}, {"star", 2}} * ResourcePool{{"gold", 2}}).Entries(),
            (Entries{{"gold", 6}, {"star", 2}}));
  EXPECT_EQ(ResourcePool::Max(ResourcePool{{"gold", 3}}, int64_t{5}).Entries(), (Entries{{"gold", 5}}));
  EXPECT_EQ(ResourcePool::Min(ResourcePool{{"gold", 3}}, ResourcePool{{"gold", 1}}).Entries(),
            (Entries{{"gold", 1}}));

  a.Add("gold", 1);
  EXPECT_EQ(heard, 1);
  sub.Reset();
  a.Add("gold", 1);
  EXPECT_EQ(heard, 1) << "an ended subscription hears nothing";
}

// The source changes while it is being read, so each amount must be taken once, before its own
// update: 2 + 2 = 4 and 1 + 1 = 2.
TEST(ResourcePoolTest, AddingAPoolToItselfDoublesIt) {
  ResourcePool pool{{"gold", 2}, {"star", 1}};
  pool.Add(pool);
  EXPECT_EQ(pool.Entries(), (Entries{{"gold", 4}, {"star", 2}}));
}

TEST(ResourcePoolTest, HandlersMayAddEntriesWhileEveryEntryChanges) {
  ResourcePool pool{{"a", 1}, {"b", 1}};
  std::vector<std::string> gained;
  auto sub = pool.Gain().Subscribe([&](std::string_view name, int64_t) {
    // The name is copied into a string before the pool grows, since the view may point into
    // storage that the Add below moves.
    gained.emplace_back(name);
    // Adding 0 creates a name without a Gain, so the handler does not call itself; the limit of 40
    // bounds the growth anyway. The names made here, starting with n2, must not receive the 1
    // being added.
    if (pool.Count() < 40) pool.Add("n" + std::to_string(pool.Count()), 0);
  });
  pool.Add(int64_t{1});
  EXPECT_EQ(gained, (std::vector<std::string>{"a", "b"})) << "only the entries present at the start";
  EXPECT_EQ(pool.Get("a"), 2);
  EXPECT_EQ(pool.Get("b"), 2);
}

Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Json(std::string_view text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

TEST(ResourcePoolParserTest, ReadsInDocumentOrderAndWritesBack) {
  ResourcePoolParser parser;
  ResourcePool pool = parser.Parse(Json(R"({"star": 2, "gold": 0, "hint_power_up": 5})"));
  EXPECT_EQ(pool.Entries(), (Entries{{"star", 2}, {"gold", 0}, {"hint_power_up", 5}}));
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(parser.Serialize(pool)),
            R"({"star":2,"gold":0,"hint_power_up":5})");
  // This is 2^53 + 1, which a double can't hold; reading the amount through one would give
  // 9007199254740992.
  EXPECT_EQ(parser.Parse(Json(R"({"gold": 9007199254740993})")).Get("gold"), 9007199254740993);
  EXPECT_EQ(parser.Parse(Json("[1, 2]")).Count(), 0) << "a list is not a pool";
  EXPECT_EQ(parser.Parse(nullptr).Count(), 0);
}

// Caught by hand to check the text too, which is the same as the one from Set. An exception of
// another type escapes the catch and fails the test.
TEST(ResourcePoolParserTest, ANegativeAmountThrows) {
  try {
    ResourcePoolParser().Parse(Json(R"({"gold": -1})"));
    FAIL() << "no exception";
  } catch (const ResourceException& e) {
    EXPECT_STREQ(e.what(), "Value can't be negative");
  }
}

TEST(ResourceTypesParserTest, KeepsTheLaterRowOfAnId) {
  // The later gold row replaces the earlier one whole, both name and store id, and the result has
  // 2 types from 3 rows.
  ResourceTypes types = ResourceTypesParser().Parse(Json(R"([
      {"id": "gold", "name": "Gold", "store_id": "g1"},
      {"id": "star", "name": "Star"},
      {"id": "gold", "name": "Coins", "store_id": "g2"}])"));
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types.at("gold").ToString(), "[ResourceType Id=gold, Name=Coins StoreId=g2]");
  EXPECT_EQ(types.at("star").StoreId, "");
  // The rows must come in a list; a single object gives no types, even with an id.
  EXPECT_TRUE(ResourceTypesParser().Parse(Json(R"({"id": "gold"})")).empty());
}

}  // namespace
