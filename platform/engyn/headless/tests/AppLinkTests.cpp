/*
 * Checks that the App's pause, focus and quit notices reach behaviours through a headless host,
 * and that stepping frames completes web requests a routine waits on. Both tests record what
 * happened with its frame number in g_log and compare the whole list, so order and timing are
 * checked together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using namespace Engyn;

std::vector<std::string> g_log;

class Listener : public Behaviour {
  ENGYN_TYPE(Listener, (Engyn::Behaviour))
 protected:
  void OnApplicationFocus(bool focused) override { Write(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { Write(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Write("quit"); }
  void Write(const char* what) {
    g_log.push_back(std::string(what) + "@" + std::to_string(Time::frameCount()));
  }
};

// A headless App of its own for each test, put back afterwards.
struct AppScope {
  std::shared_ptr<App> app = App::Headless(std::filesystem::temp_directory_path());
  Testing::ScopedApp current{app};
};

TEST(AppLink, NoticesReachBehavioursInTheNextInputPhaseAndQuitOnlyOnce) {
  g_log.clear();
  // Made before the host, which links to whichever App is current when it is built.
  AppScope scoped;
  {
    // The block ends the host before the last comparison, so anything its teardown logged would
    // show there.
    HeadlessHost host;
    SceneObject::Create("L")->AddComponent<Listener>();
    host.Step();
    scoped.app->NotifyPause(true);
    scoped.app->NotifyFocus(false);
    EXPECT_TRUE(g_log.empty()) << "delivered in the frame, not in the call";
    host.Step();
    scoped.app->NotifyFocus(true);
    scoped.app->NotifyPause(false);
    host.Step();
    // Unlike pause and focus, this is delivered within the call: it is logged with no further
    // step, while the frame count is still 3.
    scoped.app->NotifyQuitting();
    EXPECT_EQ(g_log.back(), "quit@3") << "no frame follows a quit notice";
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"pause@2", "blur@2", "focus@3", "resume@3", "quit@3"}))
      << "the engine's teardown sends no second quit";
}

// The request is taken by value, so the coroutine's frame keeps it alive across the wait.
Routine Fetch(std::shared_ptr<WebRequest> request) {
  co_yield request->SendWebRequest();
  g_log.push_back("answered@" + std::to_string(Time::frameCount()) + ": " + request->Text());
}

TEST(AppLink, TheFramePollsTheWebTransportSoRoutinesCanWaitOnRequests) {
  g_log.clear();
  AppScope scoped;
  auto fake = std::make_shared<FakeWebTransport>();
  fake->On("https://example.test/", FakeWebResponse{.body = "moss", .delayFrames = 1});
  ScopedWebTransport transport(fake);
  HeadlessHost host;
  // Listener serves here only as a behaviour to run the routine on.
  SceneObject::Create("Fetcher")->AddComponent<Listener>()->StartCoroutine(
      Fetch(WebRequest::Get("https://example.test/word")));
  // The answer is due in frame 2; a third step would reveal a repeated one.
  host.StepFrames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"answered@2: moss"}));
}

}  // namespace
