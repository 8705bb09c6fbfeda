#pragma once
#include <cstdint>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IMapLevelLoader;
class NodePressController;
namespace Engyn {
class Button;
class Image;
}  // namespace Engyn

class InfiniteContentManager;
class PlayerModel;

// The coming-soon node's button for more levels: open once the player has finished every shown
// level, it launches the first level beyond the map.
class NodeInfiniteContent : public Engyn::Behaviour {
  ENGYN_TYPE(NodeInfiniteContent, (Engyn::Behaviour))
 public:
  // The services it is given when its button updates (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<NodeInfiniteContent>& d);
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
    v("_image", _image);
    v("_playingVisuals", _playingVisuals);
    v("_pressController", _pressController);
  }

  void Init(IMapLevelLoader* levelLoader, int32_t maxLevel);
  void UpdateButton();
  void OnPlayRandomLevel();

  bool IsOpen() const { return _open; }
  int32_t MaxLevel() const { return _maxLevel; }

 private:
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<Engyn::Image> _playingVisuals;
  Engyn::Ref<NodePressController> _pressController;
  bool _initialized = false;
  bool _open = false;
  Guarded<IMapLevelLoader> _levelLoader;
  int32_t _maxLevel = 0;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<InfiniteContentManager> _infinite;
};
