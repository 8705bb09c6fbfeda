#pragma once
#include <cstdint>
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/DownloadableUiAsset.hpp"
#include "game/shell/UiAsset.hpp"
#include "platform/engyn/core/Object.hpp"

// One milestone of a feature's table: its goal in feature points, its reward and how its mark is
// drawn. The reward is the table's own: it goes in and out as copies.
class FeatureMilestoneData {
 public:
  static constexpr const char* kIdKey = "id";
  static constexpr const char* kGoalKey = "goal";
  static constexpr const char* kRewardKey = "reward";
  static constexpr const char* kBackgroundUiKey = "background_ui";
  static constexpr const char* kCompletedUiKey = "completed_ui";
  static constexpr const char* kIconKey = "icon";
  static constexpr const char* kIconBigKey = "icon_big";

  FeatureMilestoneData(int32_t id, int32_t goal, const ResourcePool& reward,
                       std::shared_ptr<UiAsset> backgroundUi = nullptr,
                       std::shared_ptr<UiAsset> completedUi = nullptr,
                       std::shared_ptr<DownloadableUiAsset> icon = nullptr,
                       std::shared_ptr<DownloadableUiAsset> iconBig = nullptr)
      : Id(id),
        Goal(goal),
        BackgroundUI(std::move(backgroundUi)),
        CompletedUI(std::move(completedUi)),
        Icon(std::move(icon)),
        IconBig(std::move(iconBig)),
        _reward(reward) {}

  // A new copy at each call.
  ResourcePool Reward() const { return _reward; }

  int32_t Id = 0;
  int32_t Goal = 0;
  std::shared_ptr<UiAsset> BackgroundUI;
  std::shared_ptr<UiAsset> CompletedUI;
  std::shared_ptr<DownloadableUiAsset> Icon;
  std::shared_ptr<DownloadableUiAsset> IconBig;

 private:
  ResourcePool _reward;
};

// A milestone row; a row that is not a dictionary reads as an empty one, missing numbers as 0.
class FeatureMilestoneDataParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<FeatureMilestoneData>> {
 public:
  std::shared_ptr<FeatureMilestoneData> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
