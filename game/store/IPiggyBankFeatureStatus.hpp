#pragma once

// Whether the piggy bank runs. Until it is installed nobody binds one, and a missing one counts
// as off.
class IPiggyBankFeatureStatus {
 public:
  virtual ~IPiggyBankFeatureStatus() = default;
  virtual bool Active() const = 0;
};
