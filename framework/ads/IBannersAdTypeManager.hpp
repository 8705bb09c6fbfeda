/*
 * Adds a position, hiding and destroying to a kind loaded on request; a hidden banner can be shown
 * again, a destroyed one must be reloaded.
 */
#pragma once
#include <string>

#include "framework/ads/IExplicitLoadAdTypeManager.hpp"

namespace Lanternfold::Ads {

class IBannersAdTypeManager : public virtual IExplicitLoadAdTypeManager {
 public:
  virtual BannerPosition Position() const = 0;
  virtual void SetPosition(BannerPosition position) = 0;
  virtual void Hide(const std::string& placement) = 0;
  virtual void Destroy(const std::string& placement) = 0;
};

}  // namespace Lanternfold::Ads
