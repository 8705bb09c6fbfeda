/*
 * Places, shows and removes one kind of collectible on the cell last clicked. SetPosition looks
 * the cell up in the panel and turns the button on when an item of its kind lies there, off
 * otherwise. A click on the set button stores a new item through the panel, which answers by
 * calling SetPosition on its buttons, this one included. Later changes of the settings go straight
 * into the held item.
 */
#include "game/level-editor/ui/CollectibleButtonController.hpp"

#include "game/level-editor/ui/CollectiblesController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

std::span<const Engyn::EnumName> LevelEditor::EngynEnumNames(CollectibleType*) {
  // Static, because the returned span points into this array and is used after the call has ended.
  static const Engyn::EnumName names[] = {{"Bomb", 0}, {"Bag", 1}, {"Gold", 2}};
  return names;
}

void CollectibleButtonController::Start() {
  if (_setButton) {
    // Clearing first leaves one listener on the button however often this runs, so one click
    // places one item.
    _setButton->OnClick().RemoveAllListeners();
    _setButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &CollectibleButtonController::OnButtonClicked));
  }
  if (_deleteButton) {
    _deleteButton->OnClick().RemoveAllListeners();
    _deleteButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &CollectibleButtonController::RemoveCollectible));
  }
  ShowDelete(false);
}

void CollectibleButtonController::Changed() {
  if (_collectible) _collectible->UpdateData(_settings);
}

void CollectibleButtonController::SetBagType(LevelEditor::BagType value) {
  // An equal value ends here, so showing the present settings in the option fields does not update
  // the item again.
  if (value == _settings.BagType) return;
  _settings.BagType = value;
  Changed();
}

void CollectibleButtonController::SetRewardQuantity(int32_t value) {
  if (value == _settings.RewardQuantity) return;
  _settings.RewardQuantity = value;
  Changed();
}

void CollectibleButtonController::SetTries(int32_t value) {
  if (value == _settings.Tries) return;
  _settings.Tries = value;
  Changed();
}

void CollectibleButtonController::ShowDelete(bool shown) {
  if (_deleteButton) _deleteButton->GetSceneObject().SetActive(shown);
}

void CollectibleButtonController::Paint(const Engyn::Color& normal, const Engyn::Color& highlighted) {
  if (!_setButton) return;
  Engyn::ColorBlock colors = _setButton->Colors();
  colors.normalColor = normal;
  colors.highlightedColor = highlighted;
  _setButton->SetColors(colors);
}

void CollectibleButtonController::OnButtonClicked() {
  // A button that is already on, has no cell yet or was given no factory does nothing.
  if (_isEnabled || !_pos || !CollectibleFactory) return;
  auto* panel = _collectiblesController.Get();
  if (!panel) return;
  panel->SetCollectible(*_pos, CollectibleFactory(_settings));
  EnableButton();
  ShowDelete(true);
}

// Holds the item stored at the position when its kind matches, so that edits reach the one on the
// grid; otherwise it makes one from the settings.
void CollectibleButtonController::EnableButton() {
  _isEnabled = true;
  Paint(_enabledColor1, _enabledColor2);
  auto* panel = _collectiblesController.Get();
  if (panel) panel->EnableCollectible(*this);
  std::shared_ptr<LevelEditor::ICollectible> stored;
  if (panel && _pos && panel->TryGetCollectible(*_pos, stored) && stored && stored->Type() == _type)
    _collectible = stored;
  else
    _collectible = CollectibleFactory ? CollectibleFactory(_settings) : nullptr;
}

void CollectibleButtonController::DisableButton(bool hideOptions) {
  Paint(_disabledColor1, _disabledColor2);
  // A button that was already off must not hide the options, as they may belong to the one just
  // turned on.
  if (!_isEnabled) return;
  _isEnabled = false;
  if (hideOptions)
    if (auto* panel = _collectiblesController.Get()) panel->HideOptions();
}

void CollectibleButtonController::SetPosition(Engyn::Vector2Int pos) {
  _pos = pos;
  std::shared_ptr<LevelEditor::ICollectible> stored;
  auto* panel = _collectiblesController.Get();
  if (panel && panel->TryGetCollectible(pos, stored) && stored && stored->Type() == _type) {
    EnableButton();
    stored->SetCollectibleButtonController(_settings);
    ShowDelete(true);
  } else {
    DisableButton(true);
    ShowDelete(false);
  }
}

void CollectibleButtonController::RemoveCollectible() {
  if (!_pos) return;
  if (auto* panel = _collectiblesController.Get()) panel->RemoveCollectibleAt(*_pos);
  ShowDelete(false);
}

void CollectibleButtonController::Remove() {
  // The panel reads this button's position to clear the cell's mark, so the position is reset only
  // afterwards.
  if (auto* panel = _collectiblesController.Get()) panel->CollectibleRemoved(*this);
  _pos.reset();
  ShowDelete(false);
  DisableButton(true);
}

void CollectibleButtonController::Reposition(int32_t x, int32_t y) {
  if (_pos) _pos = Engyn::Vector2Int(_pos->x + x, _pos->y + y);
}
