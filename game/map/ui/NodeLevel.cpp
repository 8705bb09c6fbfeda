/*
 * Binds a map node to a level and dresses it with the pictures, colours and scale that an event's
 * modifier names. Init can run again for another level: it replaces the level, loader and bundle,
 * then calls SetArt. Pictures may arrive later through callbacks, so these check that the node is
 * still there. The pressed picture is fetched by OnEnabledAction, which SetArt runs at once on an
 * active node and OnEnable runs otherwise, with _pressedBound recording that this binding needs no
 * more fetching.
 */
#include "game/map/ui/NodeLevel.hpp"

#include <string>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/dependency/Services.hpp"
#include "game/map/IMapLevelLoader.hpp"
#include "game/map/ui/NodePressController.hpp"
#include "game/map/ui/NodeStateController.hpp"
#include "game/map/ui/NodeUserPortraitController.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using Lanternfold::AssetBundlesClient::AssetBundleLoadAssetOperation;
using Lanternfold::AssetBundlesClient::AssetBundleManager;

void NodeLevel::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<NodeLevel>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&NodeLevel::_player, OptionalDependency());
  d.Field(&NodeLevel::_bundles, OptionalDependency());
}

void NodeLevel::Init(NodeState state, const std::shared_ptr<LevelModelShared>& level,
                     IMapLevelLoader* levelLoader, const std::shared_ptr<GameModeScreen>& eventModeHandlers) {
  // The listener is added once for the node's life. It reads the fields at the press, so it serves
  // whichever level is bound by then.
  if (!_initialized) {
    _initialized = true;
    Engyn::Ref<NodeLevel> self(this);
    if (_button)
      _button->OnClick().AddListener([self] {
        if (self) self->OnSelectLevel();
      });
  }
  // The controllers are set up before SetArt runs, because its callbacks write into the press
  // controller.
  if (_stateController) _stateController->Init(state, _image);
  if (_pressController) _pressController->Init(_image, level ? level->Difficulty : LevelDifficulty::Easy);
  if (_button) _button->SetInteractable(state != NodeState::Blocked);

  _levelModel = level;
  _levelLoader = levelLoader;
  _eventModeHandlers = eventModeHandlers;
  // Without a level the label reads 0 and a press does nothing, since OnSelectLevel needs the
  // model.
  const int32_t number = level ? level->Level : 0;
  if (_rewardIcon)
    _rewardIcon->SetActive(level && eventModeHandlers &&
                           eventModeHandlers->Definition().EndLevelPopupHandler().DoesLevelHasReward(*level));
  if (_label) _label->SetText(std::to_string(number));
  // The modifier is a raw pointer reached through the bundle, so it is passed with the bundle's
  // life guard, which ties its use to the bundle's lifetime.
  if (_portraitController)
    _portraitController->Init(
        number, eventModeHandlers ? Guarded<IMapModifier>(eventModeHandlers->Definition().MapModifier(),
                                                          eventModeHandlers->Life().Guard())
                                  : Guarded<IMapModifier>());

  if (_button) {
    Lanternfold::Dependency::Services::Inject(*this);
    const std::shared_ptr<PlayerModel>& player = _player;
    // If the player's lowest open level is 12, only a node bound to 12 matches; 11 and 13 do not.
    // The name is written at every bind, so a node moved to another level loses the player's name.
    const bool isPlayer = player && player->HighestLevelNotCompleted() == number;
    _button->GetSceneObject().SetName(isPlayer ? kPlayerNodeName : kNodeName);
  }
  // Runs after the fields are set, as it reads the level and bundle from them and not from Init's
  // arguments.
  SetArt(state);
}

void NodeLevel::SetColors(const Engyn::Color& textColor) {
  if (_label) _label->SetColor(textColor);
}

void NodeLevel::OnSelectLevel() {
  if (_levelLoader && _levelModel) _levelLoader->LoadLevel(_levelModel->Level);
}

void NodeLevel::SetArt(NodeState state) {
  IMapModifier* modifier = _eventModeHandlers ? _eventModeHandlers->Definition().MapModifier() : nullptr;
  // The look is the event's to change: without a modifier or a level, no art is requested.
  if (!modifier || !_levelModel) return;
  Engyn::Ref<NodeLevel> self(this);
  modifier->DoWithNodeLevelImage(state, *_levelModel, [self](const std::string& name) {
    if (!self || !self->_image) return;
    TextureLoadManager::LoadTexture(
        name, self->_image, ShowSpinner::FALSE, 0.5f,
        [self] {
          // The press controller keeps its own normal texture, so it must be told once the new
          // picture is on the image, or it would go on using the earlier one.
          if (!self || !self->_pressController || !self->_image || !self->_image->GetSprite()) return;
          self->_pressController->CurrentNormalTexture = self->_image->GetSprite()->Texture();
        },
        {}, false, kFallbackPicture);
  });
  modifier->DoWithPortraitContainerImage([self](const std::string& name) {
    if (self && self->_portraitImageContainer)
      TextureLoadManager::LoadTexture(name, self->_portraitImageContainer, ShowSpinner::FALSE, 0.5f);
  });
  modifier->DoWithNodeColor(state, [self](const Engyn::Color& color) {
    if (self) self->SetColors(color);
  });
  // Scales the visuals child equally on all axes and leaves the node's own transform alone: 1.2
  // becomes (1.2, 1.2, 1.2).
  modifier->DoWithNodeScale(*_levelModel, [self](float s) {
    if (self && self->_visuals) self->_visuals->SetLocalScale(Engyn::Vector3(s, s, s));
  });
  // A blocked node cannot be pressed: it needs no pressed picture until it is bound unblocked.
  _pressedBound = state == NodeState::Blocked;
  // The action owns its level and bundle, so it can run long after this call and still use the
  // binding it was made for. The next SetArt that gets this far replaces it whole.
  std::shared_ptr<LevelModelShared> level = _levelModel;
  std::shared_ptr<GameModeScreen> bundle = _eventModeHandlers;
  // Held by the node itself: a strong handle here would keep the node alive for ever.
  Engyn::WeakRef<NodeLevel> weak(self);
  OnEnabledAction = [weak, state, level, bundle] {
    Engyn::Ref<NodeLevel> self = weak.Lock();
    // The modifier is fetched again at each run instead of being captured as a raw pointer.
    if (!self || !bundle || !bundle->Definition().MapModifier()) return;
    bundle->Definition().MapModifier()->DoWithButtomImagePressed(
        state, *level, [self](const std::string& name) {
          if (!self) return;
          // A rebind to a level with the same pressed picture reuses the texture already held and
          // starts no load.
          if (self->_pressedTexture && self->_pressedName == name) {
            if (self->_pressController) self->_pressController->CurrentPressTexture = self->_pressedTexture;
            self->_pressedBound = true;
            return;
          }
          self->LoadSpriteAsync(name, [self, name](Engyn::Ref<Engyn::Sprite> sprite) {
            if (!self || !sprite) return;
            // Name and texture are stored together and only after a successful load, so the check
            // above cannot match a picture that never arrived.
            self->_pressedName = name;
            self->_pressedTexture = sprite->Texture();
            self->_pressedBound = true;
            if (self->_pressController) self->_pressController->CurrentPressTexture = sprite->Texture();
          });
        });
  };
  // An active node may get no further OnEnable, so the action runs now; an inactive one waits for
  // it. A blocked node does neither, as _pressedBound is already true.
  if (state != NodeState::Blocked && GetSceneObject().ActiveInHierarchy()) OnEnabledAction();
}

void NodeLevel::OnEnable() {
  // A kept cell shown again: its binding, and so its pressed picture, has not changed.
  if (_pressedBound) return;  // its press controller keeps the picture set for this binding
  // Empty until SetArt has stored an action, which covers a node enabled before its first Init.
  if (OnEnabledAction) OnEnabledAction();
}

void NodeLevel::LoadSpriteAsync(const std::string& imageName,
                                std::function<void(Engyn::Ref<Engyn::Sprite>)> callback) {
  Lanternfold::Dependency::Services::Inject(*this);
  const std::shared_ptr<AssetBundleManager>& bundles = _bundles;
  if (!bundles || !callback) return;
  // A picture its bundle holds already (another node shows it) is taken at once: a node shown
  // only briefly would otherwise lose the load with its routine each time it is disabled.
  std::string error;
  // A failure here is not reported: a bundle that is not loaded yet just means taking the
  // asynchronous way below.
  if (auto loaded = AssetBundleManager::GetLoadedAssetBundle(imageName + kBundleSuffix, error))
    if (Engyn::Ref<Engyn::Texture2D> held = loaded->Held(imageName)) {
      // The callback runs before this method returns. The sprite covers the whole texture: one of
      // 128 by 64 gives the rectangle (0, 0, 128, 64).
      callback(Engyn::Sprite::Create(
          held, Engyn::Rect(0.f, 0.f, static_cast<float>(held->Width()), static_cast<float>(held->Height())),
          Engyn::Vector2(0.f, 0.f)));
      return;
    }
  Engyn::Routine request = bundles->LoadAssetAsyncRequest(
      imageName + kBundleSuffix, imageName, Engyn::TypeOf<Engyn::Texture2D>(),
      [callback](const std::shared_ptr<AssetBundleLoadAssetOperation>& operation) {
        Engyn::Ref<Engyn::Texture2D> texture = operation ? operation->GetAsset<Engyn::Texture2D>() : nullptr;
        // On a failed load the callback is not called, so _pressedBound stays false and the next
        // OnEnable tries again.
        if (!texture) return;
        callback(Engyn::Sprite::Create(texture,
                                       Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()),
                                                   static_cast<float>(texture->Height())),
                                       Engyn::Vector2(0.f, 0.f)));
      });
  // The load runs as this node's routine; if disabling the node cuts it short, the next OnEnable
  // starts it afresh.
  StartCoroutine(std::move(request));
}
