// The local back end's account links over any request: the input's lines are a provider, an
// account id, an access token, a decision and the "ids" text of a mapping request. Every answer
// is JSON with one of the routes' statuses; a confirmation is answered only for its own player;
// a mapping lists each player once.
#include <cstdint>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/tests/backend/LinkRoutes.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Network::Testing::BackendReply;
using Lanternfold::Network::Testing::BackendRequest;
using Lanternfold::Network::Testing::LinkRoutes;
using Lanternfold::Network::Testing::LocalBackend;

AttrPtr<Attr> Json(const BackendReply& reply) {
  try {
    return Lanternfold::Attributes::JsonAttrParser().ParseString(reply.body);
  } catch (const std::exception&) {
    FuzzCheck(false, "an answer that is not JSON");
  }
  return nullptr;
}

BackendRequest Request(const std::string& userId) {
  BackendRequest r;
  r.method = "POST";
  r.userId = userId;
  r.form["security_token"] = "device-token";
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(5);
  size_t at = 0;
  for (size_t i = 0; i < size && at < lines.size(); ++i) {
    if (data[i] == '\n' && at + 1 < lines.size()) {
      ++at;
      continue;
    }
    lines[at] += static_cast<char>(data[i]);
  }
  // The routes' answers, without requests: one back end for the run, the routes made anew.
  static LocalBackend backend;
  auto links = std::make_unique<LinkRoutes>(backend);
  links->SetLink("fb", "taken", "7");

  BackendRequest link = Request("5");
  link.form["provider_type"] = lines[0];
  link.form["external_id"] = lines[1];
  link.form["fb_access_token"] = lines[2];
  const BackendReply first = links->Link(link);
  static const std::set<int> linkStatuses = {200, 264, 265, 266, 267, 401, 483, 484};
  FuzzCheck(linkStatuses.contains(first.status), "an unknown link status");
  AttrPtr<Attr> answer = Json(first);
  if (first.status == 264 || first.status == 265 || first.status == 267) {
    FuzzCheck(answer && answer->IsDic(), "a confirmation that is not an object");
    const std::string token = answer->AsDic()->GetValue("confirm_link_token")->ToString();
    FuzzCheck(!token.empty(), "a confirmation without a token");
    BackendRequest stranger = Request("6");
    stranger.form["confirm_link_token"] = token;
    stranger.form["decision"] = lines[3];
    FuzzCheck(links->Confirm(stranger).status == 400, "another player answered the confirmation");
    BackendRequest confirm = Request("5");
    confirm.form["confirm_link_token"] = token;
    confirm.form["decision"] = lines[3];
    const BackendReply decided = links->Confirm(confirm);
    FuzzCheck(decided.status == 200 || decided.status == 400, "an unknown confirm status");
    (void)Json(decided);
  }

  BackendRequest mapping = Request("5");
  mapping.form["ids"] = lines[4];
  const BackendReply found = links->Mapping(mapping);
  FuzzCheck(found.status == 200 || found.status == 400, "an unknown mapping status");
  AttrPtr<Attr> list = Json(found);
  if (found.status == 200) {
    FuzzCheck(list && list->IsList(), "a mapping answer that is not a list");
    std::set<std::string> ids;
    for (const auto& record : *list->AsList()) {
      const std::string id = record->AsDic()->GetValue("user_id")->ToString();
      FuzzCheck(ids.insert(id).second, "a player listed twice");
    }
  }
  return 0;
}
