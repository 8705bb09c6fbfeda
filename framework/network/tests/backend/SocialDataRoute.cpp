/*
 * Looks up social data for a list of player ids and joins what it finds into one JSON object. Data
 * set through SetSocialData wins over the value in the AccountStore, and only the former is
 * guarded by _mutex. Both sources are held as JSON text and parsed again for each answer.
 */
#include "framework/network/tests/backend/SocialDataRoute.hpp"

#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

namespace {

bool IsObject(const std::string& json) {
  try {
    auto root = Attributes::JsonAttrParser().ParseString(json);
    return root && root->IsDic();
  } catch (const std::exception&) {
    return false;
  }
}

// Empty pieces are dropped: "a,,b" gives "a" and "b". At the last piece find returns npos, min
// turns it into the size, and start then passes the size and ends the loop.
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

SocialDataRoute::SocialDataRoute(LocalBackend& backend, AccountStore& accounts) : _accounts(accounts) {
  backend.AddRoute(
      Path, [this](const BackendRequest& request) { return Answer(request); }, true);
}

void SocialDataRoute::SetSocialData(const std::string& userId, const std::string& json) {
  if (!IsObject(json)) throw std::invalid_argument("social data must be a JSON object");
  std::lock_guard lock(_mutex);
  _set[userId] = json;
}

BackendReply SocialDataRoute::Answer(const BackendRequest& request) {
  auto ids = request.queryParams.find(IdsParam);
  if (ids == request.queryParams.end())
    return LocalBackend::JsonReply(400, R"({"error":{"code":400,"msg":"internal_ids missing"}})");
  auto answer = Attributes::MakeAttr<Attributes::AttrDic>();
  for (const auto& id : SplitIds(ids->second)) {
    if (answer->ContainsKey(id)) continue;
    std::optional<std::string> data;
    {
      // The lock covers only the copy out of _set, so the account store is never called with
      // _mutex held.
      std::lock_guard lock(_mutex);
      if (auto it = _set.find(id); it != _set.end()) data = it->second;
    }
    if (!data && _accounts.Find(id)) data = _accounts.StoredValue(id, StoredKey);
    // A stored value was not checked by SetSocialData, so text that is no JSON object is left out
    // here instead of failing the whole answer.
    if (!data || !IsObject(*data)) continue;
    answer->Set(id, Attributes::JsonAttrParser().ParseString(*data));
  }
  return LocalBackend::JsonReply(200, Attributes::JsonAttrSerializer().SerializeString(answer));
}

}  // namespace Lanternfold::Network::Testing
