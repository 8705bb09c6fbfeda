#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/game-loading/ICustomerSupportService.hpp"
#include "framework/support/HelpshiftCustomer.hpp"

namespace Lanternfold::Support {

// The support desk: its help pages (as the customer-support service shows them, so one binding
// serves both), conversations, and who the player is.
class IHelpshift : public GameLoading::ICustomerSupportService {
 public:
  using GameLoading::ICustomerSupportService::ShowFAQ;

  virtual const HelpshiftCustomer& UserData() const = 0;
  virtual void SetUserData(HelpshiftCustomer customer) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Enable() = 0;
  // Every page for an empty section id, else that section only.
  virtual void ShowFAQ(const std::string& sectionId) = 0;
  void ShowFAQ() override { ShowFAQ(std::string()); }
  virtual void ShowConversation() = 0;
  virtual void OpenFromPush(const Attributes::AttrPtr<Attributes::AttrDic>& data) = 0;
  // The count of the previous refresh; each read asks for a new one.
  virtual int32_t PendingNotificationsCount() = 0;
  virtual void AddFlows(const Attributes::AttrPtr<Attributes::AttrList>& flows) = 0;
};

}  // namespace Lanternfold::Support
