// The inbox answer and the login's leaderboards over any bytes: nothing throws, no id stands in
// two tables, a claimed id is never listed, each table holds only its kinds, and rewards are
// above 0; the weekly rewards hold no duplicate.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/HttpResponse.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/social/InboxHistoryData.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "game/social/LeaderBoardsModel.hpp"
#include "game/social/LeaderBoardsModelParser.hpp"

// Puts the same bytes through two consumers in turn: as the body of a 200 answer given to an inbox
// wired to a hand-built player, then as a JSON login parsed into a leaderboards model. The player
// gets its data before it is injected into the inbox, and the answer is handled before any table
// is read. Bytes that do not parse as JSON end the run after the inbox half.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  using MessageType = BaseInboxMessage::MessageType;
  QuietLog::Install();
  auto player = std::make_shared<PlayerModel>();
  PlayerModel::InitData d;
  d.LanguagesProgressionData =
      std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{});
  d.Resources = std::make_shared<ResourcePool>();
  d.PlayerLinks = std::make_shared<PlayerLinks>();
  d.InboxHistoryData = std::make_shared<InboxHistoryData>(nullptr);
  // Ids claimed beforehand, the empty one included, give the claimed check something to match: a
  // message with id "a" in the input must not show up in a table.
  d.InboxHistoryData->ClaimedInboxMessages = {"1", "a", ""};
  player->Init(std::move(d));
  auto inbox = std::make_shared<InboxManager>();
  Dependency::ObjectPtr provided[] = {player};
  Dependency::ServiceDependency::Populate(*inbox, provided);

  auto response = std::make_shared<Network::HttpResponse>(200);
  response->SetBody(std::vector<uint8_t>(data, data + size));
  inbox->OnRequestAllMessagesResponse(response);

  // Shared by the three calls of check below, so an id listed under both Messages and Invites
  // fails on its second insert; a set for each call would miss that.
  std::set<std::string> seen;
  const auto& claimed = player->Features.GetInboxHistoryData()->ClaimedInboxMessages;
  auto check = [&](const InboxTable& table, std::initializer_list<MessageType> kinds) {
    for (const auto& msg : table.Values()) {
      FuzzCheck(seen.insert(msg->MessageId).second, "an id in two places");
      FuzzCheck(std::find(claimed.begin(), claimed.end(), msg->MessageId) == claimed.end(),
                "a claimed id listed");
      FuzzCheck(std::find(kinds.begin(), kinds.end(), msg->Type()) != kinds.end(),
                "a kind in the wrong table");
      if (auto* reward = dynamic_cast<const RewardInboxMessage*>(msg.get())) {
        FuzzCheck(!reward->Source.empty(), "a reward without source");
        for (const auto& [name, amount] : reward->Rewards) FuzzCheck(amount > 0, "a reward not above 0");
      }
      (void)msg->Serialize();
    }
  };
  check(inbox->Messages(), {MessageType::SURVEY, MessageType::TEST, MessageType::REWARD});
  check(inbox->Invites(), {MessageType::INVITE});
  check(inbox->Friendship(), {MessageType::FRIENDSHIP});

  Attributes::AttrPtr<Attributes::Attr> login;
  try {
    login = Attributes::JsonAttrParser().Parse(std::span<const uint8_t>(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  auto model = std::make_shared<LeaderBoardsModel>();
  LeaderBoardsModelParser parser(model);
  parser.Parse(login);
  // The second parse of the same login must add nothing: if it appended blindly, one reward would
  // stand at indexes 0 and 1 and fail the comparison below.
  parser.Parse(login);
  const auto& rewards = model->UnclaimedRewards();
  for (size_t i = 0; i < rewards.size(); ++i)
    for (size_t j = i + 1; j < rewards.size(); ++j)
      FuzzCheck(!rewards[i].IsSame(rewards[j]), "a reward twice");
  // Ends only when removals really empty the list; the call after it then has to give no value.
  while (model->HasPendingReward())
    FuzzCheck(model->RemoveFirstReward().has_value(), "a pending reward missing");
  FuzzCheck(!model->RemoveFirstReward(), "a reward from an empty list");
  return 0;
}
