/*
 * Builds the achievement list from the configuration, merges the player's records into it and
 * keeps both in step while events arrive. Progress leaves as named script events through the
 * processor and comes back as signals from the achievements; a handler then updates the record
 * first, and for a completion or a claim also sorts the list and raises the model's own event.
 * Init runs Cleanup, ParseAchievements and Initialize in that order, so the handlers are attached
 * only after the saved state is in place. The services and the player may be missing, and the
 * methods test for that.
 */
#include "game/progression/AchievementsModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/VersionUtils.hpp"
#include "game/progression/AchievementConditionResourceEventBased.hpp"
#include "game/progression/AchievementParser.hpp"
#include "game/progression/AchievementsConfigKey.hpp"
#include "game/progression/AchievementsUtils.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/shell/AchievementGameNotificationMessage.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Key = AchievementsConfigKey;
using ResourceEventType = AchievementConditionResourceEventBased::ResourceEventType;

namespace {

// The enum's description doubles as the event name: COMBOS gives "combos".
std::string TypeText(AchievementType type) {
  return std::string(Lanternfold::Utils::EnumUtils<AchievementType>::GetDescription(type));
}

// A group without a type list gives no names, so processing it sends nothing.
std::vector<std::string> GroupNames(AchievementsGroupType group) {
  std::vector<std::string> names;
  if (const std::vector<AchievementType>* types = AchievementsUtils::GetAchievementsByGroupType(group))
    for (AchievementType type : *types) names.push_back(TypeText(type));
  return names;
}

}  // namespace

// The action is kept as a member because the later Remove calls must be given the same action that
// was added.
AchievementsModel::AchievementsModel() : _restart(Engyn::Action<>::Bind(this, &AchievementsModel::Cleanup)) {}

AchievementsModel::AchievementsModel(
    std::shared_ptr<Processor> processor,
    std::shared_ptr<IGameSocialConnectionController> socialConnectionController,
    std::shared_ptr<Lanternfold::Hardware::IAppInfo> appInfo, std::shared_ptr<ITutorialManager> tutorials)
    : AchievementsModel() {
  _processor = std::move(processor);
  _socialConnectionController = std::move(socialConnectionController);
  _appInfo = std::move(appInfo);
  _tutorials = std::move(tutorials);
}

AchievementsModel::~AchievementsModel() {
  // The restart action is bound to this object, so it has to be detached before the object goes.
  // After an earlier Dispose this finds an empty list and no app events, and does nothing more.
  Dispose();
}

void AchievementsModel::SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents) {
  // The old source must be left before the pointer is replaced; afterwards there would be no way
  // to reach it.
  if (_appEvents) _appEvents->GameWillRestart().Remove(_restart);
  _appEvents = std::move(appEvents);
  if (_appEvents) _appEvents->GameWillRestart().Add(0, _restart);
}

int32_t AchievementsModel::AchievementsToClaim() const {
  int32_t count = 0;
  // Adds at most one per achievement: one with two goals waiting still counts once, so this is not
  // a number of goals.
  for (const auto& achievement : _achievements) count += achievement->IsGoalToClaim() ? 1 : 0;
  return count;
}

// A linear search that returns the first match, or null when the id is not loaded. The handlers
// below rely on the null to skip their event.
std::shared_ptr<AchievementModel> AchievementsModel::GetAchievementById(std::string_view id) const {
  for (const auto& achievement : _achievements)
    if (achievement->Id() == id) return achievement;
  return nullptr;
}

// Touches no achievement itself: it sends the type's event with the value as argument. For COMBOS
// and 2 the processor gets "combos" with "value" set to 2. Without a processor the progress is
// dropped.
void AchievementsModel::IncreaseAchievementProgress(AchievementType achievementType, int32_t value) {
  if (!_processor) return;
  auto arguments = MakeAttr<AttrDic>();
  arguments->SetValue(Key::kEventValue, value);
  _processor->Process(TypeText(achievementType), arguments);
}

// Without a game model this still runs a full Init, with no player and no configuration, which
// drops what an earlier Init had loaded.
void AchievementsModel::Init() {
  const std::shared_ptr<GameModel> game = _gameModel;
  Init(game ? std::weak_ptr<PlayerModel>(game->Player()) : std::weak_ptr<PlayerModel>(),
       game ? game->Config() : nullptr);
}

void AchievementsModel::Init(std::weak_ptr<PlayerModel> playerModel, std::shared_ptr<ConfigModel> config) {
  // Has to come before the player is replaced and the list rebuilt, so that the subscriptions to
  // the previous player's wallet and statistics end and the old achievements are disposed.
  Cleanup();
  _playerModel = std::move(playerModel);
  ParseAchievements(config ? config->Achievements() : AttrNode(AttrEmpty::Shared()));
  Initialize();
}

void AchievementsModel::ParseAchievements(const AttrNode& data) {
  _achievements.clear();
  const AttrPtr<AttrDic> table = data ? data->AsDic() : MakeAttr<AttrDic>();
  _globals = AchievementsGlobalsParser::Parse(table->Get(Key::kAchievementsGlobalsConfig));
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  AchievementParser parser(_playerModel, _processor, AppVersion());
  // A list reads as a dictionary keyed "0", "1", ...: either way the entries come in stored order.
  const AttrPtr<AttrDic> entries = table->Get(Key::kAchievementsConfig)->AsDic();
  for (const std::string& key : entries->Keys()) {
    std::shared_ptr<AchievementModel> achievement;
    // The try covers a single entry, so one that cannot be read is logged and left out while the
    // rest still load.
    try {
      achievement = parser.Parse(entries->Get(key));
    } catch (const std::exception& e) {
      Log::e("The achievement entry " + Engyn::LoggedText(key) + " cannot be read: " + e.what());
      continue;
    }
    if (!achievement) continue;
    // An inactive achievement never enters the list that Cleanup walks, so it is disposed here.
    if (achievement->IsActiveAchievement())
      _achievements.push_back(std::move(achievement));
    else
      achievement->Dispose();
  }
  // Records are requested before the saved data is applied, because both passes of
  // UpdateWithSavedData walk the records, not the achievements: one without a record would be
  // passed over.
  if (PlayerAchievementsModel* records = player ? player->AchievementsModel() : nullptr)
    for (const auto& achievement : _achievements)
      records->CreatePlayerAchievementModel(achievement->Id(), *achievement);
  UpdateWithSavedData();
}

// The order matters: the saved amounts go in first, then the retroactive pass may replace some of
// them with values from the invite history or the social connection, and the sort sees the final
// state.
void AchievementsModel::UpdateWithSavedData() {
  UpdateAchievementsWithPlayerData();
  InitRetroActiveAchievements();
  Sort();
}

void AchievementsModel::UpdateAchievementsWithPlayerData() {
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  PlayerAchievementsModel* records = player ? player->AchievementsModel() : nullptr;
  if (!records) return;
  for (const auto& saved : records->SavedAchievements()) {
    // A record of an achievement no longer loaded is skipped: the later ones are still restored.
    const std::shared_ptr<AchievementModel> achievement = GetAchievementById(saved->AchievementId);
    if (!achievement) continue;
    for (const auto& savedGoal : saved->SavedGoals) {
      const std::shared_ptr<GoalModel> goal = achievement->GetGoalById(savedGoal->Id);
      // The saved amount goes to the goal's first condition alone. A goal without conditions, or
      // whose first condition does not track progress, is left as it was parsed.
      if (!goal || !goal->TypeModel() || goal->TypeModel()->GetConditions().empty()) continue;
      if (auto* progress =
              dynamic_cast<IAchievementGoalProgress*>(goal->TypeModel()->GetConditions().front().get()))
        progress->SetSavedValue(savedGoal->Amount);
    }
  }
}

// Brings amounts up to date for things that may have happened outside the achievements, then sends
// each recorded achievement's type event. Records of achievements that are not loaded are passed
// over.
void AchievementsModel::InitRetroActiveAchievements() {
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  PlayerAchievementsModel* records = player ? player->AchievementsModel() : nullptr;
  if (!records) return;
  // A copy: the events sent below may append records.
  const PlayerAchievementsModel::Records saved = records->SavedAchievements();
  for (const auto& record : saved) {
    const std::shared_ptr<AchievementModel> achievement = GetAchievementById(record->AchievementId);
    if (!achievement) continue;
    const AchievementType type =
        Lanternfold::Utils::EnumUtils<AchievementType>::FromDescription(achievement->AchievementTypeId());
    // The invited count replaces the amount and is not added to it, so running this at every load
    // cannot count twice: with 3 invited players the amount is 3 each time.
    if (type == AchievementType::INVITATION_ACCEPTED) {
      const std::shared_ptr<InviteHistoryModel>& invites = player->InviteHistory();
      UpdateAllGoalsWithValue(*record, *achievement, invites ? invites->InvitedPlayersCount() : 0);
    } else if (type == AchievementType::FACEBOOK_CONNECT) {
      // Writes 1 only after an earlier connection; otherwise the saved amount stays as it is.
      if (_socialConnectionController && _socialConnectionController->HasConnectedBefore())
        UpdateAllGoalsWithValue(*record, *achievement, 1);
    }
    // Sent with a value of 0 once per record, so two loaded achievements of one type send the same
    // event twice.
    IncreaseAchievementProgress(type, 0);
  }
}

void AchievementsModel::UpdateAllGoalsWithValue(PlayerAchievementModel& saved,
                                                const AchievementModel& achievement, int32_t value) {
  // Every goal gets the same absolute value, whatever its own target. The record is written before
  // the live goal is looked up, so it changes even when no live goal matches.
  for (const auto& savedGoal : saved.SavedGoals) {
    savedGoal->Amount = value;
    const std::shared_ptr<GoalModel> goal = achievement.GetGoalById(savedGoal->Id);
    if (!goal || !goal->TypeModel() || goal->TypeModel()->GetConditions().empty()) continue;
    if (auto* progress =
            dynamic_cast<IAchievementGoalProgress*>(goal->TypeModel()->GetConditions().front().get()))
      progress->SetSavedValue(value);
  }
}

// Attaches the achievements' handlers first, then checks the resource group, then listens to the
// player's wallet and statistics. The subscriptions share one vector, so Cleanup can end them
// together.
void AchievementsModel::Initialize() {
  for (const auto& achievement : _achievements) {
    _subscriptions.push_back(achievement->AchievementGoalCompleted.Subscribe(
        Engyn::Action<GoalModel&, const std::string&>::Bind(this, &AchievementsModel::OnGoalCompleted)));
    _subscriptions.push_back(achievement->AchievementGoalClaimed.Subscribe(
        Engyn::Action<GoalModel&, const std::string&>::Bind(this, &AchievementsModel::OnGoalClaimed)));
    _subscriptions.push_back(achievement->AchievementGoalProgressUpdate.Subscribe(
        Engyn::Action<GoalModel&, const std::string&, IAchievementGoalProgress&>::Bind(
            this, &AchievementsModel::OnGoalProgressUpdate)));
    _subscriptions.push_back(achievement->AchievementCompleted.Subscribe(
        Engyn::Action<const std::string&>::Bind(this, &AchievementsModel::OnAchievementCompleted)));
  }
  // Runs after the handlers above are attached, so a goal that this first check completes is
  // recorded and raised like a later one.
  ProcessAchievementsGroupType(AchievementsGroupType::RESOURCES);
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  // Without a player the achievements are still listened to, but there is no wallet or statistics
  // to follow.
  if (!player) return;
  ResourcePool& wallet = player->Resources();
  _subscriptions.push_back(wallet.Modified().Subscribe(
      [this] { ProcessAchievementsGroupType(AchievementsGroupType::RESOURCES); }));
  // Modified re-checks the whole group without an amount, while Gain and Spend pass on the
  // resource and how much of it moved.
  _subscriptions.push_back(wallet.Gain().Subscribe(
      [this](std::string_view name, int64_t amount) { OnResourceChange(name, amount, true); }));
  _subscriptions.push_back(wallet.Spend().Subscribe(
      [this](std::string_view name, int64_t amount) { OnResourceChange(name, amount, false); }));
  if (const std::shared_ptr<PlayerStatistics>& statistics = player->GetPlayerStatistics())
    _subscriptions.push_back(statistics->Modified.Subscribe(
        [this] { ProcessAchievementsGroupType(AchievementsGroupType::PLAYER_STATS); }));
}

// The events carry no arguments: they tell that something changed, not by how much.
void AchievementsModel::ProcessAchievementsGroupType(AchievementsGroupType group) {
  if (!_processor) return;
  // Every wallet change comes here: the group's event names are made once, not per change.
  static const std::vector<std::string> kStatsNames = GroupNames(AchievementsGroupType::PLAYER_STATS);
  // Both lists are filled on the first call that has a processor and are then shared by all
  // instances for the life of the process, so a later change to a group's types would not show
  // here.
  static const std::vector<std::string> kResourceNames = GroupNames(AchievementsGroupType::RESOURCES);
  const std::vector<std::string>& names =
      group == AchievementsGroupType::RESOURCES ? kResourceNames : kStatsNames;
  for (const std::string& name : names) _processor->Process(name, Lanternfold::ScriptEvents::ScriptArgs());
}

// The event name combines the resource type with the direction, so gaining and spending the same
// resource are told apart by name and not by the sign of the amount.
void AchievementsModel::OnResourceChange(std::string_view name, int64_t amount, bool gain) {
  if (!_processor) return;
  auto arguments = MakeAttr<AttrDic>();
  arguments->SetValue(Key::kEventValue, amount);
  _processor->Process(AchievementConditionResourceEventBased::GetConditionName(
                          QPResourcesUtils::ResourceNameToType(name),
                          gain ? ResourceEventType::GAIN : ResourceEventType::SPEND),
                      arguments);
}

// Runs on each progress signal and only writes the record; unlike the other handlers it neither
// sorts nor raises an event.
void AchievementsModel::OnGoalProgressUpdate(GoalModel& goal, const std::string& achievementId,
                                             IAchievementGoalProgress& progress) {
  // The record keeps the amount at the bounds of its 32-bit field.
  if (PlayerAchievementModel* saved = SavedRecord(achievementId))
    saved->SaveGoalProgress(goal.Id(), progress.CurrentAmountToSave());
}

void AchievementsModel::OnGoalCompleted(GoalModel& goal, const std::string& achievementId) {
  // The shared pointer keeps the achievement alive through the handler, even if a listener raised
  // below replaces the list.
  const std::shared_ptr<AchievementModel> achievement = GetAchievementById(achievementId);
  if (PlayerAchievementModel* saved = SavedRecord(achievementId)) saved->CompleteGoal(goal.Id());
  // Sorting before the event lets listeners see the list in its new order, with the record already
  // updated.
  Sort();
  if (!achievement) return;
  _goalCompleted.Raise(achievement, goal);
  if (_toastSink && IntroTutorialFinished())
    _toastSink(std::make_shared<AchievementGameNotificationMessage>(achievement));
}

void AchievementsModel::OnGoalClaimed(GoalModel& goal, const std::string& achievementId) {
  const std::shared_ptr<AchievementModel> achievement = GetAchievementById(achievementId);
  // Recorded before the completion check, so that OnAchievementCompleted, if the check leads to
  // it, finds this goal already claimed in the record.
  if (PlayerAchievementModel* saved = SavedRecord(achievementId)) saved->ClaimGoal(goal.Id());
  // The last goal's claim completes the achievement here, before its claim is raised.
  if (achievement) achievement->CheckAchievementCompleted();
  Sort();
  if (achievement) _goalClaimed.Raise(achievement, goal);
}

// Can run inside OnGoalClaimed, in which case listeners hear of the completed achievement before
// the claimed goal.
void AchievementsModel::OnAchievementCompleted(const std::string& achievementId) {
  const std::shared_ptr<AchievementModel> achievement = GetAchievementById(achievementId);
  if (PlayerAchievementModel* saved = SavedRecord(achievementId)) saved->Completed = true;
  Sort();
  if (achievement) _achievementCompleted.Raise(achievement);
}

bool AchievementsModel::IntroTutorialFinished() const {
  // Without a tutorial source the intro can never run: it counts as finished.
  return !_tutorials || _tutorials->HasCompletedTutorial(kIntroTutorial);
}

// Returns a borrowed pointer, or null without a player, records or a match. The player is locked
// only during this call, so use the pointer at once and do not store it.
PlayerAchievementModel* AchievementsModel::SavedRecord(const std::string& achievementId) const {
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  PlayerAchievementsModel* records = player ? player->AchievementsModel() : nullptr;
  return records ? records->GetAchievementById(achievementId).get() : nullptr;
}

void AchievementsModel::Sort() {
  // A stable sort keeps achievements that compare equal in their present order, so the repeated
  // sorts after each event do not shuffle them.
  std::stable_sort(_achievements.begin(), _achievements.end(),
                   [](const std::shared_ptr<AchievementModel>& a,
                      const std::shared_ptr<AchievementModel>& b) { return a->CompareTo(b.get()) < 0; });
}

std::string AchievementsModel::AppVersion() const {
  return _appInfo ? _appInfo->ShortVersion() : std::string();
}

// Without a minimum every version passes, and an equal version passes too, since only LOWER fails:
// 2.1 against a minimum of 2.2 is refused. A comparison that throws counts as a wrong version.
bool AchievementsModel::IsCorrectVersion() const {
  const std::string minVersion = GetGlobal(Key::kGlobalMinVersion)->AsValue()->ToString();
  if (minVersion.empty()) return true;
  try {
    return VersionUtils::CompareVersions(AppVersion(), minVersion) !=
           VersionUtils::VersionComparisonResult::LOWER;
  } catch (const std::exception&) {
    return false;
  }
}

// Reads the globals kept from the last Init at each call; nothing is cached as a flag.
bool AchievementsModel::IsEnabled() const {
  return GetGlobal(Key::kAchievementsFeatureEnabled)->AsValue()->ToBool();
}

bool AchievementsModel::PlayerIsEnoughLevel() const {
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  const std::shared_ptr<PlayerStatistics> statistics = player ? player->GetPlayerStatistics() : nullptr;
  const int64_t level = statistics ? statistics->MaxLevel() : 0;
  // The bound is inclusive: level 5 meets an unlock level of 5. Without statistics the level is 0,
  // which is enough only for an unlock level of 0 or below.
  return level >= UnlockLevel();
}

int32_t AchievementsModel::UnlockLevel() const {
  return GetGlobal(Key::kMinimumLevelForAchievements)->AsValue()->ToInt();
}

AchievementsModel::AttrNode AchievementsModel::GetGlobal(std::string_view name) const {
  const auto found = _globals.find(name);
  // A key stored with a null value reads like a missing one, so callers can convert the result
  // without a null test.
  if (found == _globals.end() || !found->second) return AttrEmpty::Shared();
  return found->second;
}

void AchievementsModel::Cleanup() {
  // The achievements' handlers, the wallet's and the statistics' end here.
  _subscriptions.clear();
  // The subscriptions are gone by now, so disposing an achievement cannot call back into the
  // handlers. The globals are kept, so the feature status still answers after a cleanup.
  for (const auto& achievement : _achievements) achievement->Dispose();
  _achievements.clear();
}

// Goes further than Cleanup, which leaves the restart action attached so that the model can be
// initialized again.
void AchievementsModel::Dispose() {
  Cleanup();
  if (_appEvents) _appEvents->GameWillRestart().Remove(_restart);
  _appEvents.reset();
}
