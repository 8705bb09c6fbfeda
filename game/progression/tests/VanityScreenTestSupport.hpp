#pragma once
// The cosmetics screen over a real stack and its shipped templates: the real manager over a
// fixture table, a player with a wallet, a level and a history of tutorial popups, the tracking
// over a recording tracker, the breadcrumbs and the log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/progression/tests/VanityTestSupport.hpp"
#include "game/progression/ui/VanityItemDataDispatcher.hpp"
#include "game/progression/ui/VanityItemInputController.hpp"
#include "game/progression/ui/VanityList.hpp"
#include "game/progression/ui/VanityScreenController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/audio/AudioManager.hpp"

namespace VanityScreenTest {

using Lanternfold::GUIControl::UIStackController;

class Breadcrumbs : public Engyn::Object, public Lanternfold::Crash::IBreadcrumbManager {
 public:
  void Log(std::string_view info) override { Lines.emplace_back(info); }
  std::vector<std::string> Lines;
};

struct Fixture : ScreenTest::ScreenFixture {
  static constexpr int64_t kStart = VanityTest::Fixture::kStart;
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  ModelTest::ScopedLogCapture logs;
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<LanguagesProgressionData> progress = std::make_shared<LanguagesProgressionData>();
  std::shared_ptr<TutorialPopupsHistoryModel> history = std::make_shared<TutorialPopupsHistoryModel>();
  std::shared_ptr<VanityTest::AppVersion> app = std::make_shared<VanityTest::AppVersion>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<VanityTrackingManager> tracking = std::make_shared<VanityTrackingManager>(tracker);
  std::shared_ptr<VanityTest::WalletLog> economy = std::make_shared<VanityTest::WalletLog>();
  std::shared_ptr<VanityManager> manager = std::make_shared<VanityManager>();
  std::shared_ptr<Breadcrumbs> breadcrumbs = std::make_shared<Breadcrumbs>();
  ResourcePool* wallet = nullptr;
  bool started = false;

  // A player at level 20; the tutorial popup seen unless asked.
  explicit Fixture(bool tutorialSeen = true) {
    At(kStart);
    audio->Library()->sounds.push_back({"btn_main", {}, "sfx", false});
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.LanguagesProgressionData = progress;
    data.TutorialPopupsHistory = history;
    progress->GetLanguageStoredData("en")->Level = 20;
    if (tutorialSeen) history->VisitPopup(VanityTutorialPopupController::HistoryId);
    playerModel->Init(std::move(data));
    wallet = &playerModel->Resources();
    manager->SetServices(game, playerModel, app, tracking, economy);
    manager->Init();
  }

  // The table (see VanityTest::Table), a player document, then the root once.
  void Start(const std::string& table, const std::string& document = "{}") {
    game->Parse(VanityTest::Json(R"({"vanity": )" + table + "}"));
    manager->Read(*VanityTest::Json(document)->AsDic());
    if (started) return;
    started = true;
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<VanityManager>().ToInstance(manager);
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<IVanityTrackingManager>().ToInstance(std::static_pointer_cast<IVanityTrackingManager>(tracking));
      c.Bind<Lanternfold::Crash::IBreadcrumbManager>().ToInstance(
          std::static_pointer_cast<Lanternfold::Crash::IBreadcrumbManager>(breadcrumbs));
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }

  // The shipped screen pushed as the title's button pushes it, settled.
  Engyn::Ref<VanityScreenController> Open() {
    auto screen = UIStackControllerExtension::InstantiateAndPushView<VanityScreenController>(
        *stack, VanityScreenController::LoadPrefab(),
        [](VanityScreenController& s) { s.Init(VanityTrackingScreenSource::MAIN_MENU); }, true);
    Settle();
    host.StepFrames(2);
    return screen;
  }
  void CloseAll() {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }
  template <class T>
  T* Top() const {
    auto top = stack->Top();
    return top && top->Controller ? dynamic_cast<T*>(top->Controller.Get()) : nullptr;
  }
  // How many controllers of that kind the stack holds.
  template <class T>
  int Stacked() const {
    int n = 0;
    for (const auto& node : stack->Stack())
      if (node && node->Controller && dynamic_cast<T*>(node->Controller.Get())) ++n;
    return n;
  }

  static std::vector<std::string> Listed(const VanityScreenController& screen) {
    std::vector<std::string> ids;
    for (const auto& cell : screen.List()->Cells()) ids.push_back(cell.Item->Id);
    return ids;
  }
  // The bound cell showing the item; none when it is not shown.
  static Engyn::Ref<VanityListCellController> CellOf(const VanityScreenController& screen,
                                                     const std::string& id) {
    for (auto* holder : screen.List()->VisibleCells())
      if (holder->Cell() && holder->Cell()->Data().Item && holder->Cell()->Data().Item->Id == id)
        return holder->Cell();
    return {};
  }
  template <class T>
  static Engyn::Ref<T> Part(const VanityListCellController& cell) {
    return cell.GetSceneObject().GetComponent<T>();
  }
  static VanityItemVisualState StateOf(const VanityListCellController& cell) {
    return Part<VanityItemDataDispatcherVisualState>(cell)->CurrentState();
  }
  // A tap on the cell's card, as the player taps it.
  void TapCell(const VanityListCellController& cell) {
    Tap(cell, "Card");
    StepUntilSettled();
  }
  // Until the stack's actions and the popups' hiding are done, and a few frames more.
  void StepUntilSettled() {
    Settle();
    host.StepUntil(
        [&] {
          for (const auto& node : stack->Stack())
            if (node && node->Controller &&
                node->Controller->State() ==
                    Lanternfold::GUIControl::UIViewController::ViewState::Disappearing)
              return false;
          return true;
        },
        300);
    Settle();
    host.StepFrames(3);
  }

  void At(int64_t timestamp) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + timestamp * Engyn::Clock::TicksPerSecond);
  }
  // The cosmetics' events but the screen openings.
  std::vector<std::string> ItemEvents() const {
    std::vector<std::string> names;
    for (const auto& e : tracker->Events)
      if (e.Name.rfind("vanity.", 0) == 0 && e.Name != "vanity.screen_open") names.push_back(e.Name);
    return names;
  }
  int Tracked(const std::string& name) const {
    int n = 0;
    for (const auto& e : tracker->Events) n += e.Name == name;
    return n;
  }
  // The error lines of the screen's own faults (a picture the test's bundles lack logs too).
  std::vector<std::string> ItemErrors() const {
    std::vector<std::string> lines;
    for (const auto& line : logs.log->Errors)
      if (line.rfind("Error: ", 0) == 0) lines.push_back(line);
    return lines;
  }
};

}  // namespace VanityScreenTest
