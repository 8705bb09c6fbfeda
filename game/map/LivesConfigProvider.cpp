/*
 * Keeps the lives' settings usable both before and after the configuration is read. Construction
 * sets a default price and subscribes ReadConfig to the game-was-loaded event; when that runs, it
 * reads three globals, logs each unusable one and puts a fallback in its place. The destructor
 * unsubscribes.
 */
#include "game/map/LivesConfigProvider.hpp"

#include <algorithm>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/ResourcesCostParser.hpp"

LivesConfigProvider::LivesConfigProvider(std::shared_ptr<ConfigModel> configModel,
                                         std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents)
    : _configModel(std::move(configModel)), _appEvents(std::move(appEvents)), _refillCost(DefaultCost()) {
  if (_appEvents)
    _appEvents->GameWasLoaded().Add(kGameWasLoadedPriority,
                                    Engyn::Action<>::Bind(this, &LivesConfigProvider::ReadConfig));
}

LivesConfigProvider::~LivesConfigProvider() {
  // The listener is bound to this object's address, so it must not stay on the event after
  // destruction. An equal action is bound again to name the one to remove.
  if (_appEvents)
    _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Bind(this, &LivesConfigProvider::ReadConfig));
}

std::shared_ptr<ResourcesCost> LivesConfigProvider::DefaultCost() {
  return std::make_shared<ResourcesCost>(ResourcePool{{kDefaultRefillCostType, kDefaultRefillCostAmount}});
}

void LivesConfigProvider::ReadConfig() {
  // Without a model the starting values stay: 1 life, 1 second and the default price.
  if (!_configModel) return;
  int64_t maxLives = _configModel->GetGlobal(kMaxLivesKey)->AsValue()->ToLong();
  int64_t secondsToRefill = _configModel->GetGlobal(kRefillTimeKey)->AsValue()->ToLong();
  std::shared_ptr<ResourcesCost> cost = std::dynamic_pointer_cast<ResourcesCost>(
      ResourcesCostParser().Parse(_configModel->GetGlobal(kRefillCostKey)));
  // A failed cast and an empty pool are treated alike, as no price.
  const bool noCost = !cost || cost->CostPool.IsEmpty();
  if (maxLives <= 0) Lanternfold::Base::Log::e(MaxLivesErrorText);
  if (secondsToRefill <= 0) Lanternfold::Base::Log::e(RefillTimeErrorText);
  if (noCost) Lanternfold::Base::Log::e(RefillCostErrorText);
  // Raises 0 or -3 to 1 and leaves 5 as it is.
  _maxLives = std::max<int64_t>(1, maxLives);
  _secondsToRefill = std::max<int64_t>(1, secondsToRefill);
  _refillCost = noCost ? DefaultCost() : std::move(cost);
}
