/*
 * Builds a working trivia feature for tests out of the real installer and a fixture table, with
 * fakes in place of the app's services. Constructing the root binds the fakes, runs the installer
 * and resolves the features; after that a test calls Configure and then Load to get a running
 * schedule. The accessors resolve from the same container, so tests and feature code work on
 * shared state, and the fakes stay reachable as members for driving events or changing the
 * language.
 */
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaFeatureStorageManager.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"
#include "game/installers/TriviaFeatureInstaller.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"

namespace TriviaTest {

// Holds the language as plain text that a test can change at any time. The progression data
// throws, so code that starts to depend on it fails loudly.
class FakeLanguage : public IPlayerCampaignLanguage {
 public:
  explicit FakeLanguage(std::string language) : Language(std::move(language)) {}
  const std::string& CampaignLanguage() const override { return Language; }
  void SetCampaignLanguage(std::string language) override { Language = std::move(language); }
  ::LanguagesProgressionData& GetLanguagesProgressionData() override { throw std::logic_error("not used"); }
  std::string Language;
};

// Reads the file on every call, so each root can parse a table of its own; MG_TEST_DATA_DIR has to
// be defined by the build.
inline std::string FixtureText() {
  return Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_TEST_DATA_DIR) + "/trivia-table.json");
}

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> FixtureTable() {
  return FeatureTest::Table(FixtureText());
}

// The trivia event as the game's installer binds it, with fakes for the app's services.
struct TriviaRoot {
  static constexpr int64_t kStart = 1767614400;  // the fixture schedule's start

  Lanternfold::Dependency::DependencyContainer container;
  // Kept under the concrete fake type but bound by interface below, so a test can trigger events
  // on the very object the feature listens to.
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> events =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<FeatureTest::SpyPlayerData> playerData = std::make_shared<FeatureTest::SpyPlayerData>();
  std::shared_ptr<FakeLanguage> language = std::make_shared<FakeLanguage>("en");
  std::shared_ptr<TriviaFeatureInstaller> installer = std::make_shared<TriviaFeatureInstaller>();

  // `more` binds further services before the installer runs.
  explicit TriviaRoot(const std::function<void(Lanternfold::Dependency::DependencyContainer&)>& more = {}) {
    using namespace Lanternfold;
    // Set before anything is installed, so code that reads the player's level during setup already
    // sees 10.
    playerData->HighestLevel = 10;
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
    container.Bind<Hardware::IAppInfo>().ToInstance(std::make_shared<FeatureTest::FakeAppInfo>());
    container.Bind<Base::IPlayerData>().ToInstance(playerData);
    // The hook comes after the default bindings and before the installer, so whatever it binds is
    // there when the installer runs.
    if (more) more(container);
    container.Install(installer);
    installer->Initialize(container);
    // As the configuration parser is made: the feature, its components and the managers they hold.
    (void)container.ResolveList<IFeature>();
    // The feature and the bucket manager share one language object, so a change made through the
    // member reaches both.
    Feature()->SetPlayer(language);
    Buckets()->SetPlayer(language);
  }
  std::shared_ptr<TriviaFeature> Feature() { return container.Resolve<TriviaFeature>(); }
  std::shared_ptr<TriviaFeatureModel> Model() { return container.Resolve<TriviaFeatureModel>(); }
  // Tests step the bucket through one call and read the effect through another, so this must
  // resolve to the same manager each time.
  std::shared_ptr<TriviaBucketManager> Buckets() { return container.Resolve<TriviaBucketManager>(); }
  std::shared_ptr<TriviaFeatureStorageManager> Storage() {
    return container.Resolve<TriviaFeatureStorageManager>();
  }
  std::shared_ptr<FeatureScheduleManager<TriviaFeature>> Schedule() {
    return container.Resolve<FeatureScheduleManager<TriviaFeature>>();
  }
  // The table handed over as the configuration parse does; the tutorial component reads it too.
  void Configure(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& table = FixtureTable()) {
    // The table is dereferenced without a check, so a caller passing its own must not pass null.
    Feature()->InitWithConfig(*table);
  }
  // The game loaded and the schedules followed once.
  void Load() {
    // The loaded event goes first; the schedule update then follows the configured table at the
    // current clock time.
    events->TriggerGameWasLoaded();
    Schedule()->Update();
  }
  // Only raises the restart event: the container and its bindings stay, so a test can look at what
  // the feature does with its state.
  void Restart() { events->TriggerGameWillRestart(); }
};

}  // namespace TriviaTest
