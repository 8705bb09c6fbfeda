// The social framework's mailbox, donations and friends readers over any JSON: the join's services,
// every push they take, and the answers of their calls. Nothing may throw on server data; the
// request count follows the request list, and friends and invitations hold only readable players.
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/social-framework/AlliancesManager.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/DonationsManager.hpp"
#include "framework/social-framework/FriendsManager.hpp"
#include "framework/social-framework/MessagingSystemManager.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Social;
using Attributes::AttrDic;
using Attributes::AttrPtr;

constexpr int32_t Pushes[] = {600, 700, 701, 702, 703, 120, 121, 122, 123, 124, 160, 161};

void CheckCounts(const DonationsManager& donations) {
  FuzzCheck(donations.NumRequests() == static_cast<int32_t>(donations.ItemsRequests().size()),
            "request count off the request list");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  AttrPtr<Attributes::Attr> tree;
  try {
    tree =
        Attributes::JsonAttrParser().ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;  // not JSON: the connection never hands such a payload on
  }
  if (!tree || !tree->IsDic()) return 0;
  const AttrPtr<AttrDic> dic = tree->AsDic();

  auto connection = std::make_shared<Connection::FakeConnectionManager>();
  connection->User = 42;
  auto social = std::make_shared<SocialManager>();
  social->SetLocalPlayerData(dic);
  auto alliances = std::make_shared<AlliancesManager>();
  alliances->DataFactory = std::make_shared<AllianceDataFactory>();
  alliances->DataFactory->Ranks = std::make_shared<DefaultRankManager>();
  auto mailbox = std::make_shared<MessagingSystemManager>(connection);
  mailbox->SetSocialManager(social);
  mailbox->SetAlliancesManager(alliances);
  auto donations = std::make_shared<DonationsManager>();
  donations->Connection = connection;
  donations->Init();
  auto friends = std::make_shared<Social::FriendsManager>();
  friends->Connection = connection;
  friends->Social = social;
  friends->Init();

  connection->SetJoined(true, dic);
  CheckCounts(*donations);
  for (int32_t type : Pushes) connection->Notify(type, dic);
  CheckCounts(*donations);
  for (const auto& list :
       {&friends->GetCurrentFriends(), &friends->GetSentRequests(), &friends->GetReceivedRequests()})
    for (const auto& player : *list) FuzzCheck(player != nullptr, "a null player listed");

  // Every call whose answer is read, answered with the input.
  for (const auto& request : donations->ItemsRequests()) {
    donations->CollectItem(request->RequesterId(), request->RequestUuid(), request->DonationType(), nullptr);
    donations->ContributeItem(request->RequesterId(), request->RequestUuid(), 1, request->DonationType(),
                              nullptr);
    break;
  }
  donations->Clear();
  donations->Login(nullptr);
  donations->RequestItem(1, 1, "t", dic, nullptr);
  friends->Clear();
  friends->Login(nullptr);
  friends->UpdateFriendsInfo(nullptr);
  friends->InvitePlayer("u", nullptr);
  friends->AcceptInvitation("u", nullptr);
  for (const auto& message : mailbox->GetMessages()) {
    mailbox->DeleteMessage(message, [](const auto&, const auto&) {});
    break;
  }
  for (size_t i = 0; i < connection->Calls.size(); ++i) {
    // A copy: an answer may make another call, which moves the list.
    WAMP::Caller::HandlerCall handler = connection->Calls[i].OnResult;
    if (!handler || connection->Calls[i].Answered) continue;
    connection->Calls[i].Answered = true;
    handler(std::nullopt, nullptr, dic);
  }
  CheckCounts(*donations);
  (void)mailbox->ParseMessage(*dic);
  mailbox->Dispose();
  donations->Dispose();
  friends->Dispose();
  return 0;
}
