// The cosmetics' two readers of outside data: the configuration's "vanity" table and the player
// save's "vanity" section. An accepted table keeps every item in one kind and under its prefix;
// a section read against it names configured items only and comes back as it was written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/progression/VanityConfigParser.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/VanityPlayerDataParser.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node || !node->IsDic()) return 0;
  AttrPtr<AttrDic> document = node->AsDic();

  std::shared_ptr<VanityConfig> config = VanityConfigParser::Parse(document->Get("table"), "3.2.0");
  auto manager = std::make_shared<VanityManager>();
  manager->SetConfig(config);
  if (config) {
    FuzzCheck(config->AllVanityItems.Count() ==
                  config->Tiles.Count() + config->Backgrounds.Count() + config->Wheels.Count(),
              "an item outside its kind");
    for (const auto& item : config->AllVanityItems) {
      FuzzCheck(item->Id.rfind(VanityItem::KindWord(item->Type()) + "_", 0) == 0, "an id without its prefix");
      (void)item->IsActive();
      (void)item->UnlockIntValue();
      (void)manager->IsUnlocked(*item);
      if (auto cost = manager->GetPurchaseCost(*item))
        for (const auto& [name, amount] : cost->CostPool) FuzzCheck(amount >= 0, "a negative price");
    }
  }

  // The section read, written and read again gives the same choices.
  manager->Read(*document);
  AttrPtr<AttrDic> written = MakeAttr<AttrDic>();
  manager->Write(*written);
  if (config) {
    for (auto type : {VanityItemType::Tile, VanityItemType::Background, VanityItemType::Wheel})
      FuzzCheck(static_cast<bool>(manager->GetActiveItemByType(type)), "a choice naming no item");
    auto again = VanityPlayerDataParser::Parse(written->Get(VanityManager::StorageKey), *config);
    FuzzCheck(VanityPlayerDataParser::Serialize(*again)->EqualsDic(
                  *written->Get(VanityManager::StorageKey)->AsDic()),
              "the section changed when read back");
  } else if (AttrPtr<Attr> section = document->Get(VanityManager::StorageKey)) {
    FuzzCheck(
        written->Get(VanityManager::StorageKey) && written->Get(VanityManager::StorageKey)->Equals(*section),
        "a section read without a table was not kept");
  }
  return 0;
}
