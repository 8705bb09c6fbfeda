/*
 * Asks the back end for players by user id and turns its JSON answer into SocialData, from a
 * request the constructor leaves ready to send to a reply body that ReadAnswer reads entry by
 * entry.
 */
#include "game/social/SocialDataUsersRequest.hpp"

#include <exception>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "game/social/SocialDataSerializer.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

SocialDataUsersRequest::SocialDataUsersRequest(const std::string& usersIds,
                                               Lanternfold::Login::ILoginEndpoint& loginEndpoint)
    : _request(std::make_shared<Lanternfold::Network::HttpRequest>()) {
  loginEndpoint.SetupHttpRequest(*_request, Url);
  _request->SetMethod(Lanternfold::Network::HttpRequest::MethodType::GET);
  _request->AddQueryParam(IdsKey, usersIds);
}

std::string SocialDataUsersRequest::JoinIds(const std::vector<std::string>& ids) {
  std::string joined;
  for (const auto& id : ids) {
    // A comma goes in only once there is text before it: "7" and "12" give "7,12", and an empty
    // list gives an empty string.
    if (!joined.empty()) joined += ",";
    joined += id;
  }
  return joined;
}

std::shared_ptr<SocialData> SocialDataUsersRequest::Deserialize(const AttrDic& dic) {
  return SocialDataSerializer::Deserialize(dic);
}

std::optional<std::vector<std::shared_ptr<SocialData>>> SocialDataUsersRequest::ReadAnswer(
    std::span<const uint8_t> body) {
  AttrPtr<Attr> root;
  try {
    root = JsonAttrParser().Parse(body);
  } catch (const std::exception&) {
    // A parse failure ends like a body that is no object, so the caller gets nullopt and not an
    // exception.
    root = nullptr;
  }
  if (!root || !root->IsDic()) return std::nullopt;
  const AttrPtr<AttrDic> answer = root->AsDic();
  std::vector<std::shared_ptr<SocialData>> players;
  int skipped = 0;
  for (const auto& [id, node] : *answer) {
    if (id.empty() || !node || !node->IsDic()) {
      ++skipped;
      continue;
    }
    const AttrPtr<AttrDic> entry = node->AsDic();
    std::shared_ptr<SocialData> data = Deserialize(*entry);
    // The key replaces whatever id Deserialize read from the entry.
    data->ID = id;
    players.push_back(std::move(data));
  }
  if (skipped > 0) Log::e("Social data answer: " + std::to_string(skipped) + " entries are not players");
  return players;
}
