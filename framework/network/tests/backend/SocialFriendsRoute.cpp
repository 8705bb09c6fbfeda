/*
 * Serves social data by login provider and external id from a fixture held in memory. The
 * constructor parses the fixture, passes each player through SetSocialData, and only then adds the
 * route, so a bad fixture throws before any request can arrive. Later SetSocialData calls and the
 * answers share _data under _mutex. The handler captures this, so the object must outlive its use
 * by the back end.
 */
#include "framework/network/tests/backend/SocialFriendsRoute.hpp"

#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

namespace {

// Turns a parse failure, a null root and a root of another type into the same
// std::invalid_argument, so callers have one error to expect and a returned root is always a
// dictionary.
Attributes::AttrPtr<Attributes::Attr> ParseObject(const std::string& json) {
  Attributes::AttrPtr<Attributes::Attr> root;
  try {
    root = Attributes::JsonAttrParser().ParseString(json);
  } catch (const std::exception&) {
    root = nullptr;
  }
  if (!root || !root->IsDic()) throw std::invalid_argument("social data must be a JSON object");
  return root;
}

std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> ids;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    if (end > start) ids.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

}  // namespace

SocialFriendsRoute::SocialFriendsRoute(LocalBackend& backend, const std::string& fixture) {
  const auto root = ParseObject(fixture)->AsDic();
  for (const auto& [provider, players] : *root) {
    if (!players || !players->IsDic())
      throw std::invalid_argument("social data fixture: a provider is no object");
    const auto byId = players->AsDic();
    // Each player's data is written back to text because SetSocialData takes text; its check also
    // refuses a player whose data is no object.
    for (const auto& [id, data] : *byId)
      SetSocialData(std::string(provider), std::string(id),
                    Attributes::JsonAttrSerializer().SerializeString(data));
  }
  backend.AddRoute(
      Path, [this](const BackendRequest& request) { return Answer(request); }, true);
}

std::string SocialFriendsRoute::ReadFixture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return EmptyFixture;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void SocialFriendsRoute::SetSocialData(const std::string& provider, const std::string& externalId,
                                       const std::string& json) {
  // Parsed only for the check, before the lock: a refused text throws and leaves the earlier data
  // in place.
  ParseObject(json);
  std::lock_guard lock(_mutex);
  _data[provider][externalId] = json;
}

BackendReply SocialFriendsRoute::Answer(const BackendRequest& request) {
  auto ids = request.queryParams.find(IdsParam);
  auto provider = request.queryParams.find(ProviderParam);
  if (ids == request.queryParams.end() || provider == request.queryParams.end())
    return LocalBackend::JsonReply(400, R"({"error":{"code":400,"msg":"external_ids or provider missing"}})");
  auto answer = Attributes::MakeAttr<Attributes::AttrDic>();
  // Held to the end because players points into _data and its strings are read in the loop.
  std::lock_guard lock(_mutex);
  auto players = _data.find(provider->second);
  for (const auto& id : SplitIds(ids->second)) {
    // An unknown provider is no error: every id is skipped and the answer is an empty object with
    // 200. An id asked twice is answered once.
    if (players == _data.end() || answer->ContainsKey(id)) continue;
    auto it = players->second.find(id);
    if (it != players->second.end()) answer->Set(id, Attributes::JsonAttrParser().ParseString(it->second));
  }
  return LocalBackend::JsonReply(200, Attributes::JsonAttrSerializer().SerializeString(answer));
}

}  // namespace Lanternfold::Network::Testing
