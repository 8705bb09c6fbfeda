/*
 * Maps one load onto the IDLE, LOADING and AVAILABLE states. Load hands the work to the loader,
 * which answers through LoadFinished or LoadFailed, possibly before Load has returned.
 */
#include "framework/ads/ExplicitLoadBaseAdTypeManager.hpp"

namespace Lanternfold::Ads {

ExplicitLoadBaseAdTypeManager::ExplicitLoadBaseAdTypeManager(std::string typeName,
                                                             std::unique_ptr<IExplicitAdLoader> loader)
    : BaseAdTypeManager(std::move(typeName), "ultra"), _loader(std::move(loader)) {
  _loader->SetDelegate(this);
}

void ExplicitLoadBaseAdTypeManager::Load(const std::string& placement) {
  AssertState(IsState(AdState::IDLE), [&] {
    TrackEvent("request", placement);
    // State and placement are set before the loader runs, as FakedAdLoadAdapter may answer at once
    // and LoadFinished would ignore a result outside LOADING.
    SetState(AdState::LOADING);
    _loadPlacement = placement;
    _loader->Load(placement);
  });
}

void ExplicitLoadBaseAdTypeManager::LoadFinished() {
  TrackEvent("request_result", _loadPlacement, {{"result", "ok"}, {"error_message", ""}});
  _loadPlacement.clear();
  AssertState(IsState(AdState::LOADING), [&] { SetState(AdState::AVAILABLE); });
}

void ExplicitLoadBaseAdTypeManager::LoadFailed(const std::string& error) {
  TrackEvent("request_result", _loadPlacement, {{"result", "error"}, {"error_message", error}});
  _loadPlacement.clear();
  AssertState(IsState(AdState::LOADING), [&] {
    // IDLE comes before the error, so a handler can call Load again straight away.
    SetState(AdState::IDLE);
    _loadError.Raise(error);
  });
}

}  // namespace Lanternfold::Ads
