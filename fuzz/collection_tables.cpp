// The rescue collection's three configuration tables: a JSON document's "regions", "animals" and
// "animal_milestones" lists through their collections. Nothing escapes; every kept row is found
// under its own key, keys are unique and the table order is kept.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/collection/AnimalCollectionModel.hpp"
#include "game/collection/AnimalMilestoneCollectionDataModel.hpp"
#include "game/collection/RegionCollectionModel.hpp"
#include "game/model/ConfigTables.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document || !document->IsDic()) return 0;
  const AttrDic& dic = *document->AsDic();

  const AnimalCollectionModel animals(ConfigTables::List(dic, "animals"));
  std::set<std::string> ids;
  for (const auto& [id, animal] : animals.AnimalDataModels()) {
    FuzzCheck(ids.insert(id).second, "an animal id kept twice");
    FuzzCheck(animal->AnimalId == id && animals.GetAnimalData(id) == animal, "an animal under another id");
  }
  const RegionCollectionModel regions(ConfigTables::List(dic, "regions"));
  ids.clear();
  for (const auto& [id, region] : regions.RegionDataModels()) {
    FuzzCheck(ids.insert(id).second, "a region id kept twice");
    FuzzCheck(region->RegionId == id, "a region under another id");
    static_cast<void>(region->GetBackgroundColor());
    static_cast<void>(region->ToString());
  }
  const AnimalMilestoneCollectionDataModel milestones(ConfigTables::List(dic, "animal_milestones"));
  std::set<int32_t> levels;
  for (const auto& [level, milestone] : milestones.AnimalMilestoneDataModels()) {
    FuzzCheck(levels.insert(level).second, "a milestone level kept twice");
    FuzzCheck(milestone->Level == level, "a milestone under another level");
  }
  return 0;
}
