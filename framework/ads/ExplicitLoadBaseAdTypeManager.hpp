/*
 * Declares the base for kinds that hold no ad until asked. It is both the manager the game calls
 * and the delegate its own loader reports to.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ads/BaseAdTypeManager.hpp"
#include "framework/ads/IAdLoadDelegate.hpp"
#include "framework/ads/IExplicitAdLoader.hpp"
#include "framework/ads/IExplicitLoadAdTypeManager.hpp"

namespace Lanternfold::Ads {

// Kinds loaded on request: IDLE at rest, LOADING while the loader works, AVAILABLE after it.
class ExplicitLoadBaseAdTypeManager : public BaseAdTypeManager,
                                      public virtual IExplicitLoadAdTypeManager,
                                      public IAdLoadDelegate {
 public:
  ExplicitLoadBaseAdTypeManager(std::string typeName, std::unique_ptr<IExplicitAdLoader> loader);

  void Load(const std::string& placement) override;
  ErrorEvent& LoadError() override { return _loadError; }
  void LoadFinished() override;
  void LoadFailed(const std::string& error) override;

 protected:
  // Init, a finished show and a failed show all end here, so each new Show needs its own Load
  // first.
  AdState DefaultState() override { return AdState::IDLE; }
  IExplicitAdLoader& Loader() { return *_loader; }
  const std::string& LoadPlacement() const { return _loadPlacement; }

 private:
  // Owned here, while the loader is given a plain pointer back to this object and must not outlive
  // it.
  std::unique_ptr<IExplicitAdLoader> _loader;
  std::string _loadPlacement;
  ErrorEvent _loadError;
};

}  // namespace Lanternfold::Ads
