#include "game/social/SocialDataUsersRequest.hpp"

#include <exception>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/ILoginEndpoint.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

std::string Text(const AttrDic& dic, std::string_view key) {
  const AttrPtr<Attr> node = dic.Get(key);
  return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
}

int32_t Int(const AttrDic& dic, std::string_view key) {
  const AttrPtr<Attr> node = dic.Get(key);
  return node && node->IsValue() ? node->AsValue()->ToInt() : 0;
}

}  // namespace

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
    if (!joined.empty()) joined += ",";
    joined += id;
  }
  return joined;
}

std::shared_ptr<SocialData> SocialDataUsersRequest::Deserialize(const AttrDic& dic) {
  auto data = std::make_shared<SocialData>();
  data->ID = Text(dic, "id");
  if (data->ID.empty()) data->ID = Text(dic, "user_id");
  data->Name = Text(dic, "name");
  data->Level = Int(dic, "level");
  data->Points = Int(dic, "points");
  data->MultiplayerPoints = Int(dic, "multiplayer_points");
  data->AvatarId = Text(dic, "avatar");
  data->PictureUrl = Text(dic, "pic_url");
  data->CustomTile = Text(dic, "custom_tile");
  data->CustomBackground = Text(dic, "custom_background");
  return data;
}

std::optional<std::vector<std::shared_ptr<SocialData>>> SocialDataUsersRequest::ReadAnswer(
    std::span<const uint8_t> body) {
  AttrPtr<Attr> root;
  try {
    root = JsonAttrParser().Parse(body);
  } catch (const std::exception&) {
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
    data->ID = id;
    players.push_back(std::move(data));
  }
  if (skipped > 0) Log::e("Social data answer: " + std::to_string(skipped) + " entries are not players");
  return players;
}
