#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/progression/ui/VanityListCellData.hpp"
#include "platform/engyn/controls/GridAdapter.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class VanityListCellController;
class VanityManager;

// The cosmetics grid's parameters: the cell template, the grid's sizes and the cells shown, in
// display order.
struct VanityListParams : Engyn::GridParams {
  std::vector<VanityListCellData> Data;
};

// One recycled cell view: the cell controller on the cell's root.
class VanityListViewHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateData(const VanityListCellData& data);
  const Engyn::Ref<VanityListCellController>& Cell() const { return _cellController; }

 private:
  Engyn::Ref<VanityListCellController> _cellController;
};

// The cosmetics screen's recycling grid. Rebuilt whole by every Init; each rebuild starts at the
// top.
class VanityListController : public Engyn::GridAdapter<VanityListParams, VanityListViewHolder> {
  ENGYN_TYPE(VanityListController, (Engyn::GridAdapter<VanityListParams, VanityListViewHolder>))
 public:
  using Items = std::vector<std::shared_ptr<VanityItem>>;

  // Fills the grid now, or once it has started.
  void Init(const Items& items, const std::shared_ptr<VanityManager>& manager);
  // The items offered now or unlocked for the player, in the given order.
  static std::vector<VanityListCellData> CreateCellsData(const Items& items, const VanityManager& manager);
  void SetItems(const std::vector<VanityListCellData>& cellData);

  const std::vector<VanityListCellData>& Cells() const { return _Params.Data; }
  bool Initialized() const { return _listInitialized; }

 protected:
  void Start() override;
  void UpdateViewsHolder(VanityListViewHolder& holder) override;

 private:
  std::function<void()> _initAction;
  bool _listInitialized = false;
};

// On a cell's root: hands each binding to the cell's parts on the same object, the creators
// first, then the modifiers, each in component order.
class VanityListCellController : public Engyn::Behaviour {
  ENGYN_TYPE(VanityListCellController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void UpdateData(const VanityListCellData& data);
  void CreateVisuals(const VanityListCellData& data);
  void ModifyVisuals(const VanityListCellData& data);
  const VanityListCellData& Data() const { return _data; }

 private:
  void Init();

  VanityListCellData _data;
  bool _initialized = false;
  std::vector<Engyn::Ref<IVanityCellVisualsCreator>> _visualsCreators;
  std::vector<Engyn::Ref<IVanityCellVisualsModifier>> _visualsModifiers;
};
