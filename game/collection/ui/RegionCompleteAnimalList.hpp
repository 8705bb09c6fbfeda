/*
 * Declares the carousel of a region's animals and the holder that links each adapter slot to its
 * item. Callers give the region to Init before the adapter starts, then report the end of the
 * intro and control dragging. The protected overrides are the adapter's hooks for creating and
 * binding holders.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/collection/ui/AnimalScrollList.hpp"
#include "game/collection/ui/RegionCompleteAnimalItem.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

class AnimalDataModel;
class AnimalManager;
class PlayerModel;
class RegionDataModel;

// One carousel item: its controller, found on the holder's root while unset.
class RegionCompleteItemViewHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  // Adds the holder's own ItemIndex to the call and does nothing while no item component has been
  // found.
  void UpdateView(const std::shared_ptr<AnimalDataModel>& animal, bool isIntroFinished, float centerPos);
  const Engyn::Ref<RegionCompleteAnimalItem>& View() const { return _view; }

 private:
  Engyn::Ref<RegionCompleteAnimalItem> _view;
};

// The completed region's animals as a horizontal carousel, starting on its middle animal.
class RegionCompleteAnimalList : public Engyn::ListAdapter<AnimalListParams, RegionCompleteItemViewHolder> {
  ENGYN_TYPE(RegionCompleteAnimalList, (Engyn::ListAdapter<AnimalListParams, RegionCompleteItemViewHolder>))
 public:
  // The gap between neighbouring items, copied into the parameters in Awake.
  static constexpr float OFF_SET = 70.f;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RegionCompleteAnimalList>& d);

  void Init(const std::shared_ptr<RegionDataModel>& region);
  void InitDependencies();
  void SetDragActive(bool active);
  // The item of the visible holder at that visible index; none past them.
  Engyn::Ref<RegionCompleteAnimalItem> GetItem(int index) const;
  void OnIntroFinished();

  // Turns true at the end of Start, and stays false if no region was given.
  bool IsScrollInited() const { return _isScrollInited; }
  bool IntroAnimFinished() const { return _isIntroAnimFinished; }
  const std::vector<std::shared_ptr<AnimalDataModel>>& Animals() const { return _animalsData; }
  float DefaultWidth() const { return _defaultWidth; }

 protected:
  void Awake() override;
  void Start() override;
  std::unique_ptr<RegionCompleteItemViewHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(RegionCompleteItemViewHolder& holder) override;

 private:
  // Optional; without it the carousel has no animals to load.
  std::shared_ptr<AnimalManager> _animalManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RegionDataModel> _regionDataModel;
  bool _initialized = false;
  // The content's width as measured in Awake; half of it is the centre passed to the items.
  float _defaultWidth = 0.f;
  std::vector<std::shared_ptr<AnimalDataModel>> _animalsData;
  bool _isScrollInited = false;
  bool _isIntroAnimFinished = false;
};
