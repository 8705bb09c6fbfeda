// The offers of a store section over any JSON: nothing throws, every offer id is kept once, and
// the rules and actions of each answer without a player.
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/store/ActionListParser.hpp"
#include "game/store/OfferParser.hpp"
#include "game/store/OffersModel.hpp"
#include "game/store/RuleListParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto section = ParseFuzzJson(data, size);
  if (!section) return 0;
  OffersModelParser parser(std::make_shared<OfferParser>(std::make_shared<RuleListParser>(nullptr),
                                                         std::make_shared<ActionListParser>(nullptr)));
  auto model = parser.Parse(section);
  std::set<std::string> ids;
  for (const auto& offer : model->GetOffersEnumerator()) {
    FuzzCheck(ids.insert(offer->ProductId()).second, "an offer id kept twice");
    FuzzCheck(model->TryGetOffer(offer->ProductId()) == offer, "an offer not found by its id");
    int64_t start = -1;
    if (offer->TryGetLatestScheduledStartTime(start)) FuzzCheck(start >= 0, "a scheduled start below 0");
    (void)offer->CanBeDisplayed();
    offer->Finished(StopOfferReason::Finished);
  }
  return 0;
}
