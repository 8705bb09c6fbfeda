/*
 * Declares the button's click entry, its delayed push and the references they use. The scene
 * references are listed in Fields, while the two services are described in DescribeDependencies
 * and stay null until Start injects them.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class RankingsPopupController;
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's rankings button: with a valid name the map fades out and the rankings open, else
// the name is asked for first.
class RankingsButtonController : public BaseMainButtonController {
  ENGYN_TYPE(RankingsButtonController, (BaseMainButtonController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rankingsPopup", _rankingsPopup);
    v("_vfxRanking", _vfxRanking);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RankingsButtonController>& d);

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return true; }
  void OnAppeared() override {}
  void ToggleButtonList(bool isExpand) override;
  void OnButtonClick();
  void PushRankings();

 protected:
  void Start() override;

 private:
  Engyn::Routine PushAfter(float seconds);

  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  // Held weakly, so the button does not keep the stack alive; each use locks it and gives up if it
  // is gone.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  // May be left unset: PushRankings then loads the popup's prefab itself.
  Engyn::Ref<RankingsPopupController> _rankingsPopup;
  Engyn::Ref<Engyn::SceneObject> _vfxRanking;
};
