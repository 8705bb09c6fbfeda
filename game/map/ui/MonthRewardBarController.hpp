#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/map/ui/ChestMonthRewardController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

class PlayerModel;

// The calendar's bar of month chests, filled a quarter per chest reached, with a bubble over the
// next chest to reach showing its reward.
class MonthRewardBarController : public Engyn::Behaviour {
  ENGYN_TYPE(MonthRewardBarController, (Engyn::Behaviour))
 public:
  // The services it is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MonthRewardBarController>& d);
  static constexpr float FillPerChest = 0.25f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_chests", _chests);
    v("_imageGreenProgress", _imageGreenProgress);
    v("_rectToast", _rectToast);
    v("_canvasGroupToast", _canvasGroupToast);
    v("_imageResource", _imageResource);
    v("_textResource", _textResource);
  }

  // At every refresh of the calendar. A month without chests (and no month 0) sets up none and
  // logs why.
  void Init();
  // False, with the reason logged, when the month has no chests.
  bool SetChests();
  void OnChestClick(ChestMonthRewardController& chestController);
  Engyn::Routine DelayToShowToast();

  const std::vector<Engyn::Ref<ChestMonthRewardController>>& Chests() const { return _chests; }
  const Engyn::Ref<Engyn::Image>& Progress() const { return _imageGreenProgress; }
  const Engyn::Ref<Engyn::RectTransform>& Toast() const { return _rectToast; }
  const Engyn::Ref<Engyn::CanvasGroup>& ToastGroup() const { return _canvasGroupToast; }
  const Engyn::Ref<Engyn::TextLabel>& ToastText() const { return _textResource; }
  // Shown and opaque: the bubble as the player sees it.
  bool ToastVisible() const;

 private:
  void HideToast();

  std::vector<Engyn::Ref<ChestMonthRewardController>> _chests;
  Engyn::Ref<Engyn::Image> _imageGreenProgress;
  Engyn::Ref<Engyn::RectTransform> _rectToast;
  Engyn::Ref<Engyn::CanvasGroup> _canvasGroupToast;
  Engyn::Ref<Engyn::Image> _imageResource;
  Engyn::Ref<Engyn::TextLabel> _textResource;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::Routine _coDelayShowToast;
};
