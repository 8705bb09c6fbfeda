/*
 * Declares the panel that owns the items placed on the grid and the buttons' shared option fields.
 * The editor calls in with clicks, moves and repaints; the buttons call in to store, find or
 * remove items and to become active. One button at a time receives what is typed into the options.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/level-editor/CollectiblePositions.hpp"
#include "game/level-editor/ICollectible.hpp"
#include "platform/engyn/controls/Dropdown.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

class CollectibleButtonController;
class LevelEditorController;

// The collectibles panel: the items by grid position (ED-1's CollectiblePositions) and the
// buttons and option fields that place and tune them.
class CollectiblesController : public Engyn::Behaviour {
  ENGYN_TYPE(CollectiblesController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("CollectibleButtons", CollectibleButtons);
    v("_optionTries", _optionTries);
    v("_inputTries", _inputTries);
    v("_optionReward", _optionReward);
    v("_dropdownRewardType", _dropdownRewardType);
    v("_inputQuantity", _inputQuantity);
  }

  // Filled by name through Fields. Entries may be empty, so loops over the list test each one.
  std::vector<Engyn::Ref<CollectibleButtonController>> CollectibleButtons;

  // The screen and the grid's size; the items' map is made here.
  void Init(Guarded<LevelEditorController> editor, int32_t columns, int32_t rows);
  // Other objects' guards on the panel are tied to this and stop giving a pointer once OnDestroy
  // has revoked it.
  Liveness& Life() { return _life; }

  void TriesChanged(std::string value);
  void QuantityChanged(std::string value);
  void RewardTypeChanged(int value);
  void BoardClicked(Engyn::Vector2Int pos);
  void SetCollectible(Engyn::Vector2Int position, std::shared_ptr<LevelEditor::ICollectible> collectible);
  // The item comes back through the second argument; callers check both the result and the pointer
  // before use.
  bool TryGetCollectible(Engyn::Vector2Int pos,
                         std::shared_ptr<LevelEditor::ICollectible>& collectible) const;
  void RemoveCollectibleAt(Engyn::Vector2Int pos);
  void EnableCollectible(CollectibleButtonController& button);
  void HideOptions();
  void CollectibleRemoved(CollectibleButtonController& button);
  // Without a position this does nothing, so a button that has had no cell yet can be passed
  // through.
  void CleanPosition(const std::optional<Engyn::Vector2Int>& pos);
  void CleanAllCollectiblePos();
  void RepaintAllCollectibles();
  void RepositionAllCollectiblePos(int32_t x, int32_t y);
  void Clear();
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> GetData() const;
  void LoadAllCollectibles(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& collectibles);
  // Null until Init has run; the panel keeps ownership, so the pointer must not outlive it.
  const LevelEditor::CollectiblePositions* Positions() const { return _collectibles.get(); }
  const Engyn::Ref<CollectibleButtonController>& ActiveButton() const { return _activeButton; }

 protected:
  // Connects the fields' listeners and hands out the factories, so no item can be placed by button
  // before it has run.
  void Start() override;
  void OnDestroy() override { _life.Revoke(); }

 private:
  static void Show(const Engyn::Ref<Engyn::RectTransform>& panel, bool shown);

  Guarded<LevelEditorController> _levelEditorController;
  Engyn::Ref<Engyn::RectTransform> _optionTries;
  Engyn::Ref<Engyn::InputField> _inputTries;
  Engyn::Ref<Engyn::RectTransform> _optionReward;
  Engyn::Ref<Engyn::Dropdown> _dropdownRewardType;
  Engyn::Ref<Engyn::InputField> _inputQuantity;
  // The button that typed options go to; it stays set after HideOptions and changes with the next
  // EnableCollectible.
  Engyn::Ref<CollectibleButtonController> _activeButton;
  std::unique_ptr<LevelEditor::CollectiblePositions> _collectibles;
  Liveness _life;
};
