// The achievements: the configuration's "achievements" table read against the player's saved
// records, the model built (saved amounts, the retroactive pass), then fed a few events and the
// claimable goals claimed. An entry that cannot be read is left out; nothing may throw; the list
// stays sorted, every kept achievement is active and has its record, and the cleanup leaves no
// goal listening.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/script-events/ScriptEventProcessor.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/progression/AchievementsModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input and kept for the whole process, so later inputs share one host while
  // the player, configuration and model below are made afresh.
  static Engyn::HeadlessHost* host = new Engyn::HeadlessHost();
  (void)host;
  QuietLog::Install();
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  const AttrPtr<AttrDic> document = node->AsDic();

  auto player = std::make_shared<PlayerModel>();
  PlayerModel::InitData init;
  init.Resources = std::make_shared<ResourcePool>();
  // The statistics take a bare pointer to the player, so the player has to exist before this
  // bundle is filled.
  init.PlayerStatistics = std::make_shared<PlayerStatistics>(player.get());
  init.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>();
  init.InviteHistory = std::make_shared<InviteHistoryModel>();
  // Bounded: each invited player is a message of its own.
  const int32_t invited = std::clamp(document->GetValue("invites")->ToInt(), 0, 4096);
  for (int32_t i = 0; i < invited; ++i)
    init.InviteHistory->AddInviteData(std::make_shared<InviteInboxMessage>(std::to_string(i + 1)));
  player->Init(std::move(init));
  // The same records object is registered with the player and kept here, so the check below can
  // look up each achievement's record directly. It is registered before the model is initialised
  // with this player.
  auto records = std::make_shared<PlayerAchievementsModel>(*document->Get("saved")->AsDic());
  player->Sections.Register(records);

  auto config = std::make_shared<ConfigModel>();
  config->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
               document->Get("achievements"));
  auto processor = std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  auto model = std::make_shared<AchievementsModel>(processor, nullptr, nullptr, nullptr);
  int toasts = 0;
  model->SetToastSink([&](std::shared_ptr<GameNotificationMessage>) { ++toasts; });
  model->Init(player, config);
  (void)model->Active();
  (void)model->PlayerIsEnoughLevel();

  // Run once after the build and again after the events and claims, since a claim reorders the
  // list. Neighbours that compare equal are accepted, so ties may stand in either order.
  auto check = [&] {
    const auto& list = model->Achievements();
    for (size_t i = 0; i < list.size(); ++i) {
      FuzzCheck(list[i]->IsActiveAchievement(), "an inactive achievement kept");
      FuzzCheck(records->GetAchievementById(list[i]->Id()) != nullptr, "an achievement without its record");
      if (i + 1 < list.size())
        FuzzCheck(list[i]->CompareTo(list[i + 1].get()) <= 0, "the list is not sorted");
    }
  };
  check();

  const AttrPtr<AttrList> events = document->Get("events")->AsList();
  int sent = 0;
  for (const auto& event : *events) {
    // At most 16 events are handled, which bounds the work one input can ask for; the rest of the
    // list is ignored.
    if (++sent > 16) break;
    const AttrPtr<AttrDic> fields = AttrPtr<Attr>(event)->AsDic();
    const std::string name = fields->GetValue("name")->ToString();
    if (name == "gain" || name == "spend") {
      // Keeping the low 16 bits puts the amount in 0..65535 whatever the input holds: -1 becomes
      // 65535. A gain therefore never turns into a spend through its sign, and negating the amount
      // cannot overflow.
      const int64_t amount = fields->GetValue("amount")->ToLong() & 0xffff;
      const std::string resource = fields->GetValue("resource")->ToString();
      // A spend is applied only when the player holds at least that amount; otherwise the event is
      // dropped. A gain skips the balance test.
      if (name == "gain" || player->Resources().Get(resource) >= amount)
        player->Resources().Add(resource, name == "gain" ? amount : -amount);
    } else {
      // Any other name goes out as a script event, which is how the input reaches goals that
      // listen on the bus.
      processor->Process(name, fields->Get("args"));
    }
  }
  // A copy: a claim sorts the list.
  const IAchievementsModel::AchievementList achievements = model->Achievements();
  for (const auto& achievement : achievements)
    for (const auto& goal : GoalsModel::GoalStates(achievement->Goals()))
      if (goal->Completed() && !goal->Claimed()) achievement->ClaimGoal(goal->Id(), achievement->Id());
  check();
  // Achievements without goals are skipped: 0 claimed of 0 would otherwise count as all claimed
  // and demand completion.
  for (const auto& achievement : model->Achievements())
    if (achievement->GoalsTotal() > 0 && achievement->GetGoalsClaimedNum() == achievement->GoalsTotal())
      FuzzCheck(achievement->Completed(), "all claimed, not completed");
  // Cleanup has to come before the listener counts are read. The loop after it uses the copied
  // list, which holds the achievements whatever the model does with its own.
  model->Cleanup();
  for (const auto& achievement : achievements)
    FuzzCheck(achievement->ListenerCount() == 0, "a registration left");
  model->Dispose();
  (void)toasts;
  return 0;
}
