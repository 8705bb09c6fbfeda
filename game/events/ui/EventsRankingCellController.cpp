/*
 * Fills one ranking row from its data. SetData writes the texts, colours and pictures, then asks
 * RowRewardSlots which rewards fit the row and has ShowReward draw each one. The optional parts
 * are switched on or off on every call, so a row can be filled again with another entry.
 */
#include "game/events/ui/EventsRankingCellController.hpp"

#include <string>

#include "game/events/EventsRankingRules.hpp"
#include "game/events/ui/EventPictures.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/social/ui/RankingsPortrait.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {
void SetActive(const Engyn::Ref<Engyn::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void EventsRankingCellController::SetData(const EventsRankingCellData& row) {
  const BaseRankingUserData& entry = row.UserData;
  if (_nameLabel) {
    _nameLabel->SetText(entry.Name);
    _nameLabel->SetColor(row.IsPlayer ? _namePlayerColor : _nameNormalColor);
  }
  if (_pointsLabel) _pointsLabel->SetText(std::to_string(entry.Points));
  LoadEventPicture(row.PointsIcon, _pointsIcon);
  if (_positionField) _positionField->SetText(std::to_string(entry.Position));
  // Number and medal exclude each other: a top position hides the number's container and shows the
  // medal, any other does the reverse. The number is written in both cases.
  SetActive(_positionContainer, !entry.IsTopPosition());
  if (_positionMedal) {
    _positionMedal->SetSprite(row.PositionIcon);
    _positionMedal->SetImageType(Engyn::Image::Type::Simple);
    _positionMedal->SetPreserveAspect(true);
    _positionMedal->GetSceneObject().SetActive(entry.IsTopPosition());
  }
  if (_userPortrait) _userPortrait->SetData(entry, row.PositionFrame);
  if (_background) _background->SetColor(row.IsPlayer ? _backgroundPlayerColor : _backgroundNormalColor);

  // Named empty lists let the references below bind without copying a vector, and stand in when
  // the row has no rewards.
  static const std::vector<ResourcePool> kNoPools;
  static const std::vector<std::string> kNoIcons;
  const std::vector<ResourcePool>& pools = row.Rewards ? *row.Rewards : kNoPools;
  const std::vector<std::string>& icons = row.RewardIcons ? *row.RewardIcons : kNoIcons;
  // The slots hold indexes into `pools`, used below without a bounds check, so they must stay
  // under the count passed here.
  const EventsRanking::RewardSlots slots = EventsRanking::RowRewardSlots(pools.size());
  SetActive(_rewardContainer, slots.Main.has_value());
  SetActive(_secondaryRewardContainer, slots.Secondary.has_value());
  if (slots.Main)
    ShowReward(EventsRanking::VisualAt(icons, *slots.Main), pools[*slots.Main], _rewardImage,
               _rewardAmountLabel);
  if (slots.Secondary)
    ShowReward(EventsRanking::VisualAt(icons, *slots.Secondary), pools[*slots.Secondary],
               _secondaryRewardImage, _secondaryRewardAmountLabel);
}

void EventsRankingCellController::ShowReward(const std::string& rewardIcon, const ResourcePool& reward,
                                             const Engyn::Ref<Engyn::Image>& rewardImage,
                                             const Engyn::Ref<Engyn::TextLabel>& rewardAmountLabel) {
  // Only this one entry is shown. If MaxPair() gives 50 of one resource in a pool that also holds
  // 3 of another, the label speaks of the 50 alone, even under a picture of the reward's own.
  const ResourcePool::Entry largest = reward.MaxPair();
  const auto type = QPResourcesUtils::ResourceNameToType(largest.first);
  if (rewardImage) {
    if (rewardIcon.empty()) {
      ResourceImages::ShowResourceInImage(*rewardImage, type, largest.first,
                                          QPResourcesUtils::ResourceIconSize::Small);
    } else {
      // A snapshot: detaching changes the list of children.
      const auto children = rewardImage->GetSceneObject().GetTransform().Children();
      // Children still attached would stay on top of the event picture. Each is detached before it
      // is destroyed, so it leaves the image at once, whenever the destruction itself takes
      // effect.
      for (const auto& child : children) {
        child->GetTransform().SetParent(static_cast<Engyn::Transform*>(nullptr));
        Engyn::Destroy(child.get());
      }
      // White takes away any tint left on the image by what it showed before.
      rewardImage->SetColor(Engyn::Color::white());
      LoadEventPicture(rewardIcon, rewardImage);
    }
  }
  if (rewardAmountLabel)
    rewardAmountLabel->SetText(QPResourcesUtils::ResourceText(type, largest.first, largest.second));
}
