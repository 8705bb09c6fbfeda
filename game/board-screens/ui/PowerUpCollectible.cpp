/*
 * Turns a collected tile item into a hint on the board. Init keeps the model only if it is a
 * power-up's; _powerUpModel then gates Enable and OnCollecting, so an item with another model
 * stays off.
 */
#include "game/board-screens/ui/PowerUpCollectible.hpp"

#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using ResourceType = QPResourcesUtils::ResourceType;

void PowerUpCollectible::Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
                              ::BaseBoardController* baseBoardController) {
  CollectibleBehaviour::Init(tile, model, baseBoardController);
  // The cast gives null for a null model or one of another kind; Disable follows the base Init so
  // that it has the last word.
  _powerUpModel = std::dynamic_pointer_cast<PowerUpCollectibleModel>(model);
  if (!_powerUpModel) {
    Disable();
    return;
  }
  if (_powerUpIcon)
    ResourceImages::ShowResourceInImage(*_powerUpIcon, _powerUpModel->PowerType,
                                        QPResourcesUtils::ResourceIconSize::Big);
}

void PowerUpCollectible::Enable() {
  if (_powerUpModel) CollectibleBehaviour::Enable();
}

void PowerUpCollectible::OnCollecting() {
  // A model of another kind disabled the item at init.
  if (!_powerUpModel) return;
  // The hint starts from the icon, or from CollectibleObject when there is no icon.
  const Engyn::Ref<Engyn::SceneObject> origin =
      _powerUpIcon ? Engyn::Ref<Engyn::SceneObject>(&_powerUpIcon->GetSceneObject()) : CollectibleObject();
  if (_baseBoardController) {
    switch (_powerUpModel->PowerType) {
      case ResourceType::POWER_UP_SELECT:
      case ResourceType::POWER_UP_HINT:
        _baseBoardController->Hints.HintPowerUp(origin);
        break;
      case ResourceType::POWER_UP_SUPER_HINT:
        _baseBoardController->Hints.SuperHintPowerUp(origin);
        break;
      // Other types give no hint, yet the sound still plays and the item is switched off.
      default:
        break;
    }
  }
  SoundPlayer::Play(kCollectedSound);
  Disable();
}
