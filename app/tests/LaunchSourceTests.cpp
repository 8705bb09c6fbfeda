// A launch link given to the start-up (as `--launch` does) is the source the app events announce
// at their first frame; a start without one is an ordinary start, whatever an earlier run left.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "framework/app-events/EngynAppEvents.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using Lanternfold::AppEvents::EngynAppEvents;
using Lanternfold::Dependency::Services;

class LaunchSource : public Mossglyphs::Testing::AppTest {
 protected:
  // What an earlier run's `--launch` left in the data folder's preferences.
  void LeaveEarlierLaunchText() {
    auto prefs = Engyn::Prefs::Open(app->Paths().persistentDataPath);
    prefs->SetString(EngynAppEvents::SourceApplicationKey, "lf_origin=widget");
    prefs->Save();
  }

  // Boots with the launch text and steps until the app events have read their source.
  std::optional<Lanternfold::AppEvents::AppSource> BootAndRead(std::optional<std::string> launch,
                                                               std::string* prefAtFirstScene) {
    game = Mossglyphs::Boot({app,
                             {true, std::nullopt, false},
                             Engyn::HeadlessOptions{},
                             [prefAtFirstScene](Engyn::Engine&) {
                               *prefAtFirstScene = Engyn::Prefs::Current().GetString(
                                   EngynAppEvents::SourceApplicationKey, "(none)");
                             },
                             std::move(launch)});
    Engyn::HeadlessHost& host = game->Host();
    host.Step();  // the services root is made in the first frame
    auto events = Services::Resolve<Lanternfold::AppEvents::IAppEvents>();
    EXPECT_TRUE(events);
    host.StepFrames(3);  // past the component's first frame
    std::optional<Lanternfold::AppEvents::AppSource> source;
    if (events) source = events->Source();
    return source;
  }
};

TEST_F(LaunchSource, ALaunchLinkIsWrittenBeforeSceneZeroAndBecomesTheAnnouncedSource) {
  LeaveEarlierLaunchText();
  std::string pref;
  auto source = BootAndRead("mossglyphs://localhost/?lf_origin=push_notification", &pref);
  EXPECT_EQ(pref, "mossglyphs://localhost/?lf_origin=push_notification");
  ASSERT_TRUE(source);
  EXPECT_EQ(source->Scheme(), "mossglyphs");
  EXPECT_EQ(source->Parameters().at("lf_origin"), "push_notification");
}

TEST_F(LaunchSource, AStartWithoutOneClearsAnEarlierLaunchText) {
  LeaveEarlierLaunchText();
  std::string pref;
  auto source = BootAndRead(std::nullopt, &pref);
  EXPECT_EQ(pref, "(none)");
  ASSERT_TRUE(source);
  EXPECT_EQ(source->ToString(), "others://localhost/?type=engyn");
}

}  // namespace
