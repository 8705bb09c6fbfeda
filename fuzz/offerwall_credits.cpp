// The offer wall's credits over any network answer: the bytes as JSON, their dictionary handed to
// the wall as the network's credited event. Nothing throws; exactly one outcome is raised, a
// success only when "credits" is a whole number in range, and then with that number.
#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "framework/ads/OfferWallAdTypeManager.hpp"
#include "framework/ads/testing/ScriptedMediationNetwork.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  const std::string body(reinterpret_cast<const char*>(data), size);
  Attributes::AttrPtr<Attributes::AttrDic> answer;
  try {
    auto parsed = Attributes::JsonAttrParser().ParseString(body);
    answer = parsed ? parsed->AsDic() : nullptr;
  } catch (const std::exception&) {
    answer = nullptr;
  }
  auto network = std::make_shared<Ads::Testing::ScriptedMediationNetwork>();
  Ads::OfferWallAdTypeManager wall(network);
  wall.SetEnable(true);
  wall.Init("key", nullptr, nullptr);
  int successes = 0, errors = 0;
  int32_t credited = 0;
  auto onSuccess = wall.GetRewardsSuccess().Subscribe([&](int32_t credits) {
    ++successes;
    credited = credits;
  });
  auto onError = wall.GetRewardsError().Subscribe([&](const std::string&) { ++errors; });
  wall.GetRewards("store");
  network->OfferwallCredited(answer);
  FuzzCheck(successes + errors == 1, "the credits answer was not answered once");
  const std::optional<int32_t> read = Ads::OfferWallAdTypeManager::ReadCredits(answer);
  FuzzCheck(read.has_value() == (successes == 1), "a success without readable credits");
  if (read) {
    FuzzCheck(*read == credited, "the credits raised differ from the answer's");
    const std::string text = answer->GetValue("credits")->ToString();
    int32_t again = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), again);
    FuzzCheck(ec == std::errc() && end == text.data() + text.size() && again == *read,
              "the credits are not the answer's whole number");
  }
  return 0;
}
