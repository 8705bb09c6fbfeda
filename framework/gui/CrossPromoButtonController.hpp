#pragma once
#include <memory>

#include "framework/marketing/CrossPromotionManager.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::CrossPromotion {

// The campaign's icon button: tracks its impression when made and opens the popup when pressed.
class CrossPromoButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(CrossPromoButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnPressButton", &CrossPromoButtonController::OnPressButton);
  }

  // None when the template has no CrossPromoButtonController.
  static Engyn::Ref<CrossPromoButtonController> Create(std::shared_ptr<CrossPromotionManager> crossManager,
                                                       const Engyn::Ref<Engyn::SceneObject>& buttonTemplate);
  void Init(std::shared_ptr<CrossPromotionManager> crossManager);
  void OnPressButton();

 private:
  std::shared_ptr<CrossPromotionManager> _cpm;
};

}  // namespace Lanternfold::CrossPromotion
