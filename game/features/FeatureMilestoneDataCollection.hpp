#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/features/FeatureMilestoneData.hpp"
#include "platform/engyn/core/Object.hpp"

// A feature's milestone table, keyed by id.
class FeatureMilestoneDataCollection {
 public:
  static constexpr const char* kUnknownIdText = "Milestone id {0} does NOT exist. Returning another in place";

  // False (and nothing added) when the id is there already.
  bool Add(std::shared_ptr<FeatureMilestoneData> milestone);
  // An unknown id is logged and answered with the first milestone; none on an empty table.
  std::shared_ptr<FeatureMilestoneData> GetMilestone(int32_t id) const;
  // In a new list by ascending goal; ids that give none are left out.
  std::vector<std::shared_ptr<FeatureMilestoneData>> GetMilestones(const std::vector<int32_t>& ids) const;
  int32_t Count() const { return static_cast<int32_t>(_milestoneDatas.size()); }

 private:
  std::map<int32_t, std::shared_ptr<FeatureMilestoneData>> _milestoneDatas;
  std::shared_ptr<FeatureMilestoneData> _first;
};

// Every element of a list (a non-list reads as an empty one); a repeated id fails the parse.
class FeatureMilestoneDataCollectionParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<FeatureMilestoneDataCollection>> {
 public:
  static constexpr const char* kDuplicateIdText = "An item with the same key has already been added.";

  std::shared_ptr<FeatureMilestoneDataCollection> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
