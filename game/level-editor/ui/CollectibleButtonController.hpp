/*
 * Declares a button pair that remembers the chosen cell, the settings for its kind of item and the
 * item being edited. The panel drives it through SetPosition and DisableButton, and the button
 * calls the panel back to store, find and remove items. The setters of the settings forward a
 * changed value to the held item, so panel fields and item stay in step.
 */
#pragma once
#include <memory>
#include <optional>
#include <span>

#include "framework/base/Liveness.hpp"
#include "game/level-editor/BagType.hpp"
#include "game/level-editor/CollectibleButtonSettings.hpp"
#include "game/level-editor/CollectibleFactory.hpp"
#include "game/level-editor/CollectibleType.hpp"
#include "game/level-editor/ICollectible.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class CollectiblesController;

namespace LevelEditor {
// The item kinds by name, for templates.
std::span<const Engyn::EnumName> EngynEnumNames(CollectibleType*);
}  // namespace LevelEditor

// One set-and-delete pair of the collectibles panel, for one kind of item.
class CollectibleButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(CollectibleButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_disabledColor1", _disabledColor1);
    v("_disabledColor2", _disabledColor2);
    v("_enabledColor1", _enabledColor1);
    v("_enabledColor2", _enabledColor2);
    v("_setButton", _setButton);
    v("_deleteButton", _deleteButton);
    v("_type", _type);
  }

  // Held as a guard, so the pointer has to be fetched and tested at each use; the panel revokes
  // its liveness when destroyed.
  void SetPanel(Guarded<CollectiblesController> panel) { _collectiblesController = panel; }
  LevelEditor::CollectibleType Type() const { return _type; }
  LevelEditor::BagType BagType() const { return _settings.BagType; }
  void SetBagType(LevelEditor::BagType value);
  int32_t RewardQuantity() const { return _settings.RewardQuantity; }
  void SetRewardQuantity(int32_t value);
  int32_t Tries() const { return _settings.Tries; }
  void SetTries(int32_t value);
  bool IsEnabled() const { return _isEnabled; }
  const std::optional<Engyn::Vector2Int>& Position() const { return _pos; }
  const std::shared_ptr<LevelEditor::ICollectible>& Collectible() const { return _collectible; }

  // Empty for a kind that cannot be placed by hand; a click on the set button then has no effect.
  LevelEditor::CollectibleFactory::Factory CollectibleFactory;

  void OnButtonClicked();
  void EnableButton();
  void DisableButton(bool hideOptions);
  void SetPosition(Engyn::Vector2Int pos);
  void RemoveCollectible();
  void Remove();
  void Reposition(int32_t x, int32_t y);

 protected:
  void Start() override;

 private:
  void Paint(const Engyn::Color& normal, const Engyn::Color& highlighted);
  void ShowDelete(bool shown);
  void Changed();

  // In both pairs the first colour is the normal one and the second the highlighted one.
  Engyn::Color _disabledColor1 = Engyn::Color::white();
  Engyn::Color _disabledColor2{245 / 255.f, 245 / 255.f, 245 / 255.f, 1.f};
  Engyn::Color _enabledColor1{129 / 255.f, 199 / 255.f, 132 / 255.f, 1.f};
  Engyn::Color _enabledColor2{165 / 255.f, 214 / 255.f, 167 / 255.f, 1.f};
  Guarded<CollectiblesController> _collectiblesController;
  Engyn::Ref<Engyn::Button> _setButton;
  Engyn::Ref<Engyn::Button> _deleteButton;
  LevelEditor::CollectibleType _type = LevelEditor::CollectibleType::Bomb;
  LevelEditor::CollectibleButtonSettings _settings;
  // Shared with the panel's map when the item lies on the grid, otherwise an item of the button's
  // own; null until the button is first enabled.
  std::shared_ptr<LevelEditor::ICollectible> _collectible;
  // Empty until a cell has been chosen and again after Remove. x is the column and y the row.
  std::optional<Engyn::Vector2Int> _pos;
  bool _isEnabled = false;
};
