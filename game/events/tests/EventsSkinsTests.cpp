// The event skins: which one is current by its window, the default one (the shipped squirrel when
// the configuration names none), and the two shapes of the "liveops_skin" list; the downloads the
// windows ask for, and the skin manager's remembered pictures in the device preference.
#include <gtest/gtest.h>

#include <string>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "game/events/EventSkinManager.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace {

using namespace Lanternfold::Attributes;

// Builds a model with neither a download callback nor a scheduler, for the tests that only look
// skins up by time.
EventsSkinsModel Skins(const std::string& json) {
  return EventsSkinsModel(JsonAttrParser().ParseString(json)->AsList());
}

// The windows overlap on purpose of the lookup: spring holds from 100 to 199 and early from 150 to
// 299, so between 150 and 199 the order of the list decides. The third one ends by a number of
// days instead of a timestamp, and the default has no window at all.
const char* kSkins = R"([
  {"id": "spring", "splash_screen": "spring_splash", "rules": {"start_time": {"timestamp": 100}, "end_time": {"timestamp": 200}},
   "squirrel": {"json": "spring_json", "atlas": "spring_atlas", "textures": ["spring_page"]}},
  {"id": "early", "rules": {"start_time": {"timestamp": 150}, "end_time": {"timestamp": 300}}},
  {"id": "open", "rules": {"start_time": {"timestamp": 400}, "end_time": {"days": 3}}},
  {"id": "default", "squirrel": {"json": "d_json", "atlas": "d_atlas", "textures": ["d1", "d2"]}}
])";

TEST(EventsSkins, TheFirstSkinWhoseWindowHoldsIsCurrentElseTheDefault) {
  // The second round wraps the same list in another list, and both shapes must give the same
  // skins. The first two characters are enough to tell the rounds apart in the trace, since only
  // the wrapped text begins with two brackets.
  for (const std::string& json : {std::string(kSkins), "[" + std::string(kSkins) + "]"}) {
    SCOPED_TRACE(json.substr(0, 2));
    const EventsSkinsModel model = Skins(json);
    struct Case {
      int64_t now;
      const char* current;
    };
    // A start is inclusive and an end exclusive: spring holds at 100 and 199, and at 200 it gives
    // way to early, which has been open since 150. At 300 early is over and the third window has
    // not begun, so the default answers.
    for (const Case& c : {Case{99, "default"}, Case{100, "spring"}, Case{199, "spring"}, Case{200, "early"},
                          Case{300, "default"}, Case{500, "open"}})
      EXPECT_EQ(model.CurrentSkinData(c.now).Id, c.current) << c.now;
    EXPECT_EQ(model.CurrentSkinData(150).SquirrelAssetData,
              SpineAssetData("spring_json", "spring_atlas", {"spring_page"}));
    EXPECT_EQ(model.DefaultSkinData().SquirrelAssetData, SpineAssetData("d_json", "d_atlas", {"d1", "d2"}));
    EXPECT_TRUE(model.CurrentSkinData(250).SquirrelAssetData.Textures.empty()) << "a skin without a squirrel";
    EXPECT_EQ(model.CurrentSkinData(150).SplashScreen, "spring_splash");
    EXPECT_EQ(model.CurrentSkinData(250).SplashScreen, "") << "a skin without a splash";
  }
}

TEST(EventsSkins, WithoutADefaultSquirrelTheShippedOneIsTheDefault) {
  // Three ways to lack a default squirrel: no skins at all, a default without the entry, and a
  // default whose entry is empty. Each one still yields a skin with the id "default".
  for (const char* json : {"[]", R"([{"id": "default"}])", R"([{"id": "default", "squirrel": {}}])"}) {
    SCOPED_TRACE(json);
    const EventsSkinsModel model = Skins(json);
    EXPECT_EQ(model.DefaultSkinData().Id, "default");
    EXPECT_EQ(model.DefaultSkinData().SquirrelAssetData, EventsSkinsModel::BuiltInSquirrel());
    EXPECT_EQ(model.CurrentSkinData(1000).Id, "default");
  }
  // A null list is accepted too, and behaves like a configuration without skins.
  const EventsSkinsModel none{AttrPtr<AttrList>()};
  EXPECT_EQ(none.CurrentSkinData().SquirrelAssetData, EventsSkinsModel::BuiltInSquirrel());
}

// The server clock at a second the test sets, and the skins' ticks in the test's hands.
class SkinWindows : public ::testing::Test {
 protected:
  // The clock counts ticks from its own origin, so Unix seconds are scaled to ticks and offset by
  // the epoch. The small numbers of the skins' windows can then be used as they are.
  void SetNow(int64_t now) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + now * Engyn::Clock::TicksPerSecond);
  }
  // The callback notes the id of each skin asked for. It can run while the model is still being
  // built, because the current skin is requested at the parse, so a test must set the time before
  // calling this.
  std::unique_ptr<EventsSkinsModel> Model(const std::string& json) {
    return std::make_unique<EventsSkinsModel>(
        JsonAttrParser().ParseString(json)->AsList(),
        [this](const EventSkinData& skin) { asked.push_back(skin.Id); }, scheduler);
  }

  // Declared before scopedClock, which is initialised from it; members are built in the order they
  // are declared.
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<Lanternfold::Utils::FakeUpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::FakeUpdateScheduler>();
  std::vector<std::string> asked;
};

TEST_F(SkinWindows, TheCurrentSkinIsAskedForOnceAndAWindowOpeningAtItsNextTick) {
  SetNow(120);
  std::unique_ptr<EventsSkinsModel> model = Model(kSkins);
  EXPECT_EQ(asked, std::vector<std::string>{"spring"}) << "the current skin, at the parse";
  scheduler->Tick();
  EXPECT_EQ(asked, std::vector<std::string>{"spring"}) << "an open window is not asked for again";
  // At 160 spring is still the current skin, as it comes first in the list and runs to 200. Early
  // is asked for all the same, so a request follows the opening of a window and not a change of
  // the current skin.
  SetNow(160);
  scheduler->Tick();
  EXPECT_EQ(asked, (std::vector<std::string>{"spring", "early"})) << "within a second of its start";
  scheduler->Tick();
  // The jump from 160 to 450 goes past early's end and the third window's start at 400. Only the
  // newly opened window is added, although the tick comes 50 seconds after its start.
  SetNow(450);
  scheduler->Tick();
  EXPECT_EQ(asked, (std::vector<std::string>{"spring", "early", "open"}));
  // Destroying the model has to take its entries off the scheduler, otherwise a later tick would
  // call into a model that is gone.
  model.reset();
  EXPECT_TRUE(scheduler->items.empty()) << "the windows leave with their model";
}

TEST_F(SkinWindows, AConfigurationParsedAgainAsksOneDownloadPerWindow) {
  // No window holds at 50, so each model asks for the default when it is parsed; that is why the
  // list shows it twice.
  SetNow(50);
  std::unique_ptr<EventsSkinsModel> first = Model(kSkins);
  // A second parse replaces the model; the game model stops the one it replaces.
  std::unique_ptr<EventsSkinsModel> second = Model(kSkins);
  // The first model is stopped but stays alive. If its windows kept ticking, the tick at 100 would
  // ask for spring twice, once for each model.
  first->Stop();
  EXPECT_EQ(asked, (std::vector<std::string>{"default", "default"}));
  asked.clear();
  SetNow(100);
  scheduler->Tick();
  EXPECT_EQ(asked, std::vector<std::string>{"spring"});
}

// The catalogue's versions and the downloads answered by the test.
class SkinManager : public ::testing::Test {
 protected:
  SkinManager() {
    // The catalogue lists the picture as "skintest_splash_png", while the skin below names it
    // "skintest_splash"; the version 7 expected later comes from this entry. The logo gets no
    // entry, which is what makes it version 1.
    Lanternfold::AssetBundlesClient::AssetBundleManager::AddAssetBundle({"skintest_splash_png", 7});
  }
  std::unique_ptr<EventSkinManager> Manager() {
    return std::make_unique<EventSkinManager>(
        [this](const std::string& name, std::function<void()> onSuccess, std::function<void()> onError) {
          downloads.push_back(name);
          if (name == failing) {
            if (onError) onError();
          } else if (onSuccess) {
            onSuccess();
          }
        });
  }
  static EventSkinData Skin(std::string splash, std::string logo) {
    EventSkinData skin;
    skin.Id = "skin";
    skin.SplashScreen = std::move(splash);
    skin.Logo = std::move(logo);
    return skin;
  }
  // Reads the preference as raw text, so the tests pin down the exact JSON, key order included,
  // that a later start has to read.
  std::string Stored() const { return prefs->GetString(EventSkinManager::kPreferenceKey); }

  // Shared by all the managers a test makes, which lets a second manager stand for the next start
  // of the app. It comes before scopedPrefs because that is initialised from it.
  std::shared_ptr<Engyn::Prefs> prefs = std::make_shared<Engyn::Prefs>();
  Engyn::Testing::ScopedPrefs scopedPrefs{prefs};
  std::vector<std::string> downloads;
  std::string failing;
};

TEST_F(SkinManager, AnEmptyOrMalformedPreferenceReadsAsNothingRemembered) {
  // The texts go wrong at different depths: text that does not parse, a list where a dictionary
  // belongs, a number in place of a picture's entry, and entries whose fields have the wrong type.
  for (const char* text : {"", "not json {", "[1, 2]", R"({"splash_screen": 3})",
                           R"({"splash_screen": {"id": {"x": 1}, "version": []}, "logo": []})"}) {
    SCOPED_TRACE(text);
    // Stored before the manager is created, as a new manager takes what it remembers from the
    // preference.
    prefs->SetString(EventSkinManager::kPreferenceKey, text);
    const std::unique_ptr<EventSkinManager> manager = Manager();
    // Both pictures exist even when nothing could be read; they hold an empty id and version 0
    // rather than being null, so callers can read them directly.
    ASSERT_TRUE(manager->SplashScreen() && manager->Logo());
    EXPECT_EQ(manager->SplashScreen()->Id, "");
    EXPECT_EQ(manager->SplashScreen()->Version, 0);
    EXPECT_EQ(manager->Logo()->Id, "");
    EXPECT_EQ(manager->Logo()->Version, 0);
  }
  // A well-formed text is the counterpart: it shows that the zeros above come from the malformed
  // input and not from a reader that ignores the preference.
  prefs->SetString(EventSkinManager::kPreferenceKey,
                   R"({"splash_screen": {"id": "s", "version": 3}, "logo": {"id": "l", "version": 4}})");
  const std::unique_ptr<EventSkinManager> manager = Manager();
  EXPECT_EQ(manager->SplashScreen()->Id, "s");
  EXPECT_EQ(manager->SplashScreen()->Version, 3);
  EXPECT_EQ(manager->Logo()->Id, "l");
  EXPECT_EQ(manager->Logo()->Version, 4);
}

TEST_F(SkinManager, EachPictureIsRememberedOnlyOnceItsOwnDownloadSucceeded) {
  // Only the logo's download fails. Both are still requested, the splash is stored by its own
  // success, and the logo's entry is written with version 0.
  failing = "skintest_logo";
  std::unique_ptr<EventSkinManager> manager = Manager();
  manager->DownloadAndStoreDataInDevice(Skin("skintest_splash", "skintest_logo"));
  EXPECT_EQ(downloads, (std::vector<std::string>{"skintest_splash", "skintest_logo"}));
  EXPECT_EQ(manager->SplashScreen()->Id, "skintest_splash");
  EXPECT_EQ(manager->SplashScreen()->Version, 7) << "the catalogue's version";
  EXPECT_EQ(manager->Logo()->Id, "") << "the failed logo is not remembered";
  EXPECT_EQ(Stored(),
            R"({"splash_screen":{"id":"skintest_splash","version":7},"logo":{"id":"","version":0}})");

  // The next start reads what was stored; a logo downloaded later joins it, unlisted as version 1.
  failing.clear();
  manager = Manager();
  EXPECT_EQ(manager->SplashScreen()->Version, 7);
  // This download changes the logo alone; the splash keeps the id and the version 7 read back from
  // the preference.
  manager->DownloadAndStoreDataInDevice(Skin("", "skintest_logo"));
  EXPECT_EQ(
      Stored(),
      R"({"splash_screen":{"id":"skintest_splash","version":7},"logo":{"id":"skintest_logo","version":1}})");
}

TEST_F(SkinManager, ANameThatCouldLeaveTheBundlesFolderLoadsNothing) {
  std::unique_ptr<EventSkinManager> manager = Manager();
  // One name climbs out at its beginning and the other after a folder of its own. Both are refused
  // before the download callback is reached, and the preference is left unwritten.
  manager->DownloadAndStoreDataInDevice(Skin("../splash", "logo/../../x"));
  EXPECT_TRUE(downloads.empty());
  EXPECT_EQ(Stored(), "");
}

}  // namespace
