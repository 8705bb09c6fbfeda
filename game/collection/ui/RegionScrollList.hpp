#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/collection/ui/RegionListItemController.hpp"
#include "game/collection/ui/RegionListItemDataModel.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

class GameModel;
class PlayerModel;
class RegionDataModel;
class RegionManager;
class RegionScrollList;

// The region list's parameters: the item template and the cards shown.
struct RegionListParams : Engyn::ListParams {
  void Init(std::vector<RegionListItemDataModel> list) { Data = std::move(list); }
  std::vector<RegionListItemDataModel> Data;
};

// One shown card: its controller, found on the item's root.
class RegionItemViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateView(const RegionListItemDataModel& item, int itemIndex, bool isDragging, int rowCount,
                  RegionScrollList* list);
  void OnOpenAnimalList();
  const Engyn::Ref<RegionListItemController>& View() const { return _view; }

 private:
  Engyn::Ref<RegionListItemController> _view;
};

// Every listed region as a recycling list of cards, in the order SortRegionList gives.
class RegionScrollList : public Engyn::ListAdapter<RegionListParams, RegionItemViewsHolder> {
  ENGYN_TYPE(RegionScrollList, (Engyn::ListAdapter<RegionListParams, RegionItemViewsHolder>))
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RegionScrollList>& d);
  template <class M>
  static void Methods(M& m) {
    m("UpdateView", &RegionScrollList::UpdateView);
  }

  std::vector<RegionListItemDataModel> SortRegionList(
      const std::vector<std::shared_ptr<RegionDataModel>>& regions) const;
  void UpdateView();
  // Opening a region from the list: the shown cards may play their appear again.
  void OnOpenAnimalList();
  const RegionListParams& Params() const { return _Params; }

 protected:
  void Start() override;
  std::unique_ptr<RegionItemViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(RegionItemViewsHolder& holder) override;

 private:
  bool _canRefresh = false;
  std::shared_ptr<RegionManager> _regionManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
};
