// The daily wheel's ticket in the real start-up against a back end on this machine: a player who
// comes back on the next server day is granted one ticket, saved at once and sent to the back end,
// and a restart on that same day grants none more.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStoreSection.hpp"
#include "game/model/YearMonthDay.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/ui/SpinningWheelPopupController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Lanternfold::Dependency::Services;
namespace Backend = Lanternfold::Network::Testing;

class Wheel : public Mossglyphs::Testing::BackendGame {
 protected:
  // The back end's clock moved on by a day: the next login hands the game the next server day.
  void ServeADayLater() {
    storeRoute.reset();
    packets.reset();
    login.reset();
    Backend::LoginRouteOptions options;
    options.dataFolder = accounts.Path();
    options.gameData = Mossglyphs::Testing::ShippedGameDocument();
    options.clockOffset = Mossglyphs::Testing::kServerAhead + 86400;
    login = std::make_unique<Backend::LoginRoute>(*server, options);
    packets = std::make_unique<Backend::PacketRoute>(*server, login->Accounts());
    storeRoute = std::make_unique<Backend::StoreRoute>(
        *packets, login->Accounts(),
        Backend::StoreRoute::ReadProductIds(Mossglyphs::Testing::ShippedContent() / "Resources" / "store" /
                                            "products.json"));
  }
  int64_t Tickets() const {
    auto player = Services::Resolve<PlayerModel>();
    return player ? player->Resources().Get("ticket") : -1;
  }
  bool SendNow() {
    auto queue = Services::Resolve<Lanternfold::ServerSync::ICommandQueue>();
    bool sent = false;
    queue->Send([&sent] { sent = true; });
    return StepUntil([&sent] { return sent; });
  }
  // The daily wheel while it is shown.
  static Engyn::Ref<SpinningWheelPopupController> WheelPopup() {
    auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
    if (!stack || !stack->Top() || !stack->Top()->Controller) return {};
    return Engyn::Ref<SpinningWheelPopupController>(
        dynamic_cast<SpinningWheelPopupController*>(stack->Top()->Controller.Get()));
  }
  // What the screen stack shows on top, for a failure's message.
  static std::string TopName() {
    auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
    if (!stack || !stack->Top() || !stack->Top()->Controller) return "nothing";
    auto tutorials = Services::Resolve<ITutorialManager>();
    auto title = Engyn::SceneObject::FindFirstComponent<MainMenuController>();
    return stack->Top()->Controller->GetSceneObject().Name() +
           (tutorials && tutorials->HasActive() ? " tutorial" : "") +
           (title && !title->SideButtons.ButtonsReady() ? " buttons" : "");
  }
  // The tickets and the ticket day of the player the back end keeps.
  std::pair<int64_t, YearMonthDay> Stored(const std::string& id) {
    const auto saved = login->Accounts().StoredValue(id, "data");
    if (!saved) return {-1, {}};
    auto doc = Lanternfold::Attributes::JsonAttrParser().ParseString(*saved)->AsDic();
    auto day = YearMonthDay::TryParse(*doc->Get("daily_rewards")->AsDic()->Get("date")->AsDic());
    return {doc->Get("resources")->AsDic()->GetValue("ticket")->ToLong(), day.value_or(YearMonthDay())};
  }
};

TEST_F(Wheel, ADayLaterGrantsOneTicket) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  EXPECT_EQ(Tickets(), 0) << "a new player has had today's ticket day";
  ASSERT_TRUE(SendNow());
  const std::string id = Logins().at(0).userId;
  const YearMonthDay firstDay = YearMonthDay::NowServer();

  EndGame();
  ServeADayLater();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  const YearMonthDay nextDay = YearMonthDay::NowServer();
  ASSERT_LT(firstDay, nextDay);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(Services::Resolve<PlayerModel>()->Store.SpinningWheelData()->DailyRewardLastAcquiredDate(),
            nextDay);
  ASSERT_TRUE(SendNow());
  EXPECT_EQ(Stored(id), std::make_pair(int64_t{1}, nextDay)) << "the ticket reached the back end";

  EndGame();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  EXPECT_EQ(Tickets(), 1) << "none more on the same day";
  ASSERT_TRUE(SendNow());
  EXPECT_EQ(Stored(id).first, 1);
}

// The next day's ticket opens the wheel on the title before anything else; its spin grants the
// drawn reward for the ticket; a start later that day opens no wheel.
TEST_F(Wheel, TheDailyTicketSpinsOnceHeadless) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  // Past the first levels' fast play, whose title holds back its start-up popups.
  Services::Resolve<PlayerModel>()->SetHighestLevelNotCompleted(30);
  ASSERT_TRUE(SendNow());
  EndGame();
  ServeADayLater();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_EQ(Tickets(), 1);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(WheelPopup()); }, 900))
      << "the title's first popup: " << TopName();
  Engyn::Ref<SpinningWheelPopupController> popup = WheelPopup();
  ASSERT_TRUE(StepUntil(
      [&] { return popup->State() == Lanternfold::GUIControl::UIViewController::ViewState::Shown; }, 300));
  ASSERT_TRUE(popup->SpinButton()->GetSceneObject().ActiveInHierarchy());
  if (auto wheel = popup->Wheel()->Wheel()) wheel->SeedRandom(11);
  auto player = Services::Resolve<PlayerModel>();
  const ResourcePool before = player->Resources();
  ResourcePool granted;
  auto heard =
      popup->Wheel()->OnWheelAnimationCompleted.Subscribe([&](const ResourcePool& r) { granted = r; });
  popup->SpinButton()->OnClick().Invoke();
  ASSERT_TRUE(popup->Wheel()->IsAnimating()) << popup->Wheel()->RewardPending();
  ASSERT_TRUE(StepUntil([&] { return !granted.Entries().empty(); }, 1800)) << "the wheel stops";
  ASSERT_EQ(granted.Entries().size(), 1u);
  const auto& [name, amount] = granted.Entries().front();
  EXPECT_EQ(player->Resources().Get(name) - before.Get(name), amount - (name == "ticket" ? 1 : 0));
  EXPECT_EQ(Tickets(), name == "ticket" ? amount : 0);
  popup->Wheel()->OnRewardTap();
  popup->TapAnywhereToClose();
  ASSERT_TRUE(StepUntil([&] { return !WheelPopup(); }, 300));
  ASSERT_TRUE(SendNow());

  EndGame();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  bool shown = false;
  StepUntil(
      [&] {
        shown |= static_cast<bool>(WheelPopup());
        return false;
      },
      900);
  EXPECT_FALSE(shown && name != "ticket") << "no second wheel that day";
}

// The shipped rows: theme 0, a dated theme and the trivia event's, a list that fills the wheel with its three
// always-shown entries first, the video spins, and the subscription's settings.
TEST(WheelContent, TheShippedRowsRead) {
  auto document =
      Lanternfold::Attributes::JsonAttrParser().ParseString(Mossglyphs::Testing::ShippedGameDocument());
  auto config = document->AsDic()->Get("config");
  ASSERT_TRUE(config && config->IsDic());
  SpinningWheelModel wheel(*config->AsDic());
  ASSERT_EQ(wheel.Themes().size(), 3u);
  EXPECT_EQ(wheel.GetTheme(0)->Cost(), "ticket");
  // The trivia event's wheel, spun with its own tickets.
  EXPECT_EQ(wheel.GetTheme(2)->Cost(), "trivia_ticket");
  ASSERT_TRUE(wheel.Entries(wheel.GetTheme(2)->RewardsId()));
  EXPECT_TRUE(wheel.GetTheme(1)->TsStart() && wheel.GetTheme(1)->TsFinish());
  ASSERT_TRUE(wheel.Entries("daily_wheel"));
  EXPECT_EQ(wheel.Entries("daily_wheel")->size(), 10u);
  const auto list = wheel.GetWheelData(wheel.GetTheme(0)->RewardsId(), SpinningWheelModel::TOTAL_REWARDS);
  ASSERT_EQ(list.Count(), SpinningWheelModel::TOTAL_REWARDS);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.DataList()[i].value, wheel.Entries("daily_wheel")->at(i));
  EXPECT_EQ(wheel.DailyRewardAdsFreeMaxSpins(), 3);

  const auto subscriptions = SubscriptionsManager::ParseConfig(config->AsDic()->Get("subscriptions"));
  EXPECT_EQ(subscriptions.ExtraDailySpinTicket, 1);
  EXPECT_EQ(subscriptions.TimeBetweenPurchaseReminder, 86400);
  EXPECT_EQ(subscriptions.DailyRewards.Get("gold"), 50);
}

}  // namespace
