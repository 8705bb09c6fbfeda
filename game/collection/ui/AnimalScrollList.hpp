/*
 * Declares the list of a region's animals, its parameters and its row holder. The parameters keep
 * the ordered animals, each holder ties a recycled scene item to its row controller, and the list
 * carries the animals from the first to the second. Data comes in through UpdateData before Start,
 * and row counts and clicks go out through the two stored callbacks.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/collection/ui/AnimalRowItemController.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

class AnimalDataModel;
class AnimalManager;
class PlayerModel;
class RegionDataModel;

// The animal list's parameters: the row template and the animals in the order shown.
struct AnimalListParams : Engyn::ListParams {
  // Replaces AllData as a whole; player may be null.
  void Init(const std::vector<std::shared_ptr<AnimalDataModel>>& animals, const PlayerModel* player);
  // None when there is no list or the position is past its end.
  std::shared_ptr<AnimalDataModel> GetDataAtRowIndex(int index) const;
  // Records the state only; the scroll view itself is switched by AnimalScrollList.
  void SetDragActive(bool active) { DragActive = active; }
  std::vector<std::shared_ptr<AnimalDataModel>> AllData;
  bool DragActive = true;
};

// One shown row: its controller, found on the item's root.
class AnimalItemViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateView(const std::shared_ptr<AnimalDataModel>& firstAnimal,
                  const std::shared_ptr<AnimalDataModel>& secondAnimal, const Engyn::Color& regionColor,
                  int maxVisibleItemWhenStart, const std::vector<std::string>& newAnimals);
  void InitEvent(const std::function<void(const std::string&)>& onClick);
  const Engyn::Ref<AnimalRowItemController>& View() const { return _view; }

 private:
  // Empty until CollectViews finds the controller; calls made before that are ignored.
  Engyn::Ref<AnimalRowItemController> _view;
};

// The animals of one region as a recycling list of rows of two tiles.
class AnimalScrollList : public Engyn::ListAdapter<AnimalListParams, AnimalItemViewsHolder> {
  ENGYN_TYPE(AnimalScrollList, (Engyn::ListAdapter<AnimalListParams, AnimalItemViewsHolder>))
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<AnimalScrollList>& d);

  void UpdateData(const std::shared_ptr<RegionDataModel>& regionData,
                  std::function<void(const std::string&)> onClickAnimal,
                  std::function<void(int, int)> onItemRefresh, std::vector<std::string> newAnimals);
  void ViewAnimal(const std::string& animalId);
  void PlayAppear();
  void SetAnimalScrollListActive(bool active);
  void UpdateView();
  void OnItemsRefreshed(int prevCount, int newCount);

  const AnimalListParams& Params() const { return _Params; }
  const std::vector<std::string>& NewAnimals() const { return _newAnimals; }
  int MaxVisibleItemWhenStart() const { return _maxVisibleItemWhenStart; }

 protected:
  void Awake() override;
  void Start() override;
  std::unique_ptr<AnimalItemViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(AnimalItemViewsHolder& holder) override;

 private:
  // Turned on by Start and not turned off again, so UpdateView cannot refresh a list that was not
  // started.
  bool _canRefresh = false;
  std::shared_ptr<AnimalManager> _animalManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RegionDataModel> _regionDataModel;
  std::function<void(const std::string&)> _onClickAnimalItem;
  std::function<void(int, int)> _onItemsRefreshed;
  // How many row objects the content held when Start counted them; rows filled before that count
  // are given 0.
  int _maxVisibleItemWhenStart = 0;
  // A copy taken for this opening: the popup marks the animals as viewed right after handing them
  // over, and the alerts still show.
  std::vector<std::string> _newAnimals;
};
