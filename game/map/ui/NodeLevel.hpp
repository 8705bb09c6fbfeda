#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/map/NodeState.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameModeScreen;
class IMapLevelLoader;
class LevelModelShared;
class NodePressController;
class NodeStateController;
class NodeUserPortraitController;
namespace Engyn {
class Button;
class Image;
class SceneObject;
class Sprite;
class TextLabel;
class Texture2D;
class Transform;
}  // namespace Engyn

class PlayerModel;
namespace Lanternfold::AssetBundlesClient {
class AssetBundleManager;
}

// The node on a level point: its number, its look for the player's progress, its reward mark,
// and the press that launches the level.
class NodeLevel : public Engyn::Behaviour {
  ENGYN_TYPE(NodeLevel, (Engyn::Behaviour))
 public:
  // The services it is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<NodeLevel>& d);
  // Tutorials find the player's node by this name.
  static constexpr const char* kPlayerNodeName = "PlayerNode";
  static constexpr const char* kNodeName = "NodeVisuals";
  static constexpr const char* kFallbackPicture = "normal_node";
  static constexpr const char* kBundleSuffix = "_png";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
    v("_image", _image);
    v("_label", _label);
    v("_visuals", _visuals);
    v("_rewardIcon", _rewardIcon);
    v("_portraitImageContainer", _portraitImageContainer);
    v("_portraitController", _portraitController);
    v("_pressController", _pressController);
    v("_stateController", _stateController);
  }

  void Init(NodeState state, const std::shared_ptr<LevelModelShared>& level, IMapLevelLoader* levelLoader,
            const std::shared_ptr<GameModeScreen>& eventModeHandlers);
  void SetColors(const Engyn::Color& textColor);
  void OnSelectLevel();
  // The mode's pictures, label colour and scale for the state; nothing without a map modifier.
  void SetArt(NodeState state);
  // The texture imageName from the picture bundle imageName + "_png", as a sprite (pivot 0, 0);
  // no call when there is none.
  void LoadSpriteAsync(const std::string& imageName, std::function<void(Engyn::Ref<Engyn::Sprite>)> callback);

  // Run on every enable (and at once when set up on an active node that is not blocked).
  std::function<void()> OnEnabledAction;

  const std::shared_ptr<LevelModelShared>& LevelModel() const { return _levelModel; }
  const Engyn::Ref<Engyn::Button>& NodeButton() const { return _button; }
  const Engyn::Ref<Engyn::Image>& NodeImage() const { return _image; }
  const Engyn::Ref<Engyn::TextLabel>& Label() const { return _label; }
  const Engyn::Ref<Engyn::Transform>& Visuals() const { return _visuals; }
  const Engyn::Ref<Engyn::SceneObject>& RewardIcon() const { return _rewardIcon; }
  const Engyn::Ref<NodePressController>& PressController() const { return _pressController; }
  const Engyn::Ref<NodeStateController>& StateController() const { return _stateController; }
  const Engyn::Ref<NodeUserPortraitController>& PortraitController() const { return _portraitController; }

 protected:
  void OnEnable() override;

 private:
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<Engyn::TextLabel> _label;
  Engyn::Ref<Engyn::Transform> _visuals;
  Engyn::Ref<Engyn::SceneObject> _rewardIcon;
  Engyn::Ref<Engyn::Image> _portraitImageContainer;
  Engyn::Ref<NodeUserPortraitController> _portraitController;
  Engyn::Ref<NodePressController> _pressController;
  Engyn::Ref<NodeStateController> _stateController;

  bool _initialized = false;
  std::shared_ptr<LevelModelShared> _levelModel;
  Guarded<IMapLevelLoader> _levelLoader;
  std::shared_ptr<GameModeScreen> _eventModeHandlers;
  // The pressed picture last loaded, kept while the node lives: a pooled node bound again (or
  // shown again) with the same picture takes it at once instead of decoding it anew.
  std::string _pressedName;
  Engyn::Ref<Engyn::Texture2D> _pressedTexture;
  // The pressed picture of the current binding is set (or, blocked, needs none): showing the node
  // again asks nothing.
  bool _pressedBound = false;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> _bundles;
};
