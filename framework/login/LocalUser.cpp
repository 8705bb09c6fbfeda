#include "framework/login/LocalUser.hpp"

#include "framework/base/Format.hpp"
#include "framework/network/Redaction.hpp"

namespace Lanternfold::Login {

using Attributes::AttrDic;
using Attributes::AttrPtr;

LocalUser::LocalUser() = default;

LocalUser::LocalUser(uint64_t userId, Utils::DateTime registrationTime, const AttrPtr<AttrDic>& dataDic,
                     std::optional<std::vector<UserMapping>> links)
    : User(userId, std::move(links), nullptr), RegistrationTime(registrationTime) {
  AttrPtr<AttrDic> data = dataDic ? dataDic : Attributes::MakeAttr<AttrDic>();
  SessionId = data->GetValue(kAttrKeySessionId)->ToString();
  IsNewUser = data->GetValue(kAttrKeyIsNewUser)->ToBool();
  SetGDPRDataDic(data);
}

void LocalUser::SetGDPRDataDic(const AttrPtr<AttrDic>& dataDic) {
  AttrPtr<AttrDic> data = dataDic ? dataDic : Attributes::MakeAttr<AttrDic>();
  IsAnonymous = data->GetValue(kAttrKeyIsAnonymous)->ToBool();
  IsFacebookEnabled = !IsAnonymous;
  if (data->ContainsKey(kAttrKeyEnableFacebook))
    IsFacebookEnabled = data->GetValue(kAttrKeyEnableFacebook)->ToBool();
  IsVideoAdsAnonymous = IsAnonymous;
  if (data->ContainsKey(kAttrKeyVideoAdsGDPRConsent))
    IsVideoAdsAnonymous = data->GetValue(kAttrKeyVideoAdsGDPRConsent)->ToBool();
  AttributionAnonymizeData = IsAnonymous ? AttributionAnonymizeBeforeInstall : AttributionAnonymizeNever;
  if (data->ContainsKey(kAttrKeyAttributionAnonymizeData))
    AttributionAnonymizeData = data->GetValue(kAttrKeyAttributionAnonymizeData)->ToString();
}

std::string LocalUser::ToString() const {
  const std::string session = SessionId.empty() ? std::string() : std::string(Network::Redaction::Mask);
  // The invariant culture's general form: month/day/year and the 24-hour time.
  const Utils::DateTime& t = RegistrationTime;
  const std::string time = Utils::Format("{0:00}/{1:00}/{2:0000} {3:00}:{4:00}:{5:00}", t.Month(), t.Day(),
                                         t.Year(), t.Hour(), t.Minute(), t.Second());
  return Utils::Format("{0} // [LocalUser: SessionId={1} RegistrationTime={2}]", User::ToString(), session,
                       time);
}

}  // namespace Lanternfold::Login
