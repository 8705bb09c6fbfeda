/*
 * Stands in for the support desk by doing nothing: the opening calls have empty bodies, IsEnabled
 * is false and the pending count is 0. Only the customer data is kept.
 */
#pragma once
#include "framework/support/IHelpshift.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Support {

// Where there is no support desk: nothing opens; one customer, user "0", shared by all.
class EmptyHelpshift : public Engyn::Object, public IHelpshift {
 public:
  const HelpshiftCustomer& UserData() const override { return Shared(); }
  void SetUserData(HelpshiftCustomer customer) override { Shared() = std::move(customer); }
  bool IsEnabled() const override { return false; }
  void Enable() override {}
  using IHelpshift::ShowFAQ;
  void ShowFAQ(const std::string&) override {}
  void ShowConversation() override {}
  void OpenFromPush(const Attributes::AttrPtr<Attributes::AttrDic>&) override {}
  int32_t PendingNotificationsCount() override { return 0; }
  void AddFlows(const Attributes::AttrPtr<Attributes::AttrList>&) override {}

 private:
  static HelpshiftCustomer& Shared() {
    // Created on the first call. SetUserData assigns to this one object, so references handed out
    // earlier by UserData show the new customer too.
    static HelpshiftCustomer customer("0", {});
    return customer;
  }
};

}  // namespace Lanternfold::Support
