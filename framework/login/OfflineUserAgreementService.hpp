#pragma once
#include <functional>
#include <utility>

#include "framework/login/IUserAgreementService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// The agreement without a back end: an acceptance is only recorded here (the player's save keeps
// the version) and reported as a success at once.
class OfflineUserAgreementService : public Engyn::Object, public IUserAgreementService {
 public:
  void LoadUserData(const Attributes::AttrPtr<Attributes::Attr>& /*data*/) override {}
  void AcceptUserAgreement(int age, std::function<void(bool)> callback) override {
    AcceptedAge = age;
    ++Acceptances;
    if (callback) callback(true);
  }

  int AcceptedAge = 0;
  int Acceptances = 0;
};

}  // namespace Lanternfold::Login
