/*
 * Turns the animals of one region into list rows of two and feeds them to recycled row views.
 * UpdateData only stores the region, the callbacks and the unseen ids; Start then loads and orders
 * the animals, resets the list and reports the row counts, so UpdateData has to come first. The
 * list base asks for rows through CreateViewsHolder and fills them through UpdateViewsHolder,
 * which reads the animals kept in _Params. PlayAppear relies on the number of rows that Start
 * counted.
 */
#include "game/collection/ui/AnimalScrollList.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/CollectionListRules.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AnimalListParams::Init(const std::vector<std::shared_ptr<AnimalDataModel>>& animals,
                            const PlayerModel* player) {
  const PlayerCollectionSection* rescue = player ? PlayerCollectionSection::Find(*player) : nullptr;
  AllData = CollectionListRules::OrderAnimals(animals, rescue ? rescue->SavingAnimal().get() : nullptr);
}

std::shared_ptr<AnimalDataModel> AnimalListParams::GetDataAtRowIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(AllData.size())) return nullptr;
  return AllData[static_cast<size_t>(index)];
}

void AnimalItemViewsHolder::CollectViews() {
  if (root) _view = root->GetComponent<AnimalRowItemController>();
}

void AnimalItemViewsHolder::UpdateView(const std::shared_ptr<AnimalDataModel>& firstAnimal,
                                       const std::shared_ptr<AnimalDataModel>& secondAnimal,
                                       const Engyn::Color& regionColor, int maxVisibleItemWhenStart,
                                       const std::vector<std::string>& newAnimals) {
  if (_view)
    _view->UpdateView({firstAnimal, secondAnimal}, regionColor, ItemIndex, maxVisibleItemWhenStart,
                      newAnimals);
}

void AnimalItemViewsHolder::InitEvent(const std::function<void(const std::string&)>& onClick) {
  if (_view) _view->InitEvent(onClick);
}

void AnimalScrollList::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AnimalScrollList>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&AnimalScrollList::_animalManager, OptionalDependency());
  d.Field(&AnimalScrollList::_playerModel, OptionalDependency());
}

void AnimalScrollList::Awake() {
  ListAdapter::Awake();
  Lanternfold::Dependency::Services::Inject(*this);
}

void AnimalScrollList::UpdateData(const std::shared_ptr<RegionDataModel>& regionData,
                                  std::function<void(const std::string&)> onClickAnimal,
                                  std::function<void(int, int)> onItemRefresh,
                                  std::vector<std::string> newAnimals) {
  // Stored even when null: that clears an earlier region, and Start then stops before touching the
  // rows, while the older callbacks stay in place.
  _regionDataModel = regionData;
  if (!regionData) return;
  _onClickAnimalItem = std::move(onClickAnimal);
  _onItemsRefreshed = std::move(onItemRefresh);
  _newAnimals = std::move(newAnimals);
}

void AnimalScrollList::Start() {
  ListAdapter::Start();
  _canRefresh = true;
  if (!_regionDataModel) return;
  // Both dependencies are optional, so they are asked for again just before use; without a manager
  // the list is built from no animals.
  Lanternfold::Dependency::Services::Inject(*this);
  std::vector<std::shared_ptr<AnimalDataModel>> animals;
  if (_animalManager) animals = _animalManager->GetAllAnimalsInRegion(_regionDataModel->RegionId);
  _Params.Init(animals, _playerModel.get());
  const int rows = CollectionListRules::RowCount(static_cast<int32_t>(_Params.AllData.size()));
  // Read before ResetItems changes it; the popup takes 0 to mean the first fill.
  const int before = ItemsCount();
  ResetItems(rows);
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  // Counted after ResetItems has made its rows: six children with the template among them give 5.
  _maxVisibleItemWhenStart = 0;
  // The template stays among the content's children: only its copies count.
  if (Content())
    for (int i = 0; i < Content()->ChildCount(); ++i)
      if (&Content()->GetChild(i).GetSceneObject() != _Params.itemPrefab.Get()) ++_maxVisibleItemWhenStart;
  // Comes last, because the popup answers by starting the appear sequence, which needs the count
  // above.
  OnItemsRefreshed(before, rows);
}

std::unique_ptr<AnimalItemViewsHolder> AnimalScrollList::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<AnimalItemViewsHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // Start switches the template off, so a row copied from it is switched on explicitly.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  holder->CollectViews();
  // Bound when the row is made, not when it is refilled, so _onClickAnimalItem must be set by
  // then.
  holder->InitEvent(_onClickAnimalItem);
  return holder;
}

void AnimalScrollList::UpdateViewsHolder(AnimalItemViewsHolder& holder) {
  const int row = holder.ItemIndex;
  // Row 2 reads positions 4 and 5; with five animals position 5 is past the end and gives null.
  holder.UpdateView(_Params.GetDataAtRowIndex(2 * row), _Params.GetDataAtRowIndex(2 * row + 1),
                    _regionDataModel ? _regionDataModel->GetBackgroundColor() : Engyn::Color::white(),
                    _maxVisibleItemWhenStart, _newAnimals);
}

void AnimalScrollList::OnItemsRefreshed(int prevCount, int newCount) {
  if (_onItemsRefreshed) _onItemsRefreshed(prevCount, newCount);
}

void AnimalScrollList::ViewAnimal(const std::string& animalId) {
  _newAnimals.erase(std::remove(_newAnimals.begin(), _newAnimals.end(), animalId), _newAnimals.end());
}

void AnimalScrollList::PlayAppear() {
  if (_maxVisibleItemWhenStart < 1 || !Content()) return;
  std::vector<Engyn::Ref<AnimalRowItemController>> rows;
  for (int i = 0; i < Content()->ChildCount() && static_cast<int>(rows.size()) < _maxVisibleItemWhenStart;
       ++i) {
    Engyn::SceneObject& child = Content()->GetChild(i).GetSceneObject();
    if (&child == _Params.itemPrefab.Get()) continue;
    if (auto row = child.GetComponent<AnimalRowItemController>()) rows.push_back(row);
  }
  // Child order need not be row order in a recycled list, so the indices count from the lowest
  // row: rows 4, 3 and 5 play as 1, 0 and 2.
  int first = 100;
  for (const auto& row : rows) first = std::min(first, row->ItemIndex);
  for (const auto& row : rows) row->PlayAppear(row->ItemIndex - first);
}

void AnimalScrollList::SetAnimalScrollListActive(bool active) {
  _Params.SetDragActive(active);
  if (auto scroll = GetSceneObject().GetComponent<Engyn::ScrollView>()) scroll->SetVertical(active);
}

void AnimalScrollList::UpdateView() {
  // A request made before Start is dropped, not kept for later.
  if (_canRefresh) Refresh();
}
