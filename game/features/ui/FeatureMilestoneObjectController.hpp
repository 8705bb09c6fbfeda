#pragma once
#include <memory>

#include "game/features/FeatureMilestoneData.hpp"
#include "game/shell/ui/DownloadableUiAssetController.hpp"
#include "game/shell/ui/UiAssetController.hpp"
#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One milestone's mark on a feature's bar: placed and drawn as its row says, with the amount of
// its reward while it waits and a circle once it is received.
class FeatureMilestoneObjectController : public Engyn::Behaviour {
  ENGYN_TYPE(FeatureMilestoneObjectController, (Engyn::Behaviour))
 public:
  static constexpr const char* kAmountFormat = "+ {0}";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_container", _container);
    v("_icon", _icon);
    v("_amount", _amount);
    v("_circleAnimation", _circleAnimation);
  }

  void Init(std::shared_ptr<FeatureMilestoneData> data, bool alreadyReceived);
  // The circle shown and played, the amount hidden.
  void Complete();

  const std::shared_ptr<FeatureMilestoneData>& Data() const { return _data; }

 private:
  Engyn::Ref<UiAssetController> _container;
  Engyn::Ref<DownloadableUiAssetController> _icon;
  Engyn::Ref<Engyn::TextLabel> _amount;
  Engyn::Ref<Engyn::TweenComponent> _circleAnimation;
  std::shared_ptr<FeatureMilestoneData> _data;
};
