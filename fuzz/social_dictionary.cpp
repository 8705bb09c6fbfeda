// The social framework's readers of server dictionaries over any JSON: players (with the alliance
// components), the players' ranking, alliance details, rankings, searches and summaries. Nothing
// may throw on server data, a written player reads back to the same player, and the member and
// candidate lists come out in order.
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/social-framework/AllianceDataFactory.hpp"
#include "framework/social-framework/AllianceJoinRequestComponent.hpp"
#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/AlliancePlayerPrivate.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/PlayersDataFactory.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Social;

void CheckOrder(const Alliance::PlayerList& list) {
  for (size_t i = 1; i < list.size(); ++i)
    FuzzCheck(!Alliance::ComesBefore(*list[i], *list[i - 1]), "players out of order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attributes::AttrPtr<Attributes::Attr> tree;
  try {
    Attributes::JsonAttrParser parser;
    tree = parser.ParseString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;  // not JSON: the connection never hands such a reply on
  }
  if (!tree || !tree->IsDic()) return 0;
  const auto dic = tree->AsDic();

  auto players = std::make_shared<SocialPlayerFactory>();
  players->AddFactory(std::make_shared<AlliancePlayerBasicFactory>());
  players->AddFactory(std::make_shared<AlliancePlayerPrivateFactory>());
  players->AddFactory(std::make_shared<AllianceJoinRequestComponentFactory>());

  auto player = players->CreateSocialPlayer(*dic);
  auto written = players->SerializeSocialPlayer(*player);
  FuzzCheck(players->CreateSocialPlayer(*written)->ToString() == player->ToString(),
            "a written player reads back differently");

  PlayersDataFactory rankingFactory;
  rankingFactory.SetPlayerFactory(players);
  auto ranking = rankingFactory.CreateRankingData(*dic);
  FuzzCheck(ranking->LocalPlayer() != nullptr || ranking->PlayerPosition() == -1,
            "a ranking position without its player");

  AllianceDataFactory alliances;
  alliances.SetPlayerFactory(players);
  alliances.Ranks = std::make_shared<DefaultRankManager>();
  auto alliance = alliances.CreateAlliance("fuzz", *dic);
  CheckOrder(alliance->GetMembers());
  CheckOrder(alliance->GetCandidates());
  for (const auto& candidate : alliance->GetCandidates())
    FuzzCheck(candidate->GetComponent<AlliancePlayerBasic>()->Rank == 2, "a candidate off the default rank");
  (void)alliances.CreateBasicData(*alliance);
  (void)alliances.SerializeAlliance(*alliance);
  (void)alliances.CreateRankingData(*dic);
  (void)alliances.CreateSearchResultData(*dic);
  (void)alliances.CreateBasicData(*dic);
  return 0;
}
