#include "app/TerminalStartup.hpp"

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Format.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/game-loading/ILoadingManager.hpp"
#include "framework/login/ILoginService.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Mossglyphs::Terminal {

namespace {

Options g_options;
Outcome g_outcome;
std::vector<std::function<void()>> g_answers;
std::string g_message;
int g_percent = -1;
bool g_barOpen = false;
bool g_warnedAnswer = false;     // an --alert-answer beyond a dialog's buttons is reported once
bool g_answeredFailure = false;  // a failed start's error dialog is answered once, not every retry
bool g_window = false;           // a window shows the dialogs in the game

// "Campaign en: level 1, 500 levels.": the campaign language, its highest level not completed and
// the levels loaded; nothing without a game model.
void PrintCampaign() {
  using Lanternfold::Dependency::Services;
  auto game = Services::Resolve<GameModel>();
  if (!game || !game->Player()) return;
  auto levelManager = Services::Resolve<LevelManager>();
  const int32_t levels =
      levelManager && levelManager->Levels() ? levelManager->Levels()->GetNumOfLevels() : 0;
  PlayerModel& player = *game->Player();
  const std::string language = player.CampaignLanguage();
  const int32_t level = player.HighestLevelNotCompleted();
  std::fputs(
      Lanternfold::Utils::Format("Campaign {0}: level {1}, {2} levels.\n", language, level, levels).c_str(),
      stdout);
}

void EndBarLine() {
  if (g_barOpen) std::fputc('\n', stdout);
  g_barOpen = false;
}

void DrawBar(float progress, const std::string& message) {
  if (!std::isfinite(progress)) progress = 0;
  progress = progress < 0 ? 0 : progress > 1 ? 1 : progress;
  const int percent = static_cast<int>(progress * 100.f + 0.5f);
  if (percent == g_percent && message == g_message) return;
  // Plain output (a log, a pipe) gets a line per message and per tenth, not one per frame.
  if (!g_options.tty && message == g_message && g_percent >= 0 && percent / 10 == g_percent / 10 &&
      percent != 100)
    return;
  g_percent = percent;
  g_message = message;
  constexpr int width = 30;
  const int filled = percent * width / 100;
  std::string bar(static_cast<size_t>(filled), '#');
  bar.append(static_cast<size_t>(width - filled), '-');
  if (g_options.tty) {
    std::fprintf(stdout, "\r[%s] %3d%% %s\033[K", bar.c_str(), percent, message.c_str());
    g_barOpen = true;
  } else {
    std::fprintf(stdout, "[%s] %3d%% %s\n", bar.c_str(), percent, message.c_str());
  }
  std::fflush(stdout);
}

// Writes the dialog to the terminal and answers it after the frame.
class TerminalAlertView final : public Engyn::Object, public Lanternfold::Alert::IAlertView {
 public:
  // None prints as nothing.
  void SetMessage(std::optional<std::string> message) override { _message = std::move(message).value_or(""); }
  void SetTitle(std::optional<std::string> title) override { _title = std::move(title).value_or(""); }
  void SetSignature(std::optional<std::string> signature) override {
    _signature = std::move(signature).value_or("");
  }
  void SetButtons(std::vector<std::string> buttons) override { _buttons = std::move(buttons); }
  void SetInput(bool) override {}
  std::optional<std::string> InputText() const override { return std::nullopt; }
  void Dispose() override {}
  std::shared_ptr<IAlertView> Clone() const override { return std::make_shared<TerminalAlertView>(); }

  void Show(Lanternfold::Alert::ResultDelegate dlg) override {
    EndBarLine();
    std::fprintf(stdout, "+-- %s\n", _title.c_str());
    if (!_message.empty()) std::fprintf(stdout, "| %s\n", _message.c_str());
    if (!_signature.empty()) std::fprintf(stdout, "| (%s)\n", _signature.c_str());
    std::string buttons;
    for (size_t i = 0; i < _buttons.size(); ++i)
      buttons += Lanternfold::Utils::Format("{0}[{1}] {2}", i ? "  " : "", i, _buttons[i]);
    std::fprintf(stdout, "| %s\n", buttons.c_str());
    if (g_outcome.failure && !g_outcome.loaded && g_answeredFailure) {
      // The failed start's dialog was answered once already; the run ends with its error.
      std::fputs("+-> not answered: the start failed\n", stdout);
      std::fflush(stdout);
      g_percent = -1;
      return;
    }
    int32_t answer = g_options.alertAnswer.value_or(0);
    if (answer < 0 || static_cast<size_t>(answer) >= _buttons.size()) {
      if (g_options.alertAnswer && !g_warnedAnswer) {
        g_warnedAnswer = true;
        std::fprintf(stderr,
                     "mossglyphs: --alert-answer %d names no button of the dialog \"%s\" (%zu buttons); "
                     "taking the first\n",
                     answer, _title.c_str(), _buttons.size());
      }
      answer = 0;
    }
    std::fprintf(stdout, "+-> %d%s%s\n", answer, _buttons.empty() ? "" : " ",
                 _buttons.empty() ? "" : _buttons[static_cast<size_t>(answer)].c_str());
    std::fflush(stdout);
    g_percent = -1;  // draw the bar again after the dialog
    g_answers.push_back([dlg = std::move(dlg), answer] {
      if (dlg) dlg(answer);
    });
  }

 private:
  std::string _title, _message, _signature;
  std::vector<std::string> _buttons;
};

}  // namespace

void Configure(const Options& options) {
  // A new run: nothing drawn, answered or decided yet.
  g_options = options;
  g_outcome = {};
  g_answers.clear();
  g_message.clear();
  g_percent = -1;
  g_barOpen = false;
  g_warnedAnswer = false;
  g_answeredFailure = false;
  g_window = false;
  // A step that throws ends the loading for good: the run reports it instead of waiting.
  static Engyn::Subscription failures = Engyn::Debug::LogMessageReceived().Subscribe(
      [](const std::string& message, const std::string&, Engyn::LogType type) {
        if (type == Engyn::LogType::Exception && !g_outcome.loaded && !g_outcome.failure)
          g_outcome.failure = message;
      });
}
const Outcome& Result() {
  return g_outcome;
}

void SetWindow(bool window) {
  g_window = window;
}

bool PlayerAnswersInWindow() {
  return g_window && !g_options.alertAnswer;
}

void AfterFrame() {
  auto answers = std::move(g_answers);
  g_answers.clear();
  for (auto& answer : answers) {
    // Once the start has failed, its error dialog is answered once: a retry that fails again
    // would otherwise be asked and answered every frame.
    if (g_outcome.failure && !g_outcome.loaded && std::exchange(g_answeredFailure, true)) continue;
    answer();
  }
}

void Finish() {
  EndBarLine();
}

void TerminalInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using namespace Lanternfold;
  // In a window the player answers the game's own alert, unless the command line answers.
  if (!PlayerAnswersInWindow())
    container.Bind<Alert::IAlertView>().ToInstance(std::make_shared<TerminalAlertView>());
  container.Listen<GameLoading::ILoadingManager>().Then(
      [](Dependency::IResolutionContainer&, std::shared_ptr<GameLoading::ILoadingManager> manager) {
        // Progress comes right after the message in every step: draw once with both.
        auto pending = std::make_shared<std::string>();
        manager->MessageChanged() += [pending](const std::string& message) { *pending = message; };
        manager->ProgressChanged() += [pending](float progress) { DrawBar(progress, *pending); };
      });
  container.Listen<AppEvents::IAppEvents>().Then(
      [](Dependency::IResolutionContainer&, std::shared_ptr<AppEvents::IAppEvents> events) {
        // Last of the game-was-loaded list: everything else has run by then.
        events->GameWasLoaded().Add(INT32_MIN, [] {
          EndBarLine();
          std::fputs("The game was loaded.\n", stdout);
          PrintCampaign();
          std::fflush(stdout);
          g_outcome.loaded = true;
        });
      });
  // The store's product list at each successful load (the local back end's test store).
  container.Listen<Purchase::IPurchaseService>().Then([](Dependency::IResolutionContainer&,
                                                         std::shared_ptr<Purchase::IPurchaseService> store) {
    std::weak_ptr<Purchase::IPurchaseService> weak = store;
    store->ProductsUpdated() += [weak](Purchase::LoadProductsState state, const std::optional<Base::Error>&) {
      auto service = weak.lock();
      if (!service || state != Purchase::LoadProductsState::Success) return;
      std::string line = service->PlatformSettings().TestStore ? "Test store products:" : "Store products:";
      for (const auto& product : service->ProductList())
        line += " " + product.Id + " " + product.FormattedPrice + ",";
      if (line.back() == ',') line.pop_back();
      EndBarLine();
      std::fputs((line + "\n").c_str(), stdout);
      std::fflush(stdout);
    };
  });
  container.Listen<Login::ILoginService>().Then([](Dependency::IResolutionContainer&,
                                                   std::shared_ptr<Login::ILoginService> login) {
    login->ErrorEvent() +=
        [](Login::ErrorType type, const Base::Error& err, const Attributes::AttrPtr<Attributes::Attr>&) {
          // The first login error fails the start (a retry that works still loads the game).
          if (!g_outcome.loaded && !g_outcome.failure)
            g_outcome.failure = Utils::Format("login failed: {0} {1}", Login::ToString(type), err.ToString());
        };
  });
}

void RegisterTerminalTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<TerminalInstaller>(registry, "game");
}

}  // namespace Mossglyphs::Terminal
