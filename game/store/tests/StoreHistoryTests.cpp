// The player's store history: its counts, its save form and what it keeps from older saves.
#include <gtest/gtest.h>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/store/Offer.hpp"
#include "game/store/StoreHistoryParser.hpp"
#include "game/store/tests/OfferTestSupport.hpp"

namespace {

using namespace Lanternfold;

// A null attribute becomes an empty string, so a missing tree shows up as a failed comparison and
// not as a null dereference.
std::string Text(const Attributes::AttrPtr<Attributes::Attr>& attr) {
  return attr ? attr->ToString() : "";
}

TEST(StoreHistory, RoundTrip) {
  // Must be in place before the first Deserialize, whose duplicate error is checked below.
  ModelTest::ScopedLogCapture log;
  StoreHistoryParser parser;
  const std::string saved =
      R"({"products":[)"
      R"({"id":"b","history":{"purchase_amount":2,"shown":1,"last_purchase_ts":50,"last_offer_ts":40,"last_offer_trigger_ts":41}},)"
      R"({"id":"a","history":{"purchase_amount":0,"shown":3,"last_purchase_ts":0,"last_offer_ts":7,"last_offer_trigger_ts":8}},)"
      R"({"id":"b","history":{"purchase_amount":9}}],)"
      R"("transactions":["t1","t2"]})";
  auto history = parser.Deserialize(Attributes::JsonAttrParser().ParseString(saved));
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{"Error: Duplicated product store history: b"});
  ASSERT_EQ(history->GetEnumerator().size(), 2u);
  EXPECT_EQ(history->GetEnumerator()[0].first, "b") << "the first of a repeated id is kept, in order";
  // The repeated entry says 9; a result of 2 shows it neither replaced the first one nor was added
  // to it, which would give 11.
  EXPECT_EQ(history->GetPurchaseCount("b"), 2);
  EXPECT_TRUE(history->HasGranted("t2"));
  // Without the repeated entry, the save is written back as it was read.
  const std::string clean = saved.substr(0, saved.find(R"(,{"id":"b","history":{"purchase_amount":9}})")) +
                            R"(],"transactions":["t1","t2"]})";
  // The expected text also goes through the JSON parser, so both sides are printed the same way
  // and only content and order can differ.
  EXPECT_EQ(Text(parser.Serialize(*history)), Text(Attributes::JsonAttrParser().ParseString(clean)));

  // A purchase at P of a product bought twice before.
  history->AddPurchase("b", 900);
  EXPECT_EQ(history->GetPurchaseCount("b"), 3);
  // The new time replaces the loaded 50, while the count grows from 2 to 3.
  EXPECT_EQ(history->GetLastPurchaseTime("b"), 900);
  // Two offer starts: the second overwrites the times.
  history->AddOfferStart("c", 100, 90);
  history->AddOfferStart("c", 200, 190);
  EXPECT_EQ(history->GetOfferStart("c"), 200);
  EXPECT_EQ(history->GetOfferTrigger("c"), 190);
  // Asking about a product never seen adds a zero entry, which the next save writes.
  EXPECT_EQ(history->GetPurchaseCount("never"), 0);
  auto again = parser.Deserialize(parser.Serialize(*history));
  std::vector<std::string> ids;
  for (const auto& [id, entry] : again->GetEnumerator()) ids.push_back(id);
  // Entries keep the order in which they first appeared: "b" and "a" from the save, "c" from its
  // offer start, "never" from the mere question about its count.
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "a", "c", "never"}));
  EXPECT_EQ(again->GetPurchaseCount("b"), 3);
  EXPECT_EQ(again->GetLastPurchaseTime("b"), 900);
  // Index 2 is "c". Its times were overwritten by the second start, but each start added one to
  // the shown count.
  EXPECT_EQ(again->GetEnumerator()[2].second.Shown, 2);
  EXPECT_EQ(again->GrantedTransactions(), (std::deque<std::string>{"t1", "t2"}));
}

TEST(StoreHistory, MissingPartsReadAsEmpty) {
  StoreHistoryParser parser;
  struct Case {
    const char* json;
    size_t entries;
  };
  // A products value that is not a list gives no entries. Inside a list, the number 3 is skipped,
  // while an object without an id, or with a history of the wrong kind, still makes an entry.
  for (const Case& c : std::vector<Case>{{"null", 0},
                                         {"{}", 0},
                                         {R"({"products":{"id":"a"}})", 0},
                                         {R"({"products":[3,{"history":{"shown":2}}]})", 1},
                                         {R"({"products":[{"id":"a","history":[1,2]}]})", 1}}) {
    // Even a JSON null must yield a history object, since the result is dereferenced unchecked.
    auto history = parser.Deserialize(Attributes::JsonAttrParser().ParseString(c.json));
    EXPECT_EQ(history->GetEnumerator().size(), c.entries) << c.json;
    for (const auto& [id, entry] : history->GetEnumerator()) EXPECT_EQ(entry.PurchaseAmount, 0) << c.json;
  }
}

TEST(StoreHistory, StartCooldownDatesTheStartADurationBack) {
  OfferTest::OfferWorld world;
  // The id must equal the one given to AddOfferStart below, or the cooldown would touch another
  // entry.
  const Offer offer("c", 1, 0, 300, 600, nullptr, nullptr);
  world.History().AddOfferStart("c", 10, 10);
  world.History().StartCooldown(offer);
  // The start moves from 10 to 300 before now, as if the offer had just run its full length. The
  // exact comparison relies on the world's clock standing still between the two calls.
  EXPECT_EQ(world.History().GetOfferStart("c"), world.Now() - 300);
  EXPECT_EQ(world.History().GetOfferTrigger("c"), 10) << "the trigger and the counts stay";
  // The 1 comes from AddOfferStart; starting the cooldown does not count as another showing.
  EXPECT_EQ(world.History().GetHistory("c").Shown, 1);
}

}  // namespace
