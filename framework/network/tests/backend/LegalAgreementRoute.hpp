#pragma once
#include <map>
#include <mutex>
#include <string>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The back end's "legal/agreement": a POST with "age", "user_id" and "country" records the
// player's acceptance and answers the player's privacy flags; while refusing, it answers 403 and
// records nothing. The login data's "legal_agreement" comes from LoginDataFields: shown, as
// set, until the player has accepted.
class LegalAgreementRoute {
 public:
  static constexpr const char* Path = "legal/agreement";
  static constexpr const char* PrivacyFlags =
      R"({"is_anonymous":false,"enable_facebook":true,"videoads_gdpr_consent":true,)"
      R"("attribution_anonymize_data":"never"})";

  explicit LegalAgreementRoute(LocalBackend& backend);

  // Whether players who have not accepted are asked to, and whether they may skip it.
  void SetRequired(bool required, bool skippable = false);
  void SetRefusing(bool refusing);
  // The "legal_agreement" member of `userId`'s login data.
  std::string LoginDataFields(const std::string& userId) const;
  // The age `userId` accepted with; -1 when none.
  int AcceptedAge(const std::string& userId) const;

  BackendReply Answer(const BackendRequest& request);

 private:
  mutable std::mutex _mutex;
  bool _required = false;
  bool _skippable = false;
  bool _refusing = false;
  std::map<std::string, int> _accepted;
};

}  // namespace Lanternfold::Network::Testing
