#pragma once
// What the wheel's screen tests start from: the store's screen fixture with the real wheel
// manager and tracking over a small configuration, videos the test makes ready and answers, and
// the wheel's sounds in the audio library.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/SpinningWheelManager.hpp"
#include "game/store/SpinningWheelTrackingManager.hpp"
#include "game/store/tests/StoreSupport.hpp"
#include "game/store/ui/SpinningWheelPopupController.hpp"

namespace WheelUiTest {

using namespace StoreTest;

// A video the test makes ready, with a daily count the play uses up, answered by the test.
class WheelAds : public FakeAds {
 public:
  int32_t GetRemainingAds(AdsSource source) override {
    return source == AdsSource::DailyReward ? Remaining : 0;
  }
  void LoadRewardedVideo(AdsSource source) override { Loads.push_back(source); }
  void PlayRewardedVideo(AdsSource source) override { Plays.push_back(source); }
  // The network's reward: the source's count grows first, as the real manager does.
  void Reward() {
    --Remaining;
    OnRewardGiven.Raise();
  }
  int32_t Remaining = 0;
  std::vector<AdsSource> Loads;
  std::vector<AdsSource> Plays;
};

// Eight gold rewards of 10 … 80, each always shown, in order.
inline std::string EightGold() {
  std::string rows = "[";
  for (int i = 1; i <= 8; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"reward": {"gold": )" + std::to_string(i * 10) +
            R"(}, "weight": 1, "appear_weight": 1})";
  return rows + "]";
}

inline std::string Config(const std::string& rewards, const std::string& themeExtra = "") {
  return R"({"spinning_wheel": {"themes": [{"id": 0, "cost": "ticket", "rewards": "daily",
      "popup_background": "wheel_popup_bg", "background": "wheel_disc", "selector": "wheel_selector",
      "wheel_center": "wheel_center", "decoration_basic": "wheel_sparkle", "pie_normal": "wheel_pie_normal",
      "pie_special": "wheel_pie_special")" +
         themeExtra + R"(}], "daily": )" + rewards +
         R"(, "config": [{"key": "daily_reward_video_ads_max_free_spins", "value": 3}]}})";
}

struct WheelPopupFixture : StoreFixture {
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<WheelAds> wheelAds = std::make_shared<WheelAds>();
  std::shared_ptr<SpinningWheelManager> manager;
  std::shared_ptr<SpinningWheelTrackingManager> wheelTracking;

  void Begin(const std::string& config = Config(EightGold())) {
    ads = wheelAds;
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(config));
    game->SpinningWheelModel()->SeedRandom(7);
    playerModel->SetHighestLevelNotCompleted(12);
    manager = std::make_shared<SpinningWheelManager>(SpinningWheelManager::Services{
        playerModel, game, wheelAds, std::make_shared<SubscriptionsFeatureStatus>(), nullptr, nullptr, saver,
        nullptr});
    wheelTracking = std::make_shared<SpinningWheelTrackingManager>(tracker, playerModel);
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<ISpinningWheelManager>().ToInstance(std::static_pointer_cast<ISpinningWheelManager>(manager));
      c.Bind<ISpinningWheelTrackingManager>().ToInstance(
          std::static_pointer_cast<ISpinningWheelTrackingManager>(wheelTracking));
    };
    Start();
    for (const char* sound : {"sfx_wheel_click", "stg_wheel_01", "stg_wheel_02"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
  }
  Ref<SpinningWheelPopupController> Open(int seed = 3) {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<SpinningWheelPopupController>(
        *stack, SpinningWheelPopupController::LoadPrefab(),
        [](SpinningWheelPopupController& p) { p.Init("DailyTicket"); });
    if (popup && popup->Wheel() && popup->Wheel()->Wheel()) popup->Wheel()->Wheel()->SeedRandom(seed);
    Settle();
    // A template that does not load names its fault in the log.
    if (!popup)
      for (const auto& e : host.Log().Messages(Engyn::LogType::Exception)) ADD_FAILURE() << e;
    return popup;
  }
  // Steps until the wheel has stopped and shows its reward.
  bool UntilStopped(const Ref<SpinningWheelPopupController>& popup) {
    return host.StepUntil([&] { return !popup->Wheel()->IsAnimating(); }, 900);
  }
  int64_t Tickets() const { return playerModel->Resources().Get("ticket"); }
  int64_t Gold() const { return playerModel->Resources().Get("gold"); }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }
};

}  // namespace WheelUiTest
