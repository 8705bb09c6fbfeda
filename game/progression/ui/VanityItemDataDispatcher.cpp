/*
 * Works out an item's state for the player and draws tiles whose pictures arrive late. At its
 * first binding the state dispatcher injects the manager and subscribes to its events; a relevant
 * event calls Refresh, which runs ExtractData again and hands the result to the handlers. The tile
 * handler remembers its current tile to tell a late picture from a wanted one.
 */
#include "game/progression/ui/VanityItemDataDispatcher.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"

void LogWrongKind(const char* expected, const char* got) {
  Lanternfold::Base::Log::e(
      Lanternfold::Utils::Format("Error: Vanity item visuals expecting {0}, got {1}", expected, got));
}

void VanityItemDataDispatcherVisualState::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<VanityItemDataDispatcherVisualState>& d) {
  d.Field(&VanityItemDataDispatcherVisualState::_vanityManager,
          Lanternfold::Dependency::OptionalDependency());
}

void VanityItemDataDispatcherVisualState::Init() {
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  // The flag is already set, so a later binding does not look for the manager again; items are
  // then reported as LOCKED.
  if (!_vanityManager) return;
  using Handler = Engyn::Action<const std::shared_ptr<VanityItem>&>;
  _itemUnlocked = _vanityManager->ItemUnlocked.Subscribe(
      Handler::Bind(this, &VanityItemDataDispatcherVisualState::OnItemUnlocked));
  _itemActivated = _vanityManager->ItemActivated.Subscribe(
      Handler::Bind(this, &VanityItemDataDispatcherVisualState::OnItemSelected));
}

std::optional<VanityItemVisualState> VanityItemDataDispatcherVisualState::ExtractData(
    const VanityListCellData& data) {
  Init();
  // Stored even when null, so that both event handlers ignore events after an empty binding.
  _item = data.Item;
  if (!_item) return std::nullopt;
  // ACTIVE is tested first, so an item that is both active and unlocked reports ACTIVE.
  if (_vanityManager && _vanityManager->IsActive(*_item))
    _currentState = VanityItemVisualState::ACTIVE;
  else if (_vanityManager && _vanityManager->IsUnlocked(*_item))
    _currentState = VanityItemVisualState::UNLOCKED;
  else
    _currentState = VanityItemVisualState::LOCKED;
  return _currentState;
}

void VanityItemDataDispatcherVisualState::OnItemUnlocked(const std::shared_ptr<VanityItem>& item) {
  if (_item && item && item->Id == _item->Id) Refresh();
}

void VanityItemDataDispatcherVisualState::OnItemSelected(const std::shared_ptr<VanityItem>& item) {
  if (!_item) return;
  // One choice concerns two cells. With A active and B chosen, B's cell matches by Id, and A's
  // cell refreshes because its last state was ACTIVE; other cells do nothing.
  if ((item && item->Id == _item->Id) || _currentState == VanityItemVisualState::ACTIVE) Refresh();
}

void VanityItemDataDispatcherVisualState::OnDestroy() {
  // Both subscriptions call back into this object, so they end before the base is torn down.
  _itemUnlocked.Reset();
  _itemActivated.Reset();
  VanityItemDataDispatcher::OnDestroy();
}

void CustomTileDataHandlerDerivedType::HandleData(const std::shared_ptr<CustomTile>& tile) {
  if (!tile) return;
  SetTileText(*tile);
  SetTileBackground(tile);
}

void CustomTileDataHandlerDerivedType::SetTileText(const CustomTile& tile) {
  // A tile without a letter colour gets alpha 0, which hides the sample letter.
  if (_tileLetter) _tileLetter->SetColor(tile.LetterColorFilled.value_or(Engyn::Color(0.f, 0.f, 0.f, 0.f)));
}

void CustomTileDataHandlerDerivedType::SetTileBackground(const std::shared_ptr<CustomTile>& tile) {
  // Compares pointers, not ids: an equal tile in another object is loaded again.
  if (tile == _customTile) return;
  _customTile = tile;
  LoadIcon(tile->ImageFilled);
}

void CustomTileDataHandlerDerivedType::LoadIcon(const std::string& tileBackgroundName) {
  ++_loads;
  if (_tileDefaultBackground) _tileDefaultBackground->SetEnabled(true);
  if (!_tileBackground) return;
  // The cell may show another tile before this picture arrives.
  const std::shared_ptr<CustomTile> asked = _customTile;
  Engyn::WeakRef<CustomTileDataHandlerDerivedType> self(Engyn::Ref<CustomTileDataHandlerDerivedType>(this));
  // The callback holds the handler weakly and compares tiles: if A's picture arrives after the
  // cell moved on to B, B's default background stays on.
  TextureLoadManager::LoadTexture(tileBackgroundName, _tileBackground, ShowSpinner::FALSE, 0.5f,
                                  [self, asked] {
                                    auto handler = self.Lock();
                                    if (!handler || handler->_customTile != asked) return;
                                    if (handler->_tileDefaultBackground)
                                      handler->_tileDefaultBackground->SetEnabled(false);
                                  });
}
