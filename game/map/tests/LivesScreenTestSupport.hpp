/*
 * Starts a service container around a simulated player and clock, then lets a test push the lives
 * popup or run the flow that may show it. Start comes first: it fills the wallet, stores the
 * bindings, starts the root and resolves the services kept in lives and flow, and Flow calls the
 * second of these. The outcome of a flow is read from the two counters, and the gold spent or
 * gained from the economy events that the world records.
 */
#pragma once
// The lives' screens on a real stack with the shipped templates: the screen fixture's services
// with the lives world's player, clock, configuration, tracking, scheduler and app moments, and
// either this build's installer (the empty manager) or the full manager bound by its factory.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/installers/LivesSystemInstaller.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "game/map/tests/LivesTestSupport.hpp"
#include "game/map/ui/LivesPopupController.hpp"
#include "game/map/ui/LivesUIFlowHelper.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

namespace LivesTest {

using Events = std::vector<std::pair<int64_t, std::string>>;
using Lanternfold::GUIControl::UIStackController;

struct LivesScreenFixture : ScreenTest::ScreenFixture {
  LivesTest::LivesWorld world{5, 0};
  std::shared_ptr<ILivesDataProvider> lives;
  std::shared_ptr<ILivesUIFlowHelper> flow;
  int played = 0;
  int notPlayed = 0;

  // The services with the empty manager of this build, or with the full manager and `current`
  // lives and `gold`.
  void Start(bool fullManager, int64_t current = 5, int64_t gold = 2000) {
    world.player->Resources().Set("lives", current);
    world.player->Resources().Set("gold", gold);
    // Has to be set before StartRoot, which builds the container. The flag is captured by value
    // because the stored function outlives this call; the world is reached through `this`, so the
    // fixture must outlive the container.
    extraBindings = [this, fullManager](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<TrackingManager>().ToInstance(world.tracking);
      c.Bind<IEconomyTracker>().ToInstance(world.tracking->WalletTracker());
      c.Bind<ConfigModel>().ToInstance(world.config);
      c.Bind<Lanternfold::AppEvents::IAppEvents>().ToInstance(world.appEvents);
      c.Bind<Lanternfold::Utils::IUpdateScheduler>().ToInstance(world.scheduler);
      // The pointer shares ownership with the stack's owner while pointing at the stack itself, so
      // no second owner is created. It is made inside the method, when the stack is asked for, not
      // when the binding is written.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
      // The installer and the hand-written lives bindings below exclude each other; the early
      // return keeps one set from being added to the other.
      if (!fullManager) {
        c.Install(std::make_shared<LivesSystemInstaller>());
        return;
      }
      c.Bind<ILivesConfigProvider>().ToInstance(world.configProvider);
      c.Bind<ILivesTrackingManager>().ToInstance(world.livesTracking);
      c.Bind<LivesManager>().ToMethod(&LivesSystemInstaller::CreateLivesManager);
      c.Bind<ILivesManager>().ToLookup<LivesManager>();
      c.Bind<ILivesManagerAdmin>().ToLookup<LivesManager>();
      c.Bind<ILivesDataProvider>().ToLookup<LivesManager>();
      c.Bind<ILivesUIFlowHelper>().ToMethod(&LivesSystemInstaller::CreateLivesUIFlowHelper);
    };
    StartRoot();
    // Resolved before the loaded moment fires, so that the manager behind it exists and can hear
    // it. A manager created afterwards would miss its loading refill and its place in the
    // scheduler.
    lives = Lanternfold::Dependency::Services::Resolve<ILivesDataProvider>();
    world.appEvents->TriggerGameWasLoaded();
    flow = Lanternfold::Dependency::Services::Resolve<ILivesUIFlowHelper>();
  }

  Engyn::Ref<LivesPopupController> Push(std::function<void()> onClose = nullptr) {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<LivesPopupController>(
        *stack, LivesPopupController::LoadTemplate(), [&](LivesPopupController& p) { p.Init(onClose); },
        false);
    Settle();
    return popup;
  }
  Engyn::Ref<LivesPopupController> Top() const {
    // An empty stack gives an empty reference here, so a test can check that no popup is open.
    auto top = stack->Top();
    return top ? Engyn::RefCast<LivesPopupController>(top->Controller) : Engyn::Ref<LivesPopupController>();
  }
  void Flow() {
    flow->HandleFlowWithLivesPopup([this] { ++played; }, [this] { ++notPlayed; });
  }
  static bool Shown(const Engyn::Component& c) { return c.GetSceneObject().ActiveInHierarchy(); }
  // A text without a key gives an empty string, so a comparison with an expected key fails instead
  // of reading through null.
  static std::string Key(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text) {
    return text->GetLocalizedTextKey() ? text->GetLocalizedTextKey()->Key() : "";
  }
  Events GoldEvents() const {
    Events out;
    for (const auto& d : world.tracked)
      if (d.Resource == "gold") out.emplace_back(d.Amount, d.Category);
    return out;
  }
};

}  // namespace LivesTest
