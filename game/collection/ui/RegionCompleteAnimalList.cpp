/*
 * Fills a horizontal carousel with a region's animals and binds each holder the adapter asks for.
 * Init must supply the region before Start, which otherwise returns without loading anything.
 * Awake measures the content and sets the padding, Start loads the animals and scrolls to the
 * middle, and UpdateViewsHolder passes each item its animal, the intro flag and the centre.
 * OnIntroFinished updates the flag and the visible items together, so items bound later start in
 * the same state.
 */
#include "game/collection/ui/RegionCompleteAnimalList.hpp"

#include <cmath>

#include "framework/dependency/Services.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Looks the component up once; later calls keep the reference already found.
void RegionCompleteItemViewHolder::CollectViews() {
  if (!_view && root) _view = root->GetComponent<RegionCompleteAnimalItem>();
}

void RegionCompleteItemViewHolder::UpdateView(const std::shared_ptr<AnimalDataModel>& animal,
                                              bool isIntroFinished, float centerPos) {
  if (_view) _view->UpdateView(animal, isIntroFinished, centerPos, ItemIndex);
}

void RegionCompleteAnimalList::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionCompleteAnimalList>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&RegionCompleteAnimalList::_animalManager, OptionalDependency());
  d.Field(&RegionCompleteAnimalList::_playerModel, OptionalDependency());
}

void RegionCompleteAnimalList::InitDependencies() {
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void RegionCompleteAnimalList::Init(const std::shared_ptr<RegionDataModel>& region) {
  InitDependencies();
  _regionDataModel = region;
  // Lets OnIntroFinished take effect again for the new region.
  _isIntroAnimFinished = false;
}

void RegionCompleteAnimalList::Awake() {
  // Read before the adapter anchors the content to its items' length.
  auto scroll = GetSceneObject().GetComponent<Engyn::ScrollView>();
  if (Engyn::RectTransform* content = scroll ? scroll->Content().Get() : nullptr) {
    _defaultWidth = content->GetRect().width;
    // The first and last items can come to the centre.
    const int pad = (static_cast<int>(_defaultWidth) - static_cast<int>(_Params.defaultItemSize)) / 2;
    // With a content width of 1000 and items of 300 the pad is 350, so the first item spans 350 to
    // 650 and its middle is at 500. Both widths are cut to whole numbers before subtracting.
    _Params.paddingStart = static_cast<float>(pad);
    _Params.paddingEnd = static_cast<float>(pad);
  }
  _Params.spacing = OFF_SET;
  // Runs last so that the base sees the padding and spacing set above.
  ListAdapter::Awake();
}

void RegionCompleteAnimalList::Start() {
  ListAdapter::Start();
  if (!_regionDataModel) return;
  InitDependencies();
  _animalsData = _animalManager ? _animalManager->GetAllAnimalsInRegion(_regionDataModel->RegionId)
                                : std::vector<std::shared_ptr<AnimalDataModel>>();
  _Params.Init(_animalsData, _playerModel.get());
  // Takes the list back from the parameters, so the count and the holders' indices refer to the
  // same sequence that the parameters hold.
  _animalsData = _Params.AllData;
  const int count = static_cast<int>(_animalsData.size());
  // Items have to exist before the scroll below. Five animals start on index 2, and so do four,
  // the later of the middle pair.
  ResetItems(count);
  // The middle animal in the middle of the carousel.
  if (count > 0) ScrollTo(count / 2, 0.5f, 0.5f);
  // Dragging starts disabled. OnIntroFinished does not enable it; that takes a separate
  // SetDragActive(true).
  SetDragActive(false);
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  _isScrollInited = true;
}

void RegionCompleteAnimalList::SetDragActive(bool active) {
  // The parameters and the scroll view each hold this setting, so both are changed together.
  _Params.SetDragActive(active);
  if (auto scroll = GetSceneObject().GetComponent<Engyn::ScrollView>()) scroll->SetHorizontal(active);
}

// Counts among the visible holders, not the animals: index 0 is the first visible holder,
// whichever animal it shows.
Engyn::Ref<RegionCompleteAnimalItem> RegionCompleteAnimalList::GetItem(int index) const {
  const std::vector<RegionCompleteItemViewHolder*> holders = VisibleHolders();
  if (index < 0 || index >= static_cast<int>(holders.size()) || !holders[static_cast<size_t>(index)])
    return {};
  return holders[static_cast<size_t>(index)]->View();
}

void RegionCompleteAnimalList::OnIntroFinished() {
  // Repeated calls do nothing until Init lowers the flag.
  if (_isIntroAnimFinished) return;
  _isIntroAnimFinished = true;
  for (RegionCompleteItemViewHolder* holder : VisibleHolders())
    if (holder && holder->View()) holder->View()->BeginSnapping();
}

std::unique_ptr<RegionCompleteItemViewHolder> RegionCompleteAnimalList::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<RegionCompleteItemViewHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // Start deactivates the prefab, so a holder made from it afterwards has to be activated
  // explicitly.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  // Needs the root that Init sets up, since the item component is looked up there.
  holder->CollectViews();
  return holder;
}

void RegionCompleteAnimalList::UpdateViewsHolder(RegionCompleteItemViewHolder& holder) {
  const int index = holder.ItemIndex;
  const std::shared_ptr<AnimalDataModel> animal = index >= 0 && index < static_cast<int>(_animalsData.size())
                                                      ? _animalsData[static_cast<size_t>(index)]
                                                      : nullptr;
  // Half the starting width is the carousel's centre, 500 for a width of 1000. If Awake found no
  // content this is 0, which keeps the items' Update idle.
  holder.UpdateView(animal, _isIntroAnimFinished, _defaultWidth * 0.5f);
}
