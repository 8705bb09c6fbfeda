#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "framework/ads/desktop/DesktopAdPreferences.hpp"
#include "framework/io/PathsManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace Mossglyphs::Testing {

inline std::filesystem::path ShippedContent() {
  return std::filesystem::path(MG_SOURCE_DIR) / "content";
}

// An app test's world: a data folder of its own, a headless app on it over the shipped content,
// and its preferences, current for the test; the earlier ones come back when the test ends,
// however it ends. The booted game goes first.
class AppTest : public ::testing::Test {
 protected:
  AppTest() { Lanternfold::IO::PathsManager::ResetForTests(); }
  ~AppTest() override {
    game.reset();
    Lanternfold::IO::PathsManager::ResetForTests();
  }

  // The real start-up, headless, with the terminal of an --until-loaded run that answers no dialog.
  Engyn::HeadlessHost& BootHeadless(Engyn::HeadlessOptions host = {},
                                    std::function<void(Engyn::Engine&)> beforeFirstScene = {}) {
    // As --ad-fill: the desktop's test ads fill only where a test asks.
    auto first = [fill = adFill, then = std::move(beforeFirstScene)](Engyn::Engine& engine) {
      Engyn::Prefs::Current().SetUnsavedString(Lanternfold::Ads::DesktopAdPreferences::NoFillKey,
                                               fill ? "0" : "1");
      if (then) then(engine);
    };
    game = Boot({app, {true, std::nullopt, false}, host, std::move(first)});
    return game->Host();
  }

  // BootHeadless, then frames until the terminal says the game was loaded (at most `maxFrames`),
  // the terminal's output swallowed; whether it loaded.
  bool BootHeadlessUntilLoaded(int maxFrames = 600,
                               std::function<void(Engyn::Engine&)> beforeFirstScene = {}) {
    testing::internal::CaptureStdout();
    Engyn::HeadlessHost& host = BootHeadless({}, std::move(beforeFirstScene));
    const bool loaded = host.StepUntil(
        [] {
          Terminal::AfterFrame();
          return Terminal::Result().loaded;
        },
        maxFrames);
    Terminal::Finish();
    testing::internal::GetCapturedStdout();
    return loaded;
  }

  Engyn::Testing::TempFolder data{"mg_app"};
  std::shared_ptr<Engyn::App> app = Engyn::App::Headless(data.Path(), ShippedContent());
  Engyn::Testing::ScopedApp scopedApp{app};
  Engyn::Testing::ScopedPrefs scopedPrefs{Engyn::Prefs::Open(data.Path())};
  std::unique_ptr<BootedGame> game;
  bool adFill = false;
};

}  // namespace Mossglyphs::Testing
