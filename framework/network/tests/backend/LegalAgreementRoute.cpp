/*
 * Answers the player's legal agreement request and keeps the age each player last accepted with.
 * The constructor registers Answer with the back end under Path, and that handler captures this,
 * so the object must outlive the back end's serving. Answer writes the map that LoginDataFields
 * and AcceptedAge read, so an acceptance turns the login's "display" to false. One mutex guards
 * the flags and the map.
 */
#include "framework/network/tests/backend/LegalAgreementRoute.hpp"

#include <charconv>

namespace Lanternfold::Network::Testing {

LegalAgreementRoute::LegalAgreementRoute(LocalBackend& backend) {
  backend.AddRoute(Path, [this](const BackendRequest& request) { return Answer(request); });
}

void LegalAgreementRoute::SetRequired(bool required, bool skippable) {
  std::lock_guard lock(_mutex);
  _required = required;
  _skippable = skippable;
}

void LegalAgreementRoute::SetRefusing(bool refusing) {
  std::lock_guard lock(_mutex);
  _refusing = refusing;
}

std::string LegalAgreementRoute::LoginDataFields(const std::string& userId) const {
  std::lock_guard lock(_mutex);
  const bool display = _required && !_accepted.contains(userId);
  return std::string(R"("legal_agreement":{"display":)") + (display ? "true" : "false") + R"(,"skippable":)" +
         (_skippable ? "true" : "false") + "}";
}

int LegalAgreementRoute::AcceptedAge(const std::string& userId) const {
  std::lock_guard lock(_mutex);
  auto it = _accepted.find(userId);
  return it == _accepted.end() ? -1 : it->second;
}

BackendReply LegalAgreementRoute::Answer(const BackendRequest& request) {
  std::lock_guard lock(_mutex);
  if (_refusing) return LocalBackend::JsonReply(403, R"({"error":{"code":403,"msg":"refused"}})");
  const auto age = request.form.find("age");
  const auto user = request.form.find("user_id");
  int value = -1;
  if (age != request.form.end()) {
    const std::string& text = age->second;
    // The whole text must be the number: "18" gives 18, while "18x" stops early and an empty text
    // fails, so both become -1 and are refused below, as is a negative age.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) value = -1;
  }
  if (value < 0 || user == request.form.end() || user->second != request.userId ||
      !request.form.contains("country"))
    return LocalBackend::JsonReply(
        400, R"({"error":{"code":400,"msg":"an age, the user id and a country are needed"}})");
  // Accepting again overwrites the earlier age.
  _accepted[request.userId] = value;
  return LocalBackend::JsonReply(200, PrivacyFlags);
}

}  // namespace Lanternfold::Network::Testing
