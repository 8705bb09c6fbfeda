// The title's background and logo: which picture the background takes when it is enabled, a
// region's picture with or without blur, and pictures arriving after the title left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/events/EventSkinManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "game/shell/ui/BackgroundLogoController.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using Lanternfold::AssetBundlesClient::AssetBundleManager;

// Knows one region only, "meadow", whose picture bundle is "henpage". That bundle name differs
// from every skin's and stored splash's name in these tests, so the picture's name alone tells
// which source the title chose.
class OneRegion : public RegionManager {
 public:
  std::shared_ptr<RegionDataModel> GetRegionData(std::string_view regionId) const override {
    // An unknown id gives null, which the fade test relies on when it asks for "nowhere".
    if (regionId != "meadow") return nullptr;
    // A new model is made on each call, so two answers for "meadow" are equal in their fields but
    // are not the same object.
    auto region = std::make_shared<RegionDataModel>();
    region->RegionId = "meadow";
    region->BackgroundBundle = "henpage";
    return region;
  }
};

// Lets a test put the stored splash in place by hand, as though an earlier run had left one on the
// device.
class StoredSplash : public EventSkinManager {
 public:
  // Writes the base class's field directly, so neither a parse nor a download is needed for the
  // title to find a stored splash.
  void Store(std::string id) { _splashScreen = StoredBundleData{std::move(id), 1}; }
  // What the title shows is under test, not the skins' downloads (a parse asks for one).
  void DownloadAndStoreDataInDevice(const EventSkinData&) override {}
};

// The root is inactive, so a copy does nothing until a test activates it and thereby picks the
// moment of enabling. "Background" starts with the sprite "UI/panel", so the name "panel" means
// that no picture has replaced the template's own.
constexpr const char* kTitle = R"({"root": {
  "name": "Title", "active": false, "components": [{"$type": "RectTransform"},
    {"$type": "BackgroundLogoController", "_backgroundImage": "Background", "_logoImage": "Logo",
     "_particleSystem": "Sparks", "_blurImage": "Blur"}],
  "children": [
    {"name": "Background", "components": [{"$type": "RectTransform", "sizeDelta": [400, 300]},
      {"$type": "Image", "sprite": "res:UI/panel"}]},
    {"name": "Blur", "components": [{"$type": "RectTransform", "sizeDelta": [400, 300]}, {"$type": "Image"},
      {"$type": "CustomBlurImage", "image": "Blur", "blurMaterial": "res:Materials/Blur"}]},
    {"name": "Logo", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]},
    {"name": "Sparks", "components": [{"$type": "ParticleSystem"}]}
  ]
}})";

// The constructor starts the services and pushes a view that counts as the title. The background
// under test is a separate object, copied from `tpl` by each test, so a test can take the title
// off the stack while the background lives on.
struct TitleBackground : ScreenTest::ScreenFixture {
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>(
          Lanternfold::Connectivity::SessionMode::Online);
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<OneRegion> regions = std::make_shared<OneRegion>();
  std::shared_ptr<StoredSplash> skins = std::make_shared<StoredSplash>();
  Ref<SceneObject> titleView;
  Ref<SceneObject> tpl;

  TitleBackground() {
    // Installers and bindings are filled in before StartRoot(), because the bundle manager is
    // resolved right after it.
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<RegionManager>().ToInstance(regions);
      c.Bind<EventSkinManager>().ToInstance(skins);
      // The shared pointer shares ownership with the stack's owner but points at the stack itself.
      // It is built when the service is resolved, so the stack need not exist yet when this
      // binding is written.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
    // Pictures come from the test data, so the folder has to be set before the first title is
    // enabled and asks for one.
    Lanternfold::Dependency::Services::Resolve<AssetBundleManager>()->SetBundlesFolder(
        std::string(MG_TEST_DATA_DIR) + "/Bundles");
    tpl = Engyn::DataFiles::ReadTemplate(kTitle, "title-background.tpl.json");
    // The title on the screen stack: a view carrying the title screen's component.
    titleView = SceneObject::Create("TitleView");
    // Kept inactive while it is put together, so that the menu controller is already disabled when
    // the object becomes active.
    titleView->SetActive(false);
    titleView->AddComponent<Engyn::RectTransform>();
    auto view = titleView->AddComponent<ScreenTest::FakeMap>();
    // The component has to be on the view for it to count as the title, but it stays disabled, so
    // only the background's behaviour is under test.
    titleView->AddComponent<MainMenuController>()->SetEnabled(false);
    titleView->SetActive(true);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(view));
    Settle();
  }
  // `rows` is the text of a JSON array and is spliced in unchanged; "[]" stands for no skins at
  // all.
  void Skins(const std::string& rows) {
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"liveops_skin": )" + rows + "}"));
  }
  // The model is given the test's region manager, so "meadow" as the last region leads to the
  // picture "henpage".
  void SaveAnimalIn(const std::string& regionId) {
    auto saving = std::make_shared<SavingAnimalModel>(regions, nullptr);
    saving->AnimalId = "hen";
    saving->LastRegionId = regionId;
    PlayerCollectionSection::Of(*playerModel).SetSavingAnimal(saving);
  }
  // Activating the copy is what makes the controller choose its picture; the three frames let that
  // picture arrive before the caller looks.
  Ref<BackgroundLogoController> Enable() {
    Ref<SceneObject> title = Engyn::Instantiate(tpl);
    title->SetActive(true);
    host.StepFrames(3);
    return title->GetComponent<BackgroundLogoController>();
  }
  // Gives the texture's name, or an empty string when there is no sprite or texture, so that a
  // test without a picture fails on a comparison instead of a null access.
  static std::string Shown(const Ref<BackgroundLogoController>& c) {
    const auto& sprite = c->BackgroundImage()->GetSprite();
    return sprite && sprite->Texture() ? sprite->Texture()->Name() : "";
  }
};

// "spring" runs from timestamp 0 to 99999999999, so it is current at any present-day clock time.
// The "default" row carries no rules and names the splash "owlpage1".
constexpr const char* kRunningSkin =
    R"([{"id": "spring", "splash_screen": "fox", "rules": {"start_time": {"timestamp": 0},
        "end_time": {"timestamp": 99999999999}}}, {"id": "default", "splash_screen": "owlpage1"}])";

// Each row takes away the source that won the row before: first the skin, then the rescued
// animal's region, then the stored splash, until the template's "panel" is left.
TEST_F(TitleBackground, TheEnabledBackgroundTakesTheSkinsSplashElseTheRegionElseTheStoredSplash) {
  struct Case {
    const char* name;
    bool skin, saving;
    const char* stored;
    const char* shown;
    bool sparks;
  };
  for (const Case& c : {Case{"a running skin wins over the rescue", true, true, "owlpage1", "fox", true},
                        Case{"the rescued animal's region", false, true, "", "henpage", true},
                        Case{"the stored splash", false, false, "owlpage1", "owlpage1", false},
                        Case{"nothing: the template's picture", false, false, "", "panel", true}}) {
    SCOPED_TRACE(c.name);
    Skins(c.skin ? kRunningSkin : "[]");
    // The skin says "fox" while the bundle is called "fox_png". It is registered in every case, so
    // a row that does not show the fox fails to do so by choice and not for want of the bundle.
    RegisterLocalBundle("fox_png", 1);
    // Player and skins are shared by all rows, so what the previous row left is cleared first. The
    // skins object is assigned to, not replaced, because the container holds that very instance.
    PlayerCollectionSection::Of(*playerModel).SetSavingAnimal(nullptr);
    if (c.saving) SaveAnimalIn("meadow");
    *skins = StoredSplash();
    // An empty name leaves the fresh object without a stored splash.
    if (*c.stored) skins->Store(c.stored);
    auto title = Enable();
    EXPECT_EQ(Shown(title), c.shown);
    const auto& sparks = title->GetSceneObject().GetTransform().Find("Sparks")->GetSceneObject();
    // Only the third row, where the stored splash "owlpage1" is shown, turns the particles off; a
    // region's picture and the template's own keep them.
    EXPECT_EQ(sparks.ActiveSelf(), c.sparks) << "with the default skin's splash only";
    Engyn::Destroy(&title->GetSceneObject());
  }
}

// Asks for the same region twice, first blurred and then plain, so the second half shows that the
// blur follows the latest request and not the picture.
TEST_F(TitleBackground, ARegionsPictureFadesInAndEndsBlurredOrPlainAsAsked) {
  Skins("[]");
  auto title = Enable();
  auto blur =
      title->GetSceneObject().GetTransform().Find("Blur")->GetSceneObject().GetComponent<CustomBlurImage>();
  title->ChangeRegionBackground("meadow", true);
  // Checked before any frame has run: an accepted request makes the picture transparent at once,
  // and the fade then brings it back within the 40 frames.
  EXPECT_FLOAT_EQ(title->BackgroundImage()->GetColor().a, 0.f);
  host.StepFrames(40);
  EXPECT_EQ(Shown(title), "henpage");
  EXPECT_FLOAT_EQ(title->BackgroundImage()->GetColor().a, 1.f);
  EXPECT_TRUE(blur->Blurred());
  title->ChangeRegionBackground("meadow", false);
  host.StepFrames(40);
  EXPECT_FALSE(blur->Blurred()) << "a plain request takes the blur off";

  // The region manager gives null for this id. An accepted request would have set the alpha to 0
  // by the next line, so an alpha still at 1 proves that no fade began.
  title->ChangeRegionBackground("nowhere", true);
  EXPECT_FLOAT_EQ(title->BackgroundImage()->GetColor().a, 1.f) << "an unknown region changes nothing";
  title->HideLogo();
  EXPECT_FALSE(title->GetSceneObject().GetTransform().Find("Logo")->GetSceneObject().ActiveSelf());
}

// Here the background is enabled while no title is on the stack, so its choice has to wait until
// one is pushed.
TEST_F(TitleBackground, ASkinsSplashReadBeforeTheTitleIsPushedShowsOnceItIs) {
  // The start-up enables the title, then pushes it; the skin's splash is read from the device at once.
  stack->Pop();
  Settle();
  Skins(kRunningSkin);
  RegisterLocalBundle("fox_png", 1);
  Ref<SceneObject> object = Engyn::Instantiate(tpl);
  object->SetActive(true);
  auto title = object->GetComponent<BackgroundLogoController>();
  // No frame has run since the activation and no title is on the stack, so the template's picture
  // is still there.
  EXPECT_EQ(Shown(title), "panel");
  Ref<SceneObject> view = SceneObject::Create("TitleView");
  view->SetActive(false);
  view->AddComponent<Engyn::RectTransform>();
  auto controller = view->AddComponent<ScreenTest::FakeMap>();
  // Built like the fixture's own view: the menu controller is disabled before the object is
  // activated.
  view->AddComponent<MainMenuController>()->SetEnabled(false);
  view->SetActive(true);
  stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(controller));
  // The background itself is not touched again; the push and these frames are enough for the
  // waiting splash to appear.
  host.StepFrames(3);
  EXPECT_EQ(Shown(title), "fox");
}

// Shows "henpage" first, then takes the title away and enables the same background again with
// another source. The old picture must stay, since the new one has no title to appear on.
TEST_F(TitleBackground, APictureArrivingAfterTheTitleLeftIsDropped) {
  Skins("[]");
  SaveAnimalIn("meadow");
  auto title = Enable();
  ASSERT_EQ(Shown(title), "henpage");
  stack->Pop();
  Settle();
  // Switched off so that the activation below makes the controller choose again.
  title->GetSceneObject().SetActive(false);
  skins->Store("owlpage1");
  // With no skin and no rescued animal left, the stored "owlpage1" is what the choice falls to, as
  // in the third row of the table test.
  PlayerCollectionSection::Of(*playerModel).SetSavingAnimal(nullptr);
  title->GetSceneObject().SetActive(true);
  host.StepFrames(3);
  EXPECT_EQ(Shown(title), "henpage") << "no title on the stack: the stored splash is dropped";
}

}  // namespace
