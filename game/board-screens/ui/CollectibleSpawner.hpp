#pragma once
#include <memory>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class BaseBoardController;
class BaseCollectibleModel;
class ICollectible;
class TileState;
namespace Lanternfold::GUIControl {
class UILayersController;
}

// Makes the item shown on a tile from the first of its templates whose item is of the model's
// kind, as a child of the spawner, and sets it up for the board; none for a kind without a
// template. Every spawn refreshes the UI layers' cameras so that a new item draws in the board's
// layer.
class CollectibleSpawner : public Engyn::Behaviour {
  ENGYN_TYPE(CollectibleSpawner, (Engyn::Behaviour))
 public:
  // The services it is given when it spawns (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<CollectibleSpawner>& d);
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_collectibleTemplates", _collectibleTemplates);
  }

  const std::vector<Engyn::Ref<Engyn::SceneObject>>& CollectibleTemplates() const {
    return _collectibleTemplates;
  }
  void SetCollectibleTemplates(std::vector<Engyn::Ref<Engyn::SceneObject>> templates) {
    _collectibleTemplates = std::move(templates);
  }
  // The board of the level; set at each level start, just before Clear.
  ::BaseBoardController* BaseBoardController() const { return _baseBoardController; }
  void SetBoard(::BaseBoardController* board);

  // None for no model or a kind without a template; templates destroyed or left empty are
  // passed over.
  Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& collectibleModel,
                                            const Engyn::Ref<TileState>& tile);
  // The item's rectangle takes the tile's placement.
  static void SetSizeCollectible(Engyn::RectTransform& collectibleRect, const Engyn::RectTransform& tileRect);
  // Destroys every item spawned so far, inactive ones included.
  void Clear();

 private:
  std::vector<Engyn::Ref<Engyn::SceneObject>> _collectibleTemplates;
  Guarded<::BaseBoardController> _baseBoardController;
  // The layers hold the board this spawner is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UILayersController> _layers;
};
