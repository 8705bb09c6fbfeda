/*
 * Declares the view of one ranking row: references to its widgets, the two colour pairs that set
 * the player's row apart, and SetData, which fills them all. ShowReward is static and uses only
 * its arguments, so the ranking popup draws the reward to claim with the same code.
 */
#pragma once
#include <string>

#include "game/events/ui/EventsRankingCellData.hpp"
#include "game/social/ui/RankingsPortrait.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class ResourcePool;

// One row of the tournament ranking: name, points, place (a medal for the first three), the
// portrait in its frame, and what the place earns (one or two rewards).
class EventsRankingCellController : public Engyn::Behaviour {
  ENGYN_TYPE(EventsRankingCellController, (Engyn::Behaviour))
 public:
  // The strings are the names under which the template keeps its values, so they must stay as they
  // are when a member is renamed. The base's fields are visited first.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_background", _background);
    v("_backgroundNormalColor", _backgroundNormalColor);
    v("_backgroundPlayerColor", _backgroundPlayerColor);
    v("_nameLabel", _nameLabel);
    v("_nameNormalColor", _nameNormalColor);
    v("_namePlayerColor", _namePlayerColor);
    v("_pointsIcon", _pointsIcon);
    v("_pointsLabel", _pointsLabel);
    v("_positionContainer", _positionContainer);
    v("_positionField", _positionField);
    v("_positionMedal", _positionMedal);
    v("_rewardAmountLabel", _rewardAmountLabel);
    v("_rewardContainer", _rewardContainer);
    v("_rewardImage", _rewardImage);
    v("_secondaryRewardAmountLabel", _secondaryRewardAmountLabel);
    v("_secondaryRewardContainer", _secondaryRewardContainer);
    v("_secondaryRewardImage", _secondaryRewardImage);
    v("_userPortrait", _userPortrait);
  }

  // Keeps nothing of `row` in the cell's own fields; a change in the data shows only after another
  // call.
  void SetData(const EventsRankingCellData& row);
  // The reward's picture (its largest resource's icon when `rewardIcon` is empty) and its amount.
  static void ShowReward(const std::string& rewardIcon, const ResourcePool& reward,
                         const Engyn::Ref<Engyn::Image>& rewardImage,
                         const Engyn::Ref<Engyn::TextLabel>& rewardAmountLabel);

  // The getters hand out the references as the template set them, possibly empty, so a caller has
  // to test them before use.
  const Engyn::Ref<Engyn::TextLabel>& NameLabel() const { return _nameLabel; }
  const Engyn::Ref<Engyn::TextLabel>& PointsLabel() const { return _pointsLabel; }
  const Engyn::Ref<Engyn::TextLabel>& PositionField() const { return _positionField; }
  const Engyn::Ref<Engyn::SceneObject>& PositionContainer() const { return _positionContainer; }
  const Engyn::Ref<Engyn::Image>& PositionMedal() const { return _positionMedal; }
  const Engyn::Ref<Engyn::SceneObject>& RewardContainer() const { return _rewardContainer; }
  const Engyn::Ref<Engyn::TextLabel>& RewardAmount() const { return _rewardAmountLabel; }
  const Engyn::Ref<Engyn::SceneObject>& SecondaryRewardContainer() const { return _secondaryRewardContainer; }
  const Engyn::Ref<Engyn::TextLabel>& SecondaryRewardAmount() const { return _secondaryRewardAmountLabel; }
  const Engyn::Ref<Engyn::Image>& Background() const { return _background; }

 private:
  Engyn::Ref<Engyn::Image> _background;
  // Both pairs start white. Unless the template gives different colours, the player's row looks
  // like the others.
  Engyn::Color _backgroundNormalColor = Engyn::Color::white();
  Engyn::Color _backgroundPlayerColor = Engyn::Color::white();
  Engyn::Ref<Engyn::TextLabel> _nameLabel;
  Engyn::Color _nameNormalColor = Engyn::Color::white();
  Engyn::Color _namePlayerColor = Engyn::Color::white();
  Engyn::Ref<Engyn::Image> _pointsIcon;
  Engyn::Ref<Engyn::TextLabel> _pointsLabel;
  // Holds the written place and is hidden when the medal is shown.
  Engyn::Ref<Engyn::SceneObject> _positionContainer;
  Engyn::Ref<Engyn::TextLabel> _positionField;
  Engyn::Ref<Engyn::Image> _positionMedal;
  // Label, container and image of the first reward. SetData hides the container when the row has
  // no main slot, which leaves the old text and picture in place but out of sight.
  Engyn::Ref<Engyn::TextLabel> _rewardAmountLabel;
  Engyn::Ref<Engyn::SceneObject> _rewardContainer;
  Engyn::Ref<Engyn::Image> _rewardImage;
  // The same three for a second reward, which is hidden on its own when there is just one.
  Engyn::Ref<Engyn::TextLabel> _secondaryRewardAmountLabel;
  Engyn::Ref<Engyn::SceneObject> _secondaryRewardContainer;
  Engyn::Ref<Engyn::Image> _secondaryRewardImage;
  Engyn::Ref<RankingsPortrait> _userPortrait;
};
