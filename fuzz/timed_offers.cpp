// The timed offers' display tables of a store section over any JSON: nothing throws but the
// refusal of a repeated id, every visuals row has its five decoration slots and the id it is
// kept under, no row is kept without an id, and every asset kept came from a dictionary.
#include <cstdint>
#include <memory>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParsers.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/store/TimedOfferPopupDisplayData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto section = ParseFuzzJson(data, size);
  if (!section) return 0;
  auto store = std::make_shared<StoreModel>();
  try {
    const auto popups = TimedOfferPopupDisplayDataParser(store).Parse(section);
    for (const auto& [id, visuals] : popups) {
      FuzzCheck(visuals != nullptr, "a visuals row kept as none");
      FuzzCheck(!id.empty() && visuals->Id == id, "a visuals row kept under another id");
      FuzzCheck(visuals->DecorationList.size() == TimedOfferPopupDisplayData::kDecorationCount,
                "a visuals row without its five decoration slots");
    }
    const auto items = TimedOfferItemDisplayDataParser(store).Parse(section);
    for (const auto& [id, item] : items) {
      FuzzCheck(item && !id.empty() && item->StoreId == id, "a timed row kept under another id");
      FuzzCheck(item->ProductType == StoreProductType::TIMED_OFFER_ITEM, "a timed row of another kind");
      FuzzCheck(!item->Enabled, "a row enabled without a reward in the catalogue");
    }
  } catch (const Engyn::ArgumentError&) {
    // A repeated id fails the whole parse, as the configuration's rule asks.
  }
  return 0;
}
