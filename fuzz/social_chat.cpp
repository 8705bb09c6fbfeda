// The social framework's chat and alliance readers over any JSON: the chat services of a join, a
// room's initial information and history, every notification code on a room's topic, and the
// alliance manager's notifications and replies. Nothing may throw on server data, a room's member
// count matches its members, and a message sent meanwhile stays in the list.
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/social-framework/AlliancesManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/DefaultAccessTypeManager.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Social;
using Attributes::AttrDic;
using Attributes::AttrPtr;

constexpr int32_t Codes[] = {1, 2, 3, 4, 5, 99, 100, 101, 102, 103, 104, 105, 106, 109, 110, 111, 307, 308};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  AttrPtr<Attributes::Attr> tree;
  try {
    Attributes::JsonAttrParser parser;
    tree = parser.ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;  // not JSON: the connection never hands such a payload on
  }
  if (!tree || !tree->IsDic()) return 0;
  const AttrPtr<AttrDic> dic = tree->AsDic();

  auto connection = std::make_shared<Connection::FakeConnectionManager>();
  connection->SetJoined(true);
  auto social = std::make_shared<SocialManager>();
  auto ranks = std::make_shared<DefaultRankManager>();
  auto chat = std::make_shared<ChatManager>();
  chat->Connection = connection;
  chat->Social = social;
  chat->Init();
  auto room = std::make_shared<ChatRoom<BaseChatMessage>>("alliance");
  room->SetRankManager(ranks);
  room->SetLocalization(std::make_shared<Locale::Localization>());
  chat->Register(room);
  room->SetChatManager(chat);

  auto factory = std::make_shared<AllianceDataFactory>();
  factory->Ranks = ranks;
  auto alliances = std::make_shared<AlliancesManager>();
  alliances->DataFactory = factory;
  alliances->Connection = connection;
  alliances->Social = social;
  alliances->Chat = chat;
  alliances->Ranks = ranks;
  alliances->AccessTypes = std::make_shared<DefaultAccessTypeManager>();
  alliances->Init();
  social->SetLocalPlayerData(dic);

  room->SendDebugMessage("sending");
  chat->ProcessChatServices(dic);
  room->ParseInitialInfo(*dic);
  FuzzCheck(room->MemberCount() == static_cast<int32_t>(room->Members().size()),
            "member count off its members");
  for (int32_t code : Codes) {
    connection->Notify(code, dic, "alliance");
    connection->OnPendingNotification().Raise(code, "notification", dic);
  }
  FuzzCheck(room->MemberCount() == static_cast<int32_t>(room->Members().size()),
            "member count off its members");
  room->SendDebugMessage("sent");
  const int32_t count = room->Messages().Count();
  for (const auto& publication : connection->Publications)
    if (publication.OnComplete) publication.OnComplete(std::nullopt, std::nullopt);
  FuzzCheck(room->Messages().Count() == count, "an acknowledgement changed the list");
  (void)ChatReport::Parse(*dic).Serialize();

  // Every answer the alliance manager reads, as a reply's keyword arguments.
  auto summary = std::make_shared<AllianceBasicData>();
  auto alliance = std::make_shared<Alliance>();
  alliances->LoadAllianceInfo("fuzz", nullptr);
  alliances->LoadRanking(nullptr, nullptr);
  alliances->LoadSearch(AlliancesSearch(), nullptr);
  alliances->CreateAlliance(alliance, nullptr);
  alliances->EditAlliance(alliance, alliance, nullptr);
  alliances->JoinPublicAlliance(summary, nullptr, JoinExtraData());
  alliances->JoinPrivateAlliance(summary, nullptr, JoinExtraData());
  alliances->LeaveAlliance(nullptr, true);
  alliances->AcceptCandidate("u", nullptr);
  alliances->KickMember("u", nullptr);
  alliances->PromoteMember("u", 1, nullptr);
  for (auto& call : connection->Calls)
    if (call.OnResult && !call.Answered) call.OnResult(std::nullopt, nullptr, dic);
  alliances->Dispose();
  chat->Dispose();
  return 0;
}
