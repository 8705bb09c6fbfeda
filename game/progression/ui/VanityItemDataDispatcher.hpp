#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/progression/ui/VanityItemVisualState.hpp"
#include "game/progression/ui/VanityListCellData.hpp"
#include "game/shell/ui/ActiveStateController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class VanityManager;

// Takes one piece of data from the cell's item at each binding and hands it to every handler on
// its object and below it, inactive ones included, in the order found.
template <class TData, class THandler>
class VanityItemDataDispatcher : public Engyn::Behaviour, public IVanityCellVisualsModifier {
  ENGYN_TYPE(VanityItemDataDispatcher, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void ModifyVisuals(const VanityListCellData& data) override {
    _data = data;
    _hasData = true;
    FindComponents();
    if (std::optional<TData> value = ExtractData(data)) UpdateComponents(*value);
  }
  // Hands the current item's data on again.
  void Refresh() {
    if (!_hasData) return;
    const VanityListCellData data = _data;
    ModifyVisuals(data);
  }
  const VanityListCellData& Data() const { return _data; }

 protected:
  // None hands nothing on.
  virtual std::optional<TData> ExtractData(const VanityListCellData& data) = 0;

  void FindComponents() {
    _childComponents.clear();
    GetSceneObject().GetComponentsInChildren(_childComponents, true);
  }
  void UpdateComponents(const TData& value) {
    // A copy: a handler may rebind the cell.
    const std::vector<Engyn::Ref<THandler>> handlers = _childComponents;
    for (const auto& handler : handlers)
      if (handler) handler->HandleData(value);
  }

 private:
  std::vector<Engyn::Ref<THandler>> _childComponents;
  VanityListCellData _data;
  bool _hasData = false;
};

class VanityItemDataDispatcherUnlockType
    : public VanityItemDataDispatcher<VanityItem::UnlockTypes, IVanityItemDataHandlerUnlockType> {
  ENGYN_TYPE(VanityItemDataDispatcherUnlockType,
             (VanityItemDataDispatcher<VanityItem::UnlockTypes, IVanityItemDataHandlerUnlockType>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  std::optional<VanityItem::UnlockTypes> ExtractData(const VanityListCellData& data) override {
    if (!data.Item) return std::nullopt;
    return data.Item->UnlockType;
  }
};

// The item's state for the player; follows the manager's grants and choices until destroyed, so
// a newly chosen item's cell turns ACTIVE and the previous one's UNLOCKED.
class VanityItemDataDispatcherVisualState
    : public VanityItemDataDispatcher<VanityItemVisualState, IVanityItemDataHandlerVisualState> {
  ENGYN_TYPE(VanityItemDataDispatcherVisualState,
             (VanityItemDataDispatcher<VanityItemVisualState, IVanityItemDataHandlerVisualState>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<VanityItemDataDispatcherVisualState>& d);

  void Init();
  void OnItemUnlocked(const std::shared_ptr<VanityItem>& item);
  void OnItemSelected(const std::shared_ptr<VanityItem>& item);
  VanityItemVisualState CurrentState() const { return _currentState; }

 protected:
  std::optional<VanityItemVisualState> ExtractData(const VanityListCellData& data) override;
  void OnDestroy() override;

 private:
  VanityItemVisualState _currentState = VanityItemVisualState::LOCKED;
  bool _initialized = false;
  std::shared_ptr<VanityItem> _item;
  std::shared_ptr<VanityManager> _vanityManager;
  Engyn::Subscription _itemUnlocked;
  Engyn::Subscription _itemActivated;
};

// "Error: Vanity item visuals expecting {0}, got {1}".
void LogWrongKind(const char* expected, const char* got);

// The item as the kind T; an item of another kind logs the visuals error and reaches no handler.
template <class T>
class VanityItemDataDispatcherDerivedType
    : public VanityItemDataDispatcher<std::shared_ptr<T>, IVanityItemDataHandlerDerivedType<T>> {
  using Base = VanityItemDataDispatcher<std::shared_ptr<T>, IVanityItemDataHandlerDerivedType<T>>;
  ENGYN_TYPE(VanityItemDataDispatcherDerivedType, (Base))

 protected:
  std::optional<std::shared_ptr<T>> ExtractData(const VanityListCellData& data) override {
    if (!data.Item) return std::nullopt;
    if (auto item = std::dynamic_pointer_cast<T>(data.Item)) return item;
    LogWrongKind(T::ClassName, data.Item->KindName());
    return std::nullopt;
  }
};

class CustomTileDataDispatcherDerivedType : public VanityItemDataDispatcherDerivedType<CustomTile> {
  ENGYN_TYPE(CustomTileDataDispatcherDerivedType, (VanityItemDataDispatcherDerivedType<CustomTile>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};

// Shown exactly in the visual states its template lists.
class VanityItemDataHandlerLockStateActive : public ActiveStateController<VanityItemVisualState>,
                                             public IVanityItemDataHandlerVisualState {
  ENGYN_TYPE(VanityItemDataHandlerLockStateActive, (ActiveStateController<VanityItemVisualState>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  void HandleData(VanityItemVisualState state) override { UpdateActiveState(state); }
};

// Shown exactly for the unlock types its template lists (by number).
class VanityItemDataHandlerUnlockTypeActive : public ActiveStateController<VanityItem::UnlockTypes>,
                                              public IVanityItemDataHandlerUnlockType {
  ENGYN_TYPE(VanityItemDataHandlerUnlockTypeActive, (ActiveStateController<VanityItem::UnlockTypes>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  void HandleData(VanityItem::UnlockTypes type) override { UpdateActiveState(type); }
};

// Draws a tile in its cell: the sample letter in the tile's filled-letter colour, its filled
// picture over the default background, which stays when the picture does not load. A rebinding
// to the same tile loads nothing again.
class CustomTileDataHandlerDerivedType : public Engyn::Behaviour,
                                         public IVanityItemDataHandlerDerivedType<CustomTile> {
  ENGYN_TYPE(CustomTileDataHandlerDerivedType, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_tileBackground", _tileBackground);
    v("_tileDefaultBackground", _tileDefaultBackground);
    v("_tileLetter", _tileLetter);
  }

  void HandleData(const std::shared_ptr<CustomTile>& tile) override;
  void SetTileText(const CustomTile& tile);
  void SetTileBackground(const std::shared_ptr<CustomTile>& tile);
  void LoadIcon(const std::string& tileBackgroundName);

  const std::shared_ptr<CustomTile>& Shown() const { return _customTile; }
  // How many pictures were asked for.
  int Loads() const { return _loads; }

 private:
  Engyn::Ref<Engyn::Image> _tileBackground;
  Engyn::Ref<Engyn::Image> _tileDefaultBackground;
  Engyn::Ref<Engyn::TextLabel> _tileLetter;
  std::shared_ptr<CustomTile> _customTile;
  int _loads = 0;
};
