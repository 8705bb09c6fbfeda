/*
 * Fills a recycling list with region cards, sorted by the collection rules. Start injects the
 * services, sorts the configured regions into the parameters and sets the item count; the adapter
 * then asks for holders and fills them by index. Each holder forwards to the card controller found
 * on its root. Refreshes requested before Start has finished are ignored.
 */
#include "game/collection/ui/RegionScrollList.hpp"

#include "framework/dependency/Services.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionCollectionModel.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/CollectionListRules.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"

void RegionItemViewsHolder::CollectViews() {
  // An item without a root or controller leaves _view null, and the forwarding calls below then do
  // nothing.
  if (root) _view = root->GetComponent<RegionListItemController>();
}

void RegionItemViewsHolder::UpdateView(const RegionListItemDataModel& item, int itemIndex, bool isDragging,
                                       int rowCount, RegionScrollList* list) {
  if (_view) _view->UpdateView(item, itemIndex, isDragging, rowCount, list);
}

void RegionItemViewsHolder::OnOpenAnimalList() {
  if (_view) _view->OnOpenAnimalList();
}

void RegionScrollList::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionScrollList>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&RegionScrollList::_regionManager, OptionalDependency());
  d.Field(&RegionScrollList::_playerModel, OptionalDependency());
  d.Field(&RegionScrollList::_gameModel, OptionalDependency());
}

std::vector<RegionListItemDataModel> RegionScrollList::SortRegionList(
    const std::vector<std::shared_ptr<RegionDataModel>>& regions) const {
  // The rules take the manager by reference, so without one the list is empty; a missing player
  // only means a null rescue state is passed.
  if (!_regionManager) return {};
  return CollectionListRules::SortRegionList(
      regions, *_regionManager,
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr);
}

void RegionScrollList::Start() {
  ListAdapter::Start();
  Lanternfold::Dependency::Services::Inject(*this);
  std::vector<std::shared_ptr<RegionDataModel>> regions;
  // The configuration's table, in its order.
  if (_gameModel && _gameModel->RegionCollection())
    regions = _gameModel->RegionCollection()->RegionDataModels().Values();
  // The data has to be in place before ResetItems, because UpdateViewsHolder reads it by index as
  // the slots are filled.
  _Params.Init(SortRegionList(regions));
  ResetItems(static_cast<int>(_Params.Data.size()));
  // The template is not a card of its own, so it is hidden once the items have been set up.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  _canRefresh = true;
}

std::unique_ptr<RegionItemViewsHolder> RegionScrollList::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<RegionItemViewsHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // The template itself stays hidden; its copies show.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  // Must follow Init, which sets the root that the controller is looked up on.
  holder->CollectViews();
  return holder;
}

void RegionScrollList::UpdateViewsHolder(RegionItemViewsHolder& holder) {
  // Guards the index before the cast to size_t, where a negative value would turn into a huge one.
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.UpdateView(_Params.Data[static_cast<size_t>(holder.ItemIndex)], holder.ItemIndex, false,
                    Content() ? Content()->ChildCount() : 0, this);
}

void RegionScrollList::UpdateView() {
  // _canRefresh turns true at the end of Start, so an earlier call can't refresh a list that has
  // no data yet.
  if (_canRefresh) Refresh();
}

void RegionScrollList::OnOpenAnimalList() {
  // Bound yields base-class holders, so the cast picks out the region ones. Rows without a bound
  // holder are not reached.
  for (Engyn::ItemViewsHolder* holder : Bound())
    if (auto* region = dynamic_cast<RegionItemViewsHolder*>(holder)) region->OnOpenAnimalList();
}
