/*
 * Groups threshold rows by resource type and sorts each group by amount once, in the constructor.
 * Both lookups then scan a group from the low end and stop at the first threshold above the given
 * value, so they depend on that order.
 */
#include "game/model/ResourceAchievementModelCollection.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

ResourceAchievementModelCollection::ResourceAchievementModelCollection(const AttrDic& rawData) {
  AttrPtr<Attr> rows = rawData.Get("resource_achievements");
  if (!rows || !rows->IsList()) return;
  ResourcePoolParser parser;
  for (const auto& element : *rows->AsList()) {
    if (!element || !element->IsDic()) continue;
    AttrPtr<AttrDic> row = element->AsDic();
    Type type = QPResourcesUtils::ResourceNameToType(row->GetValue("resource_type")->ToString());
    if (type == Type::NONE) continue;
    _achievements[type].push_back(std::make_shared<ResourceAchievementModel>(
        type, row->GetValue("amount")->ToLong(), parser.Parse(row->Get("reward"))));
  }
  // Stable, so rows of equal amount keep their configuration order.
  for (auto& [type, models] : _achievements)
    std::stable_sort(models.begin(), models.end(),
                     [](const auto& a, const auto& b) { return a->Amount < b->Amount; });
}

const ResourceAchievementModelCollection::Models* ResourceAchievementModelCollection::Find(Type type) const {
  auto it = _achievements.find(type);
  return it == _achievements.end() ? nullptr : &it->second;
}

std::shared_ptr<ResourceAchievementModel> ResourceAchievementModelCollection::GetModelForType(
    Type type, int64_t value) const {
  const Models* models = Find(type);
  if (!models) return nullptr;
  // Strictly above: with thresholds 10, 50 and 100, a value of 50 gives the 100 model and a value
  // of 100 gives null.
  for (const auto& model : *models)
    if (model->Amount > value) return model;
  return nullptr;
}

std::shared_ptr<ResourceAchievementModel>
ResourceAchievementModelCollection::GetLastCompletedAchievementModelForType(Type type, int64_t value) const {
  const Models* models = Find(type);
  if (!models || models->empty()) return nullptr;
  auto above =
      std::find_if(models->begin(), models->end(), [value](const auto& m) { return m->Amount > value; });
  // Nothing reached yet, and there is no element to step back to. With 10, 50 and 100, a value of
  // 60 stops at 100 and returns 50; a value of 200 stops at end() and returns 100.
  if (above == models->begin()) return nullptr;
  return *(above - 1);
}
