/*
 * Fills a recycling list with stickers and passes the player's progress to each item it binds.
 * StickerListParams::Init must run before Start, because Start takes its item count and scroll
 * target from those parameters. Holders are then created from the template and bound by index, and
 * an item's reload event leads back to UpdateView, which refreshes the list.
 */
#include "game/map/ui/StickersScrollList.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/StickersModelCollection.hpp"

void StickerListParams::Init(const StickersModelCollection& stickers, const PlayerModel& playerModel) {
  Data = stickers.Stickers();
  FirstLockedIndex = playerModel.Stickers.NextStickerToUnlock();
}

void StickerItemViewsHolder::CollectViews() {
  if (root) _view = root->GetComponent<StickerController>();
}

void StickerItemViewsHolder::UpdateView(const std::shared_ptr<const StickerModel>& data, int32_t index,
                                        const std::shared_ptr<PlayerModel>& playerModel) {
  if (_view) _view->UpdateView(data, index, playerModel);
}

void StickersScrollList::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<StickersScrollList>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&StickersScrollList::_playerModel, OptionalDependency());
}

void StickersScrollList::Start() {
  ListAdapter::Start();
  // Injected before ResetItems, since binding an item passes _playerModel on to its controller.
  Lanternfold::Dependency::Services::Inject(*this);
  const int count = static_cast<int>(_Params.Data.size());
  ResetItems(count);
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  // With no items the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. With 12 stickers, an index of 12 becomes 11 and -1 becomes 0.
  if (count > 0) {
    _scrolledTo = std::clamp(_Params.FirstLockedIndex, 0, count - 1);
    ScrollTo(_scrolledTo, 0.5f, 0.5f);
  }
  _canRefresh = true;
}

std::unique_ptr<StickerItemViewsHolder> StickersScrollList::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<StickerItemViewsHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // The template itself stays hidden; its copies show.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  if (!holder->View()) holder->CollectViews();
  // An unlock through the item's popup refreshes the list, so the next sticker shows ready.
  if (holder->View()) {
    // Weak, because the listener is stored by an item of this very list; a strong reference could
    // keep the list alive through its own child.
    Engyn::WeakRef<StickersScrollList> self(Engyn::Ref<StickersScrollList>(this));
    holder->View()->OnReload().AddListener([self] {
      if (auto list = self.Lock()) list->UpdateView();
    });
  }
  return holder;
}

void StickersScrollList::UpdateViewsHolder(StickerItemViewsHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.UpdateView(_Params.Data[static_cast<size_t>(holder.ItemIndex)], holder.ItemIndex, _playerModel);
}

void StickersScrollList::UpdateView() {
  if (_canRefresh) Refresh();
}
