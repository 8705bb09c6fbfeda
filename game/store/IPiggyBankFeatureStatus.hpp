#pragma once

// Whether the piggy bank runs. A missing one counts as off.
class IPiggyBankFeatureStatus {
 public:
  virtual ~IPiggyBankFeatureStatus() = default;
  // Switched on, the app's version at least the minimum and the player's level high enough, in that order.
  virtual bool Active() const = 0;
  virtual bool PlayerIsEnoughLevel() const = 0;
  // The bank's product is on sale.
  virtual bool IsPurchaseValid() const = 0;
};
