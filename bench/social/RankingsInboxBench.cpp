// The friends ranking of 1,000 friends built with the player placed (goal 2 ms), and an inbox
// answer of 200 messages read and filed (goal 3 ms), with the JSON tree alone as the baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/HttpResponse.hpp"
#include "game/social/FacebookAndSocialData.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/SocialData.hpp"
#include "game/social/ui/RankingsPopupController.hpp"

namespace {

using namespace Lanternfold;

// Synthetic friends and a synthetic JSON answer are prepared once, then each benchmark repeats one
// operation on them. Both inbox benchmarks use the text of InboxAnswer(200), so the gap between
// their figures is what the response object, the body copy and the inbox add to plain parsing.
std::vector<FacebookAndSocialData> Friends(int count) {
  std::vector<FacebookAndSocialData> friends;
  friends.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The multiplier scatters the fifth argument over 0 to 49999, so friends do not arrive in
    // order of it: i = 6 gives 47514 and i = 7 gives 5433. For 1,000 friends the product stays
    // below 8 million, well inside an int.
    auto data =
        std::make_shared<SocialData>(std::to_string(i), "Friend " + std::to_string(i), i % 300,
                                     LevelByLanguageList{}, (i * 7919) % 50000, 0, "avatar_cat", "", "", "");
    friends.emplace_back(std::nullopt, data);
  }
  return friends;
}

void BM_FriendsRankingOf1000(benchmark::State& state) {
  const auto friends = Friends(1000);
  for (auto _ : state) {
    // Made anew in each iteration, so no build starts from an object an earlier one has used. Its
    // 25000 falls in the middle of the friends' range.
    auto me = std::make_shared<RankingUserData>("Me", 25000, 120, "", Engyn::Ref<Engyn::Texture2D>(), "");
    RankingData ranking = RankingsPopupController::BuildFriendsRanking(friends, me);
    benchmark::DoNotOptimize(ranking.PlayerPosition);
  }
}
BENCHMARK(BM_FriendsRankingOf1000)->Unit(benchmark::kMicrosecond);

std::string InboxAnswer(int count) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) {
    // Four kinds in turn, so 200 messages hold fifty of each.
    const char* kind = i % 4 == 0 ? "SURVEY" : i % 4 == 1 ? "REWARD" : i % 4 == 2 ? "TEST" : "";
    // The comma goes before each entry except the first, which keeps the array valid JSON; a count
    // of 0 gives [].
    out +=
        std::string(i ? "," : "") + R"({"message_id": "m)" + std::to_string(i) + R"(", "creation_ts": )" +
        std::to_string(1700000000 + i) + R"(, "payload": {"message_type": ")" + kind +
        R"(", "title_key": "inbox_reward_title", "subject_key": "inbox_reward_body", "url": "https://q.example/{0}",)"
        R"( "rewards": {"gold": 50, "hint_power_up": 2}, "invited_user_id": "u)" +
        std::to_string(i) + R"("}})";
  }
  return out + "]";
}

void BM_InboxTreeOnly(benchmark::State& state) {
  const std::string text = InboxAnswer(200);
  for (auto _ : state) benchmark::DoNotOptimize(Attributes::JsonAttrParser().ParseString(text));
}
BENCHMARK(BM_InboxTreeOnly)->Unit(benchmark::kMicrosecond);

void BM_InboxAnswerOf200(benchmark::State& state) {
  const std::string text = InboxAnswer(200);
  // One inbox serves the whole run, so from the second iteration on it receives ids m0 to m199
  // again.
  InboxManager inbox;
  for (auto _ : state) {
    auto response = std::make_shared<Network::HttpResponse>(200);
    // The body is a byte vector, so the text is copied for each response, and that copy is part of
    // the time.
    response->SetBody(std::vector<uint8_t>(text.begin(), text.end()));
    inbox.OnRequestAllMessagesResponse(response);
    benchmark::DoNotOptimize(inbox.Messages().Count());
  }
}
BENCHMARK(BM_InboxAnswerOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
