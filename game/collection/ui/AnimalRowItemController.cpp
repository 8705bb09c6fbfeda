/*
 * Passes every call for a list row on to its tiles, skipping empty references, and sets up their
 * dependencies once before the first data reaches them.
 */
#include "game/collection/ui/AnimalRowItemController.hpp"

void AnimalRowItemController::InitDependencies() {
  if (_initialized) return;
  _initialized = true;
  for (const auto& item : _items)
    if (item) item->InitDependencies();
}

void AnimalRowItemController::UpdateView(const std::array<std::shared_ptr<AnimalDataModel>, 2>& data,
                                         const Engyn::Color& regionColor, int itemIndex,
                                         int maxVisibleItemWhenStart,
                                         const std::vector<std::string>& newAnimals) {
  ItemIndex = itemIndex;
  // The list may fill a row before Start has run, so the set-up is asked for here too; the flag
  // makes the later call do nothing.
  InitDependencies();
  // Stops at the shorter of the two lists. An animal may be null, as in the last row of an odd
  // count, and is passed on as it is.
  for (size_t i = 0; i < _items.size() && i < data.size(); ++i)
    if (_items[i])
      _items[i]->UpdateView(data[i], regionColor, itemIndex, maxVisibleItemWhenStart, newAnimals);
}

void AnimalRowItemController::InitEvent(const std::function<void(const std::string&)>& onClick) {
  for (const auto& item : _items)
    if (item) item->InitEvent(onClick);
}

void AnimalRowItemController::PlayAppear(int index) {
  for (const auto& item : _items)
    if (item) item->PlayAppear(index);
}
