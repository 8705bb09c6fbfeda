#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/network/User.hpp"
#include "framework/utils/DateTime.hpp"

namespace Lanternfold::Login {

// This device's player as the last login answer described it.
class LocalUser : public User {
 public:
  static constexpr const char* kAttrKeySessionId = "session_id";
  static constexpr const char* kAttrKeyIsNewUser = "is_ngu";
  static constexpr const char* kAttrKeyIsAnonymous = "is_anonymous";
  static constexpr const char* kAttrKeyEnableFacebook = "enable_facebook";
  static constexpr const char* kAttrKeyVideoAdsGDPRConsent = "videoads_gdpr_consent";
  static constexpr const char* kAttrKeyAttributionAnonymizeData = "attribution_anonymize_data";
  static constexpr const char* AttributionAnonymizeBeforeInstall = "before_install";
  static constexpr const char* AttributionAnonymizeNever = "never";

  LocalUser();
  // The session and privacy fields from the login data `dataDic`.
  LocalUser(uint64_t userId, Utils::DateTime registrationTime,
            const Attributes::AttrPtr<Attributes::AttrDic>& dataDic,
            std::optional<std::vector<UserMapping>> links);
  LocalUser(const LocalUser& other) = default;

  std::string SessionId;
  Utils::DateTime RegistrationTime;
  bool IsNewUser = false;
  bool IsAnonymous = false;
  bool IsFacebookEnabled = false;
  bool IsVideoAdsAnonymous = false;
  std::string AttributionAnonymizeData;

  // The privacy flags: each follows "is_anonymous" unless its own key is present.
  void SetGDPRDataDic(const Attributes::AttrPtr<Attributes::AttrDic>& dataDic);

  // The session id shows as masked: log lines must not carry it.
  std::string ToString() const override;
};

}  // namespace Lanternfold::Login
