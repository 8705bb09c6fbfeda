// The daily wheel over any JSON: the text read as the "spinning_wheel" table, then as the saved
// "daily_rewards" and "subscriptions" sections and as the "subscriptions" table. Nothing throws, a
// composed wheel never holds more entries than its list or an empty one, every theme answers its
// pictures, and a saved section written back reads back the same.
#include <cstdint>
#include <exception>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/SubscriptionsPlayerData.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  AttrPtr<Attr> node;
  try {
    node = JsonAttrParser().ParseString(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  if (!node) return 0;

  auto config = MakeAttr<AttrDic>();
  config->Set("spinning_wheel", node);
  SpinningWheelModel model(*config);
  model.SeedRandom(1);
  FuzzCheck(model.GetActiveTheme() != nullptr, "no active theme");
  FuzzCheck(model.GetTheme(-1) != nullptr && model.GetTheme(-1)->Id() == 0,
            "an unknown theme is not theme 0");
  for (const auto& theme : model.Themes()) {
    for (int32_t pie = -1; pie <= SpinningWheelModel::TOTAL_REWARDS; ++pie) {
      (void)theme->GetAssetPieNormal(pie);
      (void)theme->GetAssetPieSpecial(pie);
    }
    for (int32_t amount : {0, 1, SpinningWheelModel::TOTAL_REWARDS}) {
      const auto wheel = model.GetWheelData(theme->RewardsId(), amount);
      const auto* entries = model.Entries(theme->RewardsId());
      FuzzCheck(wheel.Count() <= (entries ? static_cast<int32_t>(entries->size()) : 0),
                "a wheel past its list");
      for (const auto& entry : wheel.DataList())
        FuzzCheck(entry.value != nullptr, "an empty entry on a wheel");
    }
  }
  (void)model.DailyRewardAdsFreeMaxSpins();

  SpinningWheelPlayerModel wheelDays;
  wheelDays.Parse(node);
  SpinningWheelPlayerModel again;
  again.Parse(wheelDays.Serialize());
  FuzzCheck(again.DailyRewardLastAcquiredDate() == wheelDays.DailyRewardLastAcquiredDate() &&
                again.DailyRewardAdsLastResetDate() == wheelDays.DailyRewardAdsLastResetDate(),
            "the wheel's days do not read back");

  auto document = MakeAttr<AttrDic>();
  document->Set(SubscriptionsPlayerData::SectionKey, node);
  SubscriptionsPlayerData section;
  section.Read(*document);
  auto written = MakeAttr<AttrDic>();
  section.Write(*written);
  SubscriptionsPlayerData reread;
  reread.Read(*written);
  FuzzCheck(reread.PendingDailyReward == section.PendingDailyReward &&
                reread.PurchaseReminderTimestamp == section.PurchaseReminderTimestamp,
            "the subscriptions' section does not read back");

  (void)SubscriptionsManager::ParseConfig(node);
  return 0;
}
