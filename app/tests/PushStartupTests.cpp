// Push registration against the local back end, headless: the desktop's development token is
// registered once, and a second start on the same device sends nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/OfflineServicesInstaller.hpp"
#include "app/tests/BackendGame.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/marketing/MarketingInstallers.hpp"
#include "framework/push/PushNotificationsInstaller.hpp"
#include "framework/push/PushNotificationsManager.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/support/HelpshiftInstaller.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using Lanternfold::PushNotifications::PushNotificationsInstaller;
using Lanternfold::PushNotifications::PushNotificationsManager;

// Counts matches that don't overlap, since each search resumes after the whole of the last match:
// "aa" is found twice in "aaaa", not three times. `what` must not be empty, because an empty match
// would never move `at` forward.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class Push : public BackendGame {
 protected:
  // The switch is static and belongs to no single game, so it is turned on before the test body
  // boots one. The destructor turns it off again so that it does not carry over into later tests
  // in the same process.
  Push() { PushNotificationsInstaller::SetDesktopDevelopmentToken(true); }
  ~Push() override { PushNotificationsInstaller::SetDesktopDevelopmentToken(false); }

  // Sends the queue's packet and waits for its answer.
  bool SendNow() {
    // The answer arrives through a callback while frames run, so the flag is polled by stepping.
    // False means no answer came within StepUntil's limit.
    bool sent = false;
    Services::Resolve<Lanternfold::ServerSync::ICommandQueue>()->Send([&sent] { sent = true; });
    return StepUntil([&sent] { return sent; });
  }
};

TEST_F(Push, TokenSentOnceHeadless) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(Services::Resolve<PushNotificationsManager>());
  // The game has to send the registration by itself first. Only then does SendNow push out
  // whatever is still queued, so a second registration waiting behind the first would show up in
  // the count below.
  ASSERT_TRUE(StepUntil([this] { return Packets().find(R"("push_enabled")") != std::string::npos; }))
      << Packets();
  ASSERT_TRUE(SendNow());
  const std::string first = Packets();
  EXPECT_EQ(Count(first, R"("push_enabled")"), 1u) << first;
  EXPECT_NE(first.find(R"("token":"desktop-token","enabled":true)"), std::string::npos) << first;
  // The second start relies on this stored token to know that the device is registered, so the
  // game must not be ended before it is written.
  ASSERT_TRUE(StepUntil([] {
    return Engyn::Prefs::Current().GetString(PushNotificationsManager::PushTokenKey) == "desktop-token";
  })) << "the confirmation is kept";

  EndGame();
  // Cleared after the first game has ended and before the next one boots, so the log then holds
  // the second start's packets alone.
  server->ClearLog();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  // Something that is not sent cannot be waited for. Two full round trips give a late registration
  // the chance to appear: the second carries anything queued while the first was being answered.
  ASSERT_TRUE(SendNow());
  ASSERT_TRUE(SendNow());
  EXPECT_EQ(Count(Packets(), R"("push_enabled")"), 0u) << Packets();
}

// No key is built in and the desktop's development forms are off in what ships.
TEST(SdkInstallers, ShipWithEmptyKeysAndTheDesktopFormsOff) {
  Engyn::HeadlessHost host;
  // Static, so the registry is still there when the installers loaded below are released at the
  // end of the test. The types are registered and the root is set before the first Load, which
  // takes paths relative to that root.
  static Engyn::TypeRegistry registry;
  Mossglyphs::RegisterAppTypes(registry);
  Engyn::Resources::SetRoot(Mossglyphs::Testing::ShippedContent() / Engyn::Resources::FolderName);
  auto push = Engyn::Resources::Load<PushNotificationsInstaller>("Installers/PushNotificationsInstaller");
  ASSERT_TRUE(push);
  EXPECT_FALSE(push->Settings.DesktopDevelopmentToken);
  auto support =
      Engyn::Resources::Load<Lanternfold::Support::HelpshiftInstaller>("Installers/HelpshiftInstaller");
  ASSERT_TRUE(support);
  EXPECT_TRUE(support->Settings.InstallSettings.ApiKey.empty());
  EXPECT_TRUE(support->Settings.InstallSettings.DomainName.empty());
  EXPECT_FALSE(support->Settings.DesktopDevelopmentPopup);
  auto attribution =
      Engyn::Resources::Load<Lanternfold::Marketing::AppsFlyerInstaller>("Installers/AppsFlyerInstaller");
  ASSERT_TRUE(attribution);
  EXPECT_TRUE(attribution->Settings.AppsFlyerDevKey.empty());
  EXPECT_TRUE(attribution->Settings.OneLinkId.empty());
  // For the last two installers, loading as the expected type is the whole check.
  ASSERT_TRUE(
      Engyn::Resources::Load<Lanternfold::Marketing::MarketingInstaller>("Installers/MarketingInstaller"));
  ASSERT_TRUE(Engyn::Resources::Load<Lanternfold::FirebaseAnalytics::FirebaseAnalyticsInstaller>(
      "Installers/FirebaseAnalyticsInstaller"));
}

}  // namespace
