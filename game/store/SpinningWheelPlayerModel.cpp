/*
 * Loads, saves and advances the two server days behind the daily wheel. Parse lays stored days
 * over those the constructor set, CheckDailyRewardDate compares the ticket day with the current
 * server day and moves it forward, and Serialize writes both days under the keys Parse reads. The
 * second day is loaded and saved but takes no part in the ticket decision.
 */
#include "game/store/SpinningWheelPlayerModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/QPResourcesUtils.hpp"

using namespace Lanternfold::Attributes;

namespace {

constexpr const char* kDate = "date";
constexpr const char* kAdsDateKey = "ads_date_key";

// Leaves day untouched when the key is absent, holds no dictionary or does not parse.
void ReadDay(const AttrDic& section, std::string_view key, YearMonthDay& day) {
  AttrPtr<Attr> node;
  if (!section.TryGet(key, node) || !node || !node->IsDic()) return;
  if (auto read = YearMonthDay::TryParse(*node->AsDic())) day = *read;
}

}  // namespace

// The reset date is declared first in the class, so it is initialised first and can seed the
// other; one clock read gives both the same day.
SpinningWheelPlayerModel::SpinningWheelPlayerModel()
    : _dailyRewardAdsLastResetDate(YearMonthDay::NowServer()),
      _dailyRewardLastAcquiredDate(_dailyRewardAdsLastResetDate) {}

void SpinningWheelPlayerModel::Parse(const AttrPtr<Attr>& root) {
  if (!root || !root->IsDic()) return;
  const auto section = root->AsDic();
  ReadDay(*section, kDate, _dailyRewardLastAcquiredDate);
  ReadDay(*section, kAdsDateKey, _dailyRewardAdsLastResetDate);
}

AttrPtr<Attr> SpinningWheelPlayerModel::Serialize() const {
  auto section = MakeAttr<AttrDic>();
  section->Set(kDate, _dailyRewardLastAcquiredDate.Serialize());
  section->Set(kAdsDateKey, _dailyRewardAdsLastResetDate.Serialize());
  return section;
}

bool SpinningWheelPlayerModel::CheckDailyRewardDate(IPlayerResources& player, ResourceType activeTicket,
                                                    const EconomyTracking& tracking,
                                                    const std::function<void()>& onNewDay) {
  const YearMonthDay today = YearMonthDay::NowServer();
  if (!(_dailyRewardLastAcquiredDate < today)) return false;
  // A theme without a known ticket would put a stray resource in the wallet.
  if (activeTicket == ResourceType::NONE || activeTicket == ResourceType::VANITY_ITEM) return false;
  // Runs before the grant and before the stored day moves, so the callback still sees the old day.
  if (onNewDay) onNewDay();
  QPResourcesUtils::ModifyResourceTracked(player, activeTicket, 1, tracking, DailyRewardCategory, "", "");
  _dailyRewardLastAcquiredDate = today;
  return true;
}
