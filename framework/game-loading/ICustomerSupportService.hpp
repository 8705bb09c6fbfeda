#pragma once

namespace Lanternfold::GameLoading {

class ICustomerSupportService {
 public:
  virtual ~ICustomerSupportService() = default;
  // Opens the customer-support help pages.
  virtual void ShowFAQ() = 0;
};

}  // namespace Lanternfold::GameLoading
