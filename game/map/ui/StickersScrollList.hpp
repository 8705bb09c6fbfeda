#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/map/ui/StickerController.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

class PlayerModel;
class StickerModel;
class StickersModelCollection;

// The sticker list's parameters: the item template, the stickers and the first one still locked.
struct StickerListParams : Engyn::ListParams {
  void Init(const StickersModelCollection& stickers, const PlayerModel& playerModel);

  std::vector<std::shared_ptr<const StickerModel>> Data;
  int32_t FirstLockedIndex = 0;
};

// One shown sticker item: its controller, found on the item's root.
class StickerItemViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateView(const std::shared_ptr<const StickerModel>& data, int32_t index,
                  const std::shared_ptr<PlayerModel>& playerModel);
  const Engyn::Ref<StickerController>& View() const { return _view; }

 private:
  Engyn::Ref<StickerController> _view;
};

// The sticker collection as a recycling list, scrolled at start to the first sticker still locked
// (the last one when all are unlocked). Its parameters are filled before it starts.
class StickersScrollList : public Engyn::ListAdapter<StickerListParams, StickerItemViewsHolder> {
  ENGYN_TYPE(StickersScrollList, (Engyn::ListAdapter<StickerListParams, StickerItemViewsHolder>))
 public:
  // The services it is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StickersScrollList>& d);
  template <class M>
  static void Methods(M& m) {
    m("UpdateView", &StickersScrollList::UpdateView);
  }

  // Refreshes the shown items once the list has started.
  void UpdateView();
  // The item the list scrolled to at start.
  int ScrolledTo() const { return _scrolledTo; }

 protected:
  void Start() override;
  std::unique_ptr<StickerItemViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(StickerItemViewsHolder& holder) override;

 private:
  bool _canRefresh = false;
  int _scrolledTo = -1;
  std::shared_ptr<PlayerModel> _playerModel;
};
