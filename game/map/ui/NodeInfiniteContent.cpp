/*
 * Opens or greys the node that follows the last shown level, and passes a press to the level
 * loader. Init can be repeated: it replaces the loader and threshold but adds the listener once,
 * then UpdateButton works out _open again, which a press checks too.
 */
#include "game/map/ui/NodeInfiniteContent.hpp"

#include "framework/dependency/Services.hpp"
#include "game/map/IMapLevelLoader.hpp"
#include "game/map/ui/NodePressController.hpp"
#include "game/map/ui/NodeStateController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/ui/Image.hpp"

void NodeInfiniteContent::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<NodeInfiniteContent>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&NodeInfiniteContent::_player, OptionalDependency());
  d.Field(&NodeInfiniteContent::_infinite, OptionalDependency());
}

void NodeInfiniteContent::Init(IMapLevelLoader* levelLoader, int32_t maxLevel) {
  _levelLoader = levelLoader;
  _maxLevel = maxLevel;
  // A second listener would make one press ask for the level twice.
  if (!_initialized) {
    _initialized = true;
    if (_pressController) _pressController->Init(_image, LevelDifficulty::Easy);
    Engyn::Ref<NodeInfiniteContent> self(this);
    if (_button)
      _button->OnClick().AddListener([self] {
        if (self) self->OnPlayRandomLevel();
      });
  }
  UpdateButton();
}

void NodeInfiniteContent::UpdateButton() {
  Lanternfold::Dependency::Services::Inject(*this);
  const std::shared_ptr<PlayerModel>& player = _player;
  // With _maxLevel at 101, a player whose lowest open level is 100 finds the node closed; at 101
  // it can open.
  _open = player && player->HighestLevelNotCompleted() >= _maxLevel;
  if (_open) {
    // Only a campaign language with levels to draw from can launch one.
    const std::shared_ptr<InfiniteContentManager>& infinite = _infinite;
    _open = infinite && infinite->HasLevels(player->CampaignLanguage());
  }
  if (_button) _button->SetInteractable(_open);
  if (_playingVisuals) _playingVisuals->SetEnabled(_open);
  if (_image)
    _image->SetColor(_open ? Engyn::Color(1.f, 1.f, 1.f, 1.f) : NodeStateController::KBlockNodeColor);
}

void NodeInfiniteContent::OnPlayRandomLevel() {
  // Nothing is drawn at random here: the loader is asked for _maxLevel itself.
  if (_open && _levelLoader) _levelLoader->LoadLevel(_maxLevel);
}
