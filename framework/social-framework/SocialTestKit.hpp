#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/connection/FakeConnectionManager.hpp"

// Builders of the server's social dictionaries and scripted answers, for the social framework's
// tests and those of the services built on it.
namespace Lanternfold::Social::TestKit {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

struct PlayerSpec {
  std::string Id{};
  std::string Name{};
  int32_t Level = 1;
  int64_t Score = 0;
  bool Online = false;
  int64_t LastOnlineTs = 0;
  // "alliance" {"id", "role"} when AllianceId is not empty.
  std::string AllianceId{};
  int32_t Role = 0;
};

// A player dictionary ("id", "name", "level", "score", "online_status" and, when given, "alliance").
inline AttrPtr<AttrDic> Player(const PlayerSpec& spec) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("id", spec.Id);
  dic->SetValue("name", spec.Name);
  dic->SetValue("level", spec.Level);
  dic->SetValue("score", spec.Score);
  auto online = MakeAttr<AttrDic>();
  online->SetValue("online", spec.Online);
  online->SetValue("last_online_ts", spec.LastOnlineTs);
  dic->Set("online_status", online);
  if (!spec.AllianceId.empty()) {
    auto alliance = MakeAttr<AttrDic>();
    alliance->SetValue("id", spec.AllianceId);
    alliance->SetValue("role", spec.Role);
    dic->Set("alliance", alliance);
  }
  return dic;
}

inline AttrPtr<AttrList> Players(const std::vector<PlayerSpec>& specs) {
  auto list = MakeAttr<AttrList>();
  for (const auto& spec : specs) list->Add(Player(spec));
  return list;
}

struct AllianceSpec {
  std::string Name = "Mossbound";
  std::string Description{};
  std::string WelcomeMessage{};
  int32_t MinLevel = 0;
  int32_t AllianceType = 0;
  // Left out when false.
  bool HasAvatar = true;
  int32_t AvatarId = 1;
  std::vector<PlayerSpec> Members{};
  std::vector<PlayerSpec> Candidates{};
};

// The alliance details answer: {"alliance_info": {...}}.
inline AttrPtr<AttrDic> AllianceDetails(const AllianceSpec& spec) {
  auto info = MakeAttr<AttrDic>();
  info->SetValue("name", spec.Name);
  info->SetValue("description", spec.Description);
  info->SetValue("welcome_message", spec.WelcomeMessage);
  info->SetValue("minLevel", spec.MinLevel);
  info->SetValue("allianceType", spec.AllianceType);
  if (spec.HasAvatar) info->SetValue("avatarId", spec.AvatarId);
  info->Set("candidates", Players(spec.Candidates));
  info->Set("members", Players(spec.Members));
  auto dic = MakeAttr<AttrDic>();
  dic->Set("alliance_info", info);
  return dic;
}

// A players' ranking answer: "ranking" as a list, "me" and "my_rank" only when given.
inline AttrPtr<AttrDic> RankingAnswer(const std::vector<PlayerSpec>& ranking, const PlayerSpec* me = nullptr,
                                      const int64_t* myRank = nullptr) {
  auto dic = MakeAttr<AttrDic>();
  dic->Set("ranking", Players(ranking));
  if (me) dic->Set("me", Player(*me));
  if (myRank) dic->SetValue("my_rank", *myRank);
  return dic;
}

// {"result": result}, as a call's keyword answer.
inline AttrPtr<AttrDic> Reply(const AttrPtr<AttrDic>& result) {
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->Set("result", result);
  return kwargs;
}

// Answers the last recorded call with `result` under "result".
inline void AnswerLast(Connection::FakeConnectionManager& connection, const AttrPtr<AttrDic>& result) {
  // Straight to the handler: a success raises nothing on the connection.
  Connection::FakeConnectionManager::RecordedCall& call = connection.Calls.back();
  call.Answered = true;
  if (call.OnResult) call.OnResult(std::nullopt, nullptr, Reply(result));
}

}  // namespace Lanternfold::Social::TestKit
