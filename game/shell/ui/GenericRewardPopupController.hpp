#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/gui/UIViewController.hpp"
#include "game/model/ui/RewardPackAnimator.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class ResourcePool;

// A popup that gives one reward pool: a badge, an optional title and subtitle, the pool shown in a
// gift box, and a collect button. The pool is given once: on collect, or else when the popup
// leaves the stack or is destroyed, so a back key or a restart never loses a reward already
// recorded as claimed.
class GenericRewardPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GenericRewardPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_collectButton", _collectButton);
    v("_badgeText", _badgeText);
    v("_title", _title);
    v("_subtitle", _subtitle);
    v("_rewardsWidget", _rewardsWidget);
    v("_rewardPack", _rewardPack);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnCollect", &GenericRewardPopupController::OnCollect);
  }

  struct Data {
    std::shared_ptr<ResourcePool> Pool;
    std::string BadgeText;
    std::string Title;     // empty: hidden
    std::string Subtitle;  // empty: hidden
    std::function<void()> OnClaimed;
    std::string TrackingCategory;
    std::string TrackingSubcategory;
    std::string ItemReference;
  };

  void SetData(Data data);
  void ChangeBoxVisual(RewardPackAnimator::GiftSkin skin);
  // Gives the pool (once), runs the on-claimed action, then closes.
  void OnCollect();

  bool Given() const { return _given; }
  RewardPackAnimator::GiftSkin BoxVisual() const { return _skin; }
  const Data& GetData() const { return _data; }

 protected:
  void OnStart() override;
  void OnDisappeared() override;
  void OnDestroy() override;

 private:
  void GiveOnce();

  Engyn::Ref<Engyn::Button> _collectButton;
  Engyn::Ref<Engyn::TextLabel> _badgeText;
  Engyn::Ref<Engyn::TextLabel> _title;
  Engyn::Ref<Engyn::TextLabel> _subtitle;
  Engyn::Ref<RewardsWidgetView> _rewardsWidget;
  Engyn::Ref<RewardPackAnimator> _rewardPack;
  Data _data;
  RewardPackAnimator::GiftSkin _skin = RewardPackAnimator::GiftSkin::BlueBox;
  bool _given = false;
  bool _closing = false;
};
