/*
 * Keeps the collectibles panel, the item map and the editor's grid in step. A clicked cell is
 * passed to the buttons; the one whose kind lies there calls back into EnableCollectible, which
 * turns the others off and shows the option fields with its settings. Edits in those fields go to
 * the active button and from there to the item. Init makes the map and connects it to the editor,
 * and until then the methods that need the map do nothing or return null or false.
 */
#include "game/level-editor/ui/CollectiblesController.hpp"

#include "game/level-editor/ui/CollectibleButtonController.hpp"
#include "game/level-editor/ui/EditorNumbers.hpp"
#include "game/level-editor/ui/LevelEditorController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using LevelEditor::CollectibleType;

void CollectiblesController::Init(Guarded<LevelEditorController> editor, int32_t columns, int32_t rows) {
  _levelEditorController = editor;
  _collectibles = std::make_unique<LevelEditor::CollectiblePositions>(columns, rows);
  // The callbacks capture this without a guard, which holds because the map is owned by this
  // object. The editor may go first, so it is looked up again at each call.
  _collectibles->CleanCollectiblePos = [this](Engyn::Vector2Int pos) {
    if (auto* e = _levelEditorController.Get()) e->CleanCollectiblePos(pos);
  };
  _collectibles->RepaintBoard = [this] {
    if (auto* e = _levelEditorController.Get()) e->RepaintBoard();
  };
  // The buttons have no other way to the panel; without this link a click on them stores nothing.
  for (auto& button : CollectibleButtons)
    if (button) button->SetPanel(Guarded<CollectiblesController>(*this));
}

void CollectiblesController::Start() {
  if (_inputTries) {
    _inputTries->OnValueChanged().RemoveAllListeners();
    _inputTries->OnValueChanged().AddListener(
        Engyn::Action<std::string>::Bind(this, &CollectiblesController::TriesChanged));
  }
  if (_inputQuantity) {
    _inputQuantity->OnValueChanged().RemoveAllListeners();
    _inputQuantity->OnValueChanged().AddListener(
        Engyn::Action<std::string>::Bind(this, &CollectiblesController::QuantityChanged));
  }
  if (_dropdownRewardType) {
    _dropdownRewardType->OnValueChanged().RemoveAllListeners();
    _dropdownRewardType->OnValueChanged().AddListener(
        Engyn::Action<int>::Bind(this, &CollectiblesController::RewardTypeChanged));
  }
  HideOptions();
  for (auto& button : CollectibleButtons) {
    if (!button) continue;
    // Gold coins come from the coin-word steps only: their button gets no factory.
    if (button->Type() == CollectibleType::Bag || button->Type() == CollectibleType::Bomb)
      button->CollectibleFactory = LevelEditor::CollectibleFactory::For(button->Type());
  }
}

void CollectiblesController::TriesChanged(std::string value) {
  // A text that is not a whole number, such as an empty field in the middle of typing, leaves the
  // last good value in place.
  const auto tries = EditorNumbers::ParseInt(value);
  if (_activeButton && tries) _activeButton->SetTries(*tries);
}

void CollectiblesController::QuantityChanged(std::string value) {
  const auto quantity = EditorNumbers::ParseInt(value);
  if (_activeButton && quantity) _activeButton->SetRewardQuantity(*quantity);
}

void CollectiblesController::RewardTypeChanged(int value) {
  // A negative index means no choice and must not be cast to a bag type. The dropdown's options
  // have to follow the order of the enum's values.
  if (_activeButton && value >= 0) _activeButton->SetBagType(static_cast<LevelEditor::BagType>(value));
}

void CollectiblesController::BoardClicked(Engyn::Vector2Int pos) {
  for (auto& button : CollectibleButtons)
    if (button) button->SetPosition(pos);
}

// After storing, the buttons look the position up again: the one of the item's kind turns on and
// the others turn off. A null item or a call before Init changes nothing.
void CollectiblesController::SetCollectible(Engyn::Vector2Int position,
                                            std::shared_ptr<LevelEditor::ICollectible> collectible) {
  if (!_collectibles || !collectible) return;
  _collectibles->SetCollectible(position, std::move(collectible));
  for (auto& button : CollectibleButtons)
    if (button) button->SetPosition(position);
}

bool CollectiblesController::TryGetCollectible(
    Engyn::Vector2Int pos, std::shared_ptr<LevelEditor::ICollectible>& collectible) const {
  return _collectibles && _collectibles->TryGetCollectible(pos, collectible);
}

void CollectiblesController::RemoveCollectibleAt(Engyn::Vector2Int pos) {
  if (_collectibles) _collectibles->RemoveCollectibleAt(pos);
}

// Makes the given button the active one. The list is searched by address because the caller passes
// a plain reference, while the active button is kept as a Ref; a button outside the list leaves it
// empty.
void CollectiblesController::EnableCollectible(CollectibleButtonController& button) {
  Engyn::Ref<CollectibleButtonController> active;
  for (auto& other : CollectibleButtons) {
    if (!other) continue;
    if (other.Get() == &button)
      active = other;
    else
      other->DisableButton(false);
  }
  // Set before the fields are filled, so a change event raised by the new text reaches this
  // button, whose setter drops the equal value, and not the one active before.
  _activeButton = active;
  Show(_optionTries, true);
  if (_inputTries) _inputTries->SetText(std::to_string(button.Tries()));
  // The reward fields are hidden first and come back for a bag only; the tries field is shown for
  // whichever kind is active.
  Show(_optionReward, false);
  if (button.Type() == CollectibleType::Bag) {
    Show(_optionReward, true);
    if (_inputQuantity) _inputQuantity->SetText(std::to_string(button.RewardQuantity()));
    if (_dropdownRewardType) _dropdownRewardType->SetValueWithoutNotify(static_cast<int>(button.BagType()));
  }
}

void CollectiblesController::Show(const Engyn::Ref<Engyn::RectTransform>& panel, bool shown) {
  if (panel) panel->GetSceneObject().SetActive(shown);
}

void CollectiblesController::HideOptions() {
  Show(_optionTries, false);
  Show(_optionReward, false);
}

// Clears the panel's options and the cell's mark; the item map is left alone here.
void CollectiblesController::CollectibleRemoved(CollectibleButtonController& button) {
  HideOptions();
  CleanPosition(button.Position());
}

void CollectiblesController::CleanPosition(const std::optional<Engyn::Vector2Int>& pos) {
  if (!pos) return;
  if (auto* editor = _levelEditorController.Get()) editor->CleanCollectiblePos(*pos);
}

void CollectiblesController::CleanAllCollectiblePos() {
  for (auto& button : CollectibleButtons)
    if (button) CleanPosition(button->Position());
}

void CollectiblesController::RepaintAllCollectibles() {
  auto* editor = _levelEditorController.Get();
  if (!editor || !_collectibles) return;
  // The marks are drawn from the map, so items without a button at their position get their colour
  // too.
  for (const auto& [pos, item] : _collectibles->Collectibles())
    editor->MarkCollectiblePos(pos, item->GridColor());
}

void CollectiblesController::RepositionAllCollectiblePos(int32_t x, int32_t y) {
  if (_collectibles) _collectibles->RepositionAllCollectiblePos(x, y);
}

void CollectiblesController::Clear() {
  if (_collectibles) _collectibles->Clear();
}

Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> CollectiblesController::GetData() const {
  return _collectibles ? _collectibles->GetData() : nullptr;
}

void CollectiblesController::LoadAllCollectibles(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& collectibles) {
  if (_collectibles) _collectibles->LoadAllCollectibles(collectibles);
}
