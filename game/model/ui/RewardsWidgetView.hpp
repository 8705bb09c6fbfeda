/*
 * Declares the view that takes one reward's icon and text through three positions and scales. The
 * positions come in either through Fields, under their member names, or through
 * SetRewardPositions. The four Do methods each return a shared tween, so a caller gets a handle on
 * every leg of the movement.
 */
#pragma once
#include <memory>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

// A forward declaration is enough because Init takes the pool by reference; code that looks inside
// the pool needs its full header.
class ResourcePool;

// The reward that flies out of an opened gift box: its icon and text, moved from the box to the
// top and back to the centre, with an effect when it lands.
class RewardsWidgetView : public Engyn::Behaviour {
  ENGYN_TYPE(RewardsWidgetView, (Engyn::Behaviour))
 public:
  static constexpr const char* MoreThanOneResourceText =
      "WARNING: Daily Reward not supporting visuals for more than one resource at a time";
  // The scales rise along the path, 0.3 to 0.8 to 1, so the reward reaches full size only at the
  // centre.
  static constexpr float StartScale = 0.3f;
  static constexpr float TopScale = 0.8f;
  static constexpr float CenterScale = 1.f;
  static constexpr float MoveSeconds = 0.4f;

  // The visitor receives the base class's fields first, then each member by reference, so it can
  // read or fill them. The strings are the keys it sees: renaming a member leaves its key
  // unchanged, while editing a string changes the key.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rewardIcon", _rewardIcon);
    v("_rewardText", _rewardText);
    v("_rewardFx", _rewardFx);
    v("_rewardFxContainer", _rewardFxContainer);
    v("_openRewardPosition", _openRewardPosition);
    v("_topRewardPosition", _topRewardPosition);
    v("_finalRewardPosition", _finalRewardPosition);
  }

  // Shows the pool's first entry only.
  void Init(const ResourcePool& reward);
  void OnLoadPopup();
  void SetRewardPositions(const Engyn::Ref<Engyn::Transform>& openPosition,
                          const Engyn::Ref<Engyn::Transform>& topPosition,
                          const Engyn::Ref<Engyn::Transform>& finalPosition);
  void OnAnimationStart();
  void OnAnimationEnd();
  std::shared_ptr<Engyn::tween::Tween> DoMoveToTop();
  std::shared_ptr<Engyn::tween::Tween> DoMoveToCenter();
  std::shared_ptr<Engyn::tween::Tween> DoScaleToTop();
  std::shared_ptr<Engyn::tween::Tween> DoScaleToCenter();
  void Hide();

  // The getters return references to the members themselves, valid only while this view lives;
  // copy the Ref to keep it longer.
  const Engyn::Ref<Engyn::Image>& RewardIcon() const { return _rewardIcon; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& RewardText() const { return _rewardText; }
  const Engyn::Ref<Engyn::ParticleSystem>& CurrentFx() const { return _currentFx; }

 private:
  std::shared_ptr<Engyn::tween::Tween> MoveTo(const Engyn::Ref<Engyn::Transform>& target);
  std::shared_ptr<Engyn::tween::Tween> ScaleTo(float scale);
  void SetTextVisible(bool visible);

  Engyn::Ref<Engyn::Image> _rewardIcon;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _rewardText;
  Engyn::Ref<Engyn::ParticleSystem> _rewardFx;
  Engyn::Ref<Engyn::Transform> _rewardFxContainer;
  Engyn::Ref<Engyn::Transform> _openRewardPosition;
  Engyn::Ref<Engyn::Transform> _topRewardPosition;
  Engyn::Ref<Engyn::Transform> _finalRewardPosition;
  // Left out of Fields, unlike the seven references above, so a visitor neither reads nor fills
  // it.
  Engyn::Ref<Engyn::ParticleSystem> _currentFx;
};
