/*
 * Declares a row behaviour that fans data, clicks and the appear animation out to a list of tiles,
 * with dependency set-up that runs once whether Start or the first UpdateView comes first.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/collection/ui/AnimalListItemController.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AnimalDataModel;

// A row of the animal list: two tiles, left and right.
class AnimalRowItemController : public Engyn::Behaviour {
  ENGYN_TYPE(AnimalRowItemController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_items", _items);
  }

  void UpdateView(const std::array<std::shared_ptr<AnimalDataModel>, 2>& data,
                  const Engyn::Color& regionColor, int itemIndex, int maxVisibleItemWhenStart,
                  const std::vector<std::string>& newAnimals);
  void InitEvent(const std::function<void(const std::string&)>& onClick);
  void PlayAppear(int index);
  void InitDependencies();

  // The row number from the latest UpdateView, not a tile number; AnimalScrollList::PlayAppear
  // reads it to order the rows, since a recycled row changes its number.
  int ItemIndex = 0;
  const std::vector<Engyn::Ref<AnimalListItemController>>& Items() const { return _items; }

 protected:
  void Start() override { InitDependencies(); }

 private:
  // Entries may be empty references, so each is tested before use.
  std::vector<Engyn::Ref<AnimalListItemController>> _items;
  bool _initialized = false;
};
