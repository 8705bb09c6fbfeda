#pragma once
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/multiplayer/ui/BlockListViewController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The button of some screen that opens the block list.
class BlockListButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(BlockListButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_blockListViewController", _blockListViewController);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<BlockListButtonController>& d);

  void OnButtonClick();

 protected:
  void Start() override;

 private:
  Engyn::Ref<BlockListViewController> _blockListViewController;
  // Holds the screen with this button: kept weakly.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
