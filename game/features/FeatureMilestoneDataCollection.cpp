/*
 * Fills a milestone table from a list and answers lookups by id. Parse() adds the rows in list
 * order, which also decides the fallback that GetMilestone() and, through it, GetMilestones() give
 * for unknown ids.
 */
#include "game/features/FeatureMilestoneDataCollection.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

bool FeatureMilestoneDataCollection::Add(std::shared_ptr<FeatureMilestoneData> milestone) {
  if (!milestone) return false;
  const int32_t id = milestone->Id;
  // Remembered separately because the map is ordered by id: after adding ids 5 and 2, the map
  // begins with 2 but the fallback is 5.
  if (!_first) _first = milestone;
  if (_milestoneDatas.emplace(id, milestone).second) return true;
  return false;
}

// The stand-in is the milestone added first, whatever its id.
std::shared_ptr<FeatureMilestoneData> FeatureMilestoneDataCollection::GetMilestone(int32_t id) const {
  if (auto found = _milestoneDatas.find(id); found != _milestoneDatas.end()) return found->second;
  Lanternfold::Base::Log::e(Lanternfold::Utils::Format(kUnknownIdText, id));
  return _first;
}

std::vector<std::shared_ptr<FeatureMilestoneData>> FeatureMilestoneDataCollection::GetMilestones(
    const std::vector<int32_t>& ids) const {
  std::vector<std::shared_ptr<FeatureMilestoneData>> milestones;
  for (int32_t id : ids)
    if (auto milestone = GetMilestone(id)) milestones.push_back(std::move(milestone));
  // The sort is stable, so milestones with equal goals stay in the order of the requested ids.
  std::stable_sort(milestones.begin(), milestones.end(),
                   [](const auto& a, const auto& b) { return a->Goal < b->Goal; });
  return milestones;
}

std::shared_ptr<FeatureMilestoneDataCollection> FeatureMilestoneDataCollectionParser::Parse(
    const AttrPtr<Attr>& data) {
  auto collection = std::make_shared<FeatureMilestoneDataCollection>();
  if (!data || !data->IsList()) return collection;
  FeatureMilestoneDataParser rowParser;
  // The row parser returns an object for any element, so a false from Add() can mean just a
  // repeated id.
  for (const auto& element : *data->AsList())
    if (!collection->Add(rowParser.Parse(element))) throw Engyn::ArgumentError(kDuplicateIdText);
  return collection;
}
