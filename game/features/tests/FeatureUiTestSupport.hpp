/*
 * Places the demo feature in a screen fixture whose fakes stay reachable as members. The
 * constructor of FeatureScreen only prepares a binding callback; it runs when the root starts, so
 * bindFeature and moreBindings have to be set by then. After that, Configure feeds a table to the
 * feature and its tutorial, and Get fetches the bound objects from the root, so tests look at the
 * same instances the framework works with.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/features/FeatureIconModel.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/FeatureTutorialComponent.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"
#include "game/features/ui/FeaturePopupComponent.hpp"
#include "game/features/ui/FeatureSagaMapIconComponent.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/audio/AudioManager.hpp"

// The demo feature of the framework's tests with the pieces a player sees: an icon, a popup, a
// tutorial and a storage, bound in the services root of a real screen stack.
namespace FeatureUiTest {

using FeatureTest::DemoFeature;

class DemoIconModel : public FeatureIconModel<DemoFeature> {
 public:
  std::string CustomIcon;
  int CustomReads = 0;

 protected:
  void SetCustomData(const AttrDic& row) override {
    CustomIcon = row.GetValue("custom_icon")->ToString();
    // Counted after the read, so a test can tell how often a row was handed over and not only its
    // last value.
    ++CustomReads;
  }
};

class DemoIcon : public FeatureSagaMapIconComponent<DemoFeature> {
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<DemoIcon>& d) {
    d.Base<FeatureSagaMapIconComponent<DemoFeature>>();
  }
  // Sets the base class's flag directly, so a test needs no real reward to get the icon into that
  // condition.
  void SetRewardToCollect(bool reward) { _isRewardToCollect = reward; }
  using FeatureSagaMapIconComponent<DemoFeature>::SetState;

 protected:
  std::string FeatureIconGameObjectName() const override { return "DemoFeatureButton"; }
  void CustomInitWithConfig(const AttrDic&) override {}
};

// Opens nothing: the test counts the calls and the sources heard.
class DemoPopup : public FeaturePopupComponent<DemoFeature> {
 public:
  int Opened = 0;
  std::vector<std::string> OpenedFrom;
  DemoPopup() {
    // Records whether the event came before or after OpenMainPopupImpl: the first opening from
    // "map_icon" gives "map_icon before the popup" if the event is raised first. Opened never goes
    // back to 0, so later openings always read "after the popup". The handler captures this, so
    // the subscription is held as a member of the same object.
    _heard = PopupOpen().Subscribe([this](const std::string& source) {
      OpenedFrom.push_back(source + (Opened > 0 ? " after the popup" : " before the popup"));
    });
  }

 protected:
  Engyn::Ref<UIViewController> OpenMainPopupImpl() override {
    ++Opened;
    // An empty reference, so callers must cope with an opening that yields no screen.
    return {};
  }

 private:
  Engyn::Subscription _heard;
};

class DemoStorage : public FeatureStorageManager<DemoFeature> {
 public:
  std::string StorageKey() const override { return "feature_demo"; }
  // An empty dictionary rather than null: the demo stores nothing beyond what the base class
  // keeps.
  Lanternfold::Attributes::AttrPtr<AttrDic> CustomSerializeData() const override {
    return Lanternfold::Attributes::MakeAttr<AttrDic>();
  }
  void CustomParseData(const AttrDic&) override {}
};

// Runs routines one step per Step().
class StepRunner : public Engyn::Object, public Lanternfold::Utils::ICoroutineRunner {
 public:
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override {
    // Only queued here; the routine's first part runs at the next Step(), which lets a test look
    // at the state in between.
    _running.push_back(routine);
    return routine;
  }
  // Ignored: a routine leaves the list only when its MoveNext returns false.
  void StopCoroutine(const Engyn::Routine&) override {}
  void Step() {
    // Moves each routine once, in the order they were started, and keeps those that have more to
    // do. Running() therefore reaches 0 in the same step that ends the last one.
    std::vector<Engyn::Routine> still;
    for (auto& routine : _running)
      if (routine.MoveNext()) still.push_back(routine);
    _running = std::move(still);
  }
  size_t Running() const { return _running.size(); }

 private:
  std::vector<Engyn::Routine> _running;
};

class RecordingTracker : public Engyn::Object, public IEconomyTracker {
 public:
  void TrackEconomy(const EconomyTrackData& change) override { Changes.push_back(change); }
  std::vector<EconomyTrackData> Changes;
};

// A table with the "globals" the framework needs, an enabled feature from level `minLevel`.
inline std::string Table(int minLevel, const std::string& more = "") {
  // `more` is raw JSON members without braces or a leading comma, such as "custom": {"a": 1}. The
  // comma is added only when there is something to append, so an empty text still gives a valid
  // table.
  return R"({"globals": {"enabled": true, "minimum_level": )" + std::to_string(minLevel) +
         R"(, "minimum_version": ""}, "schedule": [])" + (more.empty() ? "" : ", " + more) + "}";
}

struct FeatureScreen : ScreenTest::ScreenFixture {
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<FeatureTest::SpyPlayerData> playerData = std::make_shared<FeatureTest::SpyPlayerData>();
  std::shared_ptr<StepRunner> runner = std::make_shared<StepRunner>();
  std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
  std::shared_ptr<DemoStorage> storage = std::make_shared<DemoStorage>();
  // When false, the root holds only the stack, the runner and the tracker, and moreBindings is
  // skipped too.
  bool bindFeature = true;
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> moreBindings;

  FeatureScreen() {
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    library->sounds.push_back({"btn_close", {}, "ui", false});
    library->sounds.push_back({"btn_main", {}, "ui", false});
    audio->SetLibrary(library);
    // Captures this and reads the members when called, so a test may still replace a fake between
    // construction and StartRoot.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      using namespace Lanternfold;
      // The shared pointer borrows the owner's reference count and points at the controller, so
      // the container does not become a second, separate owner of it.
      c.Bind<GUIControl::UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
        return std::shared_ptr<GUIControl::UIStackController>(stack.Owner(), stack.Get());
      });
      c.Bind<Utils::ICoroutineRunner>().ToInstance(runner);
      c.Bind<IEconomyTracker>().ToInstance(tracker);
      if (!bindFeature) return;
      c.Bind<AppEvents::IAppEvents>().ToInstance(appEvents);
      c.Bind<Hardware::IAppInfo>().ToInstance(std::make_shared<FeatureTest::FakeAppInfo>());
      c.Bind<Base::IPlayerData>().ToInstance(playerData);
      c.Bind<DemoFeature>().ToSingle<DemoFeature>();
      // The pairs of ToSingle and ToLookup make the framework's base type and the demo type
      // resolve to one object. With two singles, tests would inspect a different instance from the
      // one the framework uses.
      c.Bind<Feature<DemoFeature>>().ToLookup<DemoFeature>();
      c.Bind<FeatureTest::DemoFeatureModel>().ToSingle<FeatureTest::DemoFeatureModel>();
      c.Bind<FeatureModel<DemoFeature>>().ToLookup<FeatureTest::DemoFeatureModel>();
      c.Bind<FeatureTest::DemoFeatureScheduleModel>().ToSingle<FeatureTest::DemoFeatureScheduleModel>();
      c.Bind<FeatureScheduleModel<DemoFeature>>().ToLookup<FeatureTest::DemoFeatureScheduleModel>();
      c.Bind<FeatureScheduleManager<DemoFeature>>().ToSingle<FeatureScheduleManager<DemoFeature>>();
      c.Bind<FeatureStorageManager<DemoFeature>>().ToInstance(storage);
      c.Bind<DemoIconModel>().ToSingle<DemoIconModel>();
      c.Bind<FeatureIconModel<DemoFeature>>().ToLookup<DemoIconModel>();
      c.Bind<DemoPopup>().ToSingle<DemoPopup>();
      c.Bind<IFeaturePopupInstantiator<DemoFeature>>().ToLookup<DemoPopup>();
      c.Bind<DemoIcon>().ToSingle<DemoIcon>();
      c.Bind<FeatureSagaMapIconComponent<DemoFeature>>().ToLookup<DemoIcon>();
      c.Bind<FeatureTutorialComponent<DemoFeature>>().ToSingle<FeatureTutorialComponent<DemoFeature>>();
      // Called last, so the additions can look up any of the types bound above.
      if (moreBindings) moreBindings(c);
    };
  }

  // The key a localised text shows.
  static std::string KeyOf(const Engyn::Component& under, const std::string& path) {
    Engyn::Ref<Engyn::Transform> found = under.GetTransform().Find(path);
    // The path goes into the result, so a failed comparison names the missing object. An object
    // without a localised text, or a text without a key, gives an empty string instead.
    if (!found) return "missing " + path;
    auto text = found->GetSceneObject().GetComponent<Lanternfold::Locale::LocalizedTextMesh>();
    return text && text->GetLocalizedTextKey() ? text->GetLocalizedTextKey()->Key() : "";
  }
  // What the test's root made, looked at from outside it.
  template <class T>
  std::shared_ptr<T> Get() {
    return Lanternfold::Dependency::Services::Find<T>();  // the test reads the root it started
  }
  std::shared_ptr<DemoFeature> Demo() { return Get<DemoFeature>(); }
  std::shared_ptr<DemoIcon> Icon() { return Get<DemoIcon>(); }
  std::shared_ptr<FeatureScheduleManager<DemoFeature>> Manager() {
    return Get<FeatureScheduleManager<DemoFeature>>();
  }
  // The table handed to the feature and to its tutorial, then the game loaded.
  void Configure(int minLevel, const std::string& more = "") {
    // The inner Table builds the text and the outer one parses it. The load signal is not raised
    // here: callers trigger it through appEvents once everything is configured.
    auto table = FeatureTest::Table(Table(minLevel, more));
    Demo()->InitWithConfig(*table);
    // Without a "tutorial" entry the tutorial component is not touched, so it keeps what an
    // earlier call gave it.
    if (table->ContainsKey("tutorial")) Get<FeatureTutorialComponent<DemoFeature>>()->InitWithConfig(*table);
    Icon();  // made now, as the feature's installer would, so it hooks the app's moments
  }
};

}  // namespace FeatureUiTest
