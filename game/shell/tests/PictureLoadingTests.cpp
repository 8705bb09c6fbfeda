// Pictures into images by every road: the resources, a picture already shown, a bundle on the
// device, the asynchronous load and its errors, the default picture, the spinner; and the
// downloaders themselves. Bundles are the fixture folders of tests/data/Bundles.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/TextureLoadController.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::AssetBundlesClient::AssetBundleManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;

// Knows a single id, "otter", and answers null for others. Each lookup builds a new model from the
// current value of Picture, so a test that changes Picture affects the next lookup but not models
// handed out before.
class OneAnimal : public AnimalManager {
 public:
  std::shared_ptr<AnimalDataModel> GetAnimalData(std::string_view animalId) const override {
    if (animalId != "otter") return nullptr;
    auto animal = std::make_shared<AnimalDataModel>();
    animal->AnimalId = "otter";
    animal->PictureBundle = Picture;
    return animal;
  }
  std::string Picture = "fox";
};

// Holds the very objects that are bound into the container, so a test can switch the session mode
// or the animal's picture after the root has started. The counters tally answers from Load and are
// not reset between loads; tests that run several loads reset them by hand.
struct PictureTest : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<OneAnimal> animals = std::make_shared<OneAnimal>();
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  std::shared_ptr<AssetBundleManager> bundles;
  Ref<Engyn::Image> image;
  int successes = 0, errors = 0;

  // The installers and bindings are put in place before StartRoot, and the bundle manager is
  // resolved only after it. The image is 400 by 300, which the spinner's expected size is worked
  // out from.
  PictureTest() {
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    // Captures the fixture and reads its members when it is called. They are set by their member
    // initialisers, so they exist before this body runs.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<AnimalManager>().ToInstance(animals);
    };
    StartRoot();
    bundles = Lanternfold::Dependency::Services::Resolve<AssetBundleManager>();
    bundles->SetBundlesFolder(std::string(MG_TEST_DATA_DIR) + "/Bundles");
    auto object = Engyn::SceneObject::Create("Picture");
    object->AddComponent<Engyn::RectTransform>()->SetSizeDelta({400.f, 300.f});
    image = object->AddComponent<Engyn::Image>();
    // Drops whatever start-up logged, so Errors() begins empty for each test.
    host.Log().Clear();
  }

  // Both actions capture the fixture and count, so a load that answers twice shows up as 2 rather
  // than passing unnoticed. The 0.5 is the spinner's size as a share of the image's height.
  void Load(const std::string& path, ShowSpinner spinner = ShowSpinner::FALSE,
            const std::string& defaultPath = "", bool fromResources = false) {
    TextureLoadManager::LoadTexture(
        path, image, spinner, 0.5f, [this] { ++successes; }, [this] { ++errors; }, fromResources,
        defaultPath);
  }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }
  // Gives "" both for no sprite and for a sprite without a texture, so an empty result alone does
  // not prove that the sprite is null.
  std::string Shown() const {
    const Ref<Engyn::Sprite>& sprite = image->GetSprite();
    return sprite && sprite->Texture() ? sprite->Texture()->Name() : "";
  }
  // Null when the image has no load controller, which is also the state before its first load.
  // Callers assert on the result before they use it.
  Ref<Engyn::SceneObject> Spinner() const {
    Ref<TextureLoadController> controller = image->GetSceneObject().GetComponent<TextureLoadController>();
    return controller ? controller->Spinner() : nullptr;
  }
};

// Runs each case through the same image and looks twice: right after the call, which tells an
// immediate answer from a later one, and again after four frames, which catches a late or repeated
// answer.
TEST_F(PictureTest, EachRoadAnswersOnceWithItsMessages) {
  struct Case {
    const char* name;
    std::string path;
    std::string defaultPath;
    bool fromResources;
    bool offline;
    ShowSpinner spinner;
    // For "fox" these are 1 and 0, as the picture is there when the call returns; for "pic.v2"
    // they are 0 and 0, and the success comes with the frames.
    int successesAtReturn, errorsAtReturn;  // before any frame
    int successes, errors;                  // a few frames later
    // Beginnings of the expected error messages, in order. The number of messages must match
    // exactly, but the text after each beginning is left free.
    std::vector<std::string> logged;
    std::string shown;  // the texture's name in the image afterwards, "" for none
    // Without a value the pivot is not checked. Pictures from resources are expected at 0, 0 and
    // those from bundles at the centre, 0.5, 0.5.
    std::optional<Engyn::Vector2> pivot;
    // The state after the frames; no value means that the spinner is not checked. Having a value
    // also turns on the checks made while the load is still running.
    std::optional<bool> spinnerShown;
  };
  const std::vector<Case> cases = {
      {"resources, found",
       "ResourceIcons/coin_icon",
       "",
       true,
       false,
       ShowSpinner::TRUE,
       1,
       0,
       1,
       0,
       {},
       "",
       {{0, 0}},
       std::nullopt},
      {"resources, missing",
       "ResourceIcons/none_such",
       "",
       true,
       false,
       ShowSpinner::FALSE,
       0,
       1,
       0,
       1,
       {"Couldn't load texture from Resources"},
       "",
       std::nullopt,
       std::nullopt},
      {"a bundle on the device",
       "fox",
       "",
       false,
       false,
       ShowSpinner::TRUE,
       1,
       0,
       1,
       0,
       {},
       "fox",
       {{0.5f, 0.5f}},
       false},
      {"asynchronous, a frame later",
       "pic.v2",
       "",
       false,
       false,
       ShowSpinner::TRUE,
       0,
       0,
       1,
       0,
       {},
       "pic.v2",
       {{0.5f, 0.5f}},
       false},
      {"offline",
       "nowhere",
       "",
       false,
       true,
       ShowSpinner::FALSE,
       0,
       0,
       0,
       1,
       {"Could not load asset nowhere as session is offline"},
       "",
       std::nullopt,
       std::nullopt},
      {"not in the bundle",
       "nowhere",
       "",
       false,
       false,
       ShowSpinner::FALSE,
       0,
       0,
       0,
       1,
       {"Asset bundle nowhere_png doesn't have the asset nowhere -> Failed parsing bundle nowhere_png"},
       "",
       std::nullopt,
       std::nullopt},
      {"the device check fails, the load answers once",
       "broken",
       "",
       false,
       false,
       ShowSpinner::FALSE,
       0,
       0,
       0,
       1,
       {"Asset not found: broken_png",
        "Asset bundle broken_png doesn't have the asset broken -> Asset broken of bundle broken_png is no "
        "picture: "},
       "",
       std::nullopt,
       std::nullopt},
      {"the default picture",
       "nowhere",
       "pic.v2",
       false,
       false,
       ShowSpinner::TRUE,
       0,
       0,
       1,
       0,
       {"Asset bundle nowhere_png doesn't have the asset nowhere -> Failed parsing bundle nowhere_png",
        "Could not load nowhere, loading default pic.v2"},
       "pic.v2",
       {{0.5f, 0.5f}},
       false},
      {"the default fails too: the spinner stays",
       "nowhere",
       "missing",
       false,
       false,
       ShowSpinner::TRUE,
       0,
       0,
       0,
       1,
       {"Asset bundle nowhere_png doesn't have the asset nowhere -> Failed parsing bundle nowhere_png",
        "Could not load nowhere, loading default missing",
        "Asset bundle missing_png doesn't have the asset missing -> Failed parsing bundle missing_png"},
       "",
       std::nullopt,
       true},
      {"a name that could leave the folder: refused at once, nothing made for it",
       "../fox",
       "",
       false,
       false,
       ShowSpinner::FALSE,
       0,
       1,
       0,
       1,
       {"Could not load ../fox: the name cannot name a bundle"},
       "",
       std::nullopt,
       std::nullopt},
      {"a drive: refused at once, nothing made for it",
       "C:fox",
       "",
       false,
       false,
       ShowSpinner::FALSE,
       0,
       1,
       0,
       1,
       {"Could not load C:fox: the name cannot name a bundle"},
       "",
       std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    successes = errors = 0;
    host.Log().Clear();
    session->SetSession(c.offline ? SessionMode::Offline : SessionMode::Online);
    // Removes the controller left by the previous case, so that its spinner and callbacks cannot
    // be taken for those of this one. The first pass has no controller to remove.
    Engyn::Destroy(image->GetSceneObject().GetComponent<TextureLoadController>().Get());
    // An image that already shows the wanted picture answers without loading, so the sprite is
    // cleared to make each case take its own road.
    image->SetSprite(nullptr);
    // Runs a frame between the removal and the new load, so the load does not start on a
    // controller that is on its way out.
    host.Step();
    Load(c.path, c.spinner, c.defaultPath, c.fromResources);
    EXPECT_EQ(successes, c.successesAtReturn);
    EXPECT_EQ(errors, c.errorsAtReturn);
    // Applies to the bundle cases that have not succeeded by the time the call returns: "pic.v2"
    // and the two with a default picture. "fox" is skipped because its load is already over and
    // its spinner hidden.
    if (!c.fromResources && c.spinnerShown && !c.successesAtReturn) {
      ASSERT_TRUE(Spinner()) << "made with the load";
      EXPECT_TRUE(Spinner()->ActiveSelf()) << "shown meanwhile";
      // The image is 300 high and Load passes 0.5, so 300 * 0.5 = 150.
      EXPECT_FLOAT_EQ(Spinner()->GetComponent<Engyn::RectTransform>()->GetRect().height, 150.f)
          << "half the image's height";
    }
    // Long enough for a failed load to be followed by the load of its default picture, which the
    // last two spinner cases need.
    host.StepFrames(4);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(errors, c.errors);
    std::vector<std::string> logged = Errors();
    // Must stop the test on a mismatch, since the loop below indexes both lists with one counter.
    ASSERT_EQ(logged.size(), c.logged.size()) << (logged.empty() ? "" : logged.back());
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test. The "broken" case relies on it: its second message goes on after "is no picture: ".
    for (size_t i = 0; i < logged.size(); ++i) EXPECT_EQ(logged[i].rfind(c.logged[i], 0), 0u) << logged[i];
    // A sprite from resources is recognised by its own name, which is the path asked for, and not
    // by its texture. The shown field is not compared for these cases, and the enabled and spinner
    // checks are skipped too.
    if (c.fromResources) {
      if (c.pivot) {
        EXPECT_EQ(image->GetSprite()->Name(), c.path);
        EXPECT_EQ(image->GetSprite()->Pivot(), *c.pivot);
      }
      continue;
    }
    EXPECT_EQ(Shown(), c.shown);
    if (c.pivot) {
      EXPECT_EQ(image->GetSprite()->Pivot(), *c.pivot);
    }
    // The image component is on only if a picture arrived in the end, be it the default one. After
    // "nowhere" without a default it is off, with "pic.v2" as the default it is on.
    EXPECT_EQ(image->Enabled(), c.successes > 0);
    if (c.spinnerShown) {
      ASSERT_TRUE(Spinner());
      EXPECT_EQ(Spinner()->ActiveSelf(), *c.spinnerShown);
    }
  }
}

// The second call differs in spinner, size and default picture, yet must still be answered from
// the sprite in place. Its error action is null, which the call has to accept.
TEST_F(PictureTest, APictureShownAlreadyAnswersAtOnceAndLoadsNothing) {
  Load("fox");
  ASSERT_EQ(successes, 1);
  // Takes away the first load's controller, so that one found at the end could only come from the
  // second call.
  Engyn::Destroy(image->GetSceneObject().GetComponent<TextureLoadController>().Get());
  host.Step();
  // Compared by reference further down: a sprite built anew could carry the same texture name and
  // would pass a check by name.
  const Ref<Engyn::Sprite> before = image->GetSprite();
  TextureLoadManager::LoadTexture(
      "fox", image, ShowSpinner::TRUE, 3.f, [this] { ++successes; }, nullptr, false, "pic.v2");
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(image->GetSprite(), before);
  EXPECT_FALSE(image->GetSceneObject().GetComponent<TextureLoadController>()) << "nothing started";
}

// The first part starts the slow load before the quick one, so the picture asked for first ends up
// on top. The second part destroys the image while a load is under way and expects neither action
// to run.
TEST_F(PictureTest, TwoLoadsIntoOneImageShowTheLastArrivalAndADestroyedImageHearsNothing) {
  Load("pic.v2");  // a frame later
  Load("fox");     // at once
  EXPECT_EQ(Shown(), "fox");
  host.StepFrames(3);
  EXPECT_EQ(successes, 2) << "both report to the one controller";
  EXPECT_EQ(Shown(), "pic.v2") << "the last to arrive";

  successes = 0;
  // "pic.v2" is on show from the first part and would be answered at once; clearing it makes the
  // next load a pending one.
  image->SetSprite(nullptr);
  Load("pic.v2");
  // Destroys the object before a frame has run, while the answer is still to come.
  Engyn::DestroyImmediate(&image->GetSceneObject());
  host.StepFrames(3);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(Errors().empty());
}

// The third case tells the rule apart: "fox" is on the device, but offline the configured picture
// is not tried at all. The fallback "nowhere" is taken instead and fails, so nothing is shown.
TEST_F(PictureTest, AnOptionalImageShowsOnlyOnceLoadedAndOfflineTakesTheDefault) {
  struct Case {
    bool offline;
    std::string config, fallback;
    std::string shown;
  };
  const Case cases[] = {
      {false, "pic.v2", "fox", "pic.v2"}, {true, "pic.v2", "fox", "fox"}, {true, "fox", "nowhere", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config + " / " + c.fallback);
    session->SetSession(c.offline ? SessionMode::Offline : SessionMode::Online);
    image->SetSprite(nullptr);
    // Starts from an inactive object to show the two switches apart: the call activates the object
    // at once, while the image component stays off until a picture has come.
    image->GetSceneObject().SetActive(false);
    TextureLoadManager::LoadOptionalImage(image, c.config, ShowSpinner::FALSE, c.fallback);
    EXPECT_TRUE(image->GetSceneObject().ActiveSelf());
    host.StepFrames(3);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(image->Enabled(), !c.shown.empty()) << "hidden until its picture is there";
  }
}

// Uses the loaders without an image. Each is a temporary that is gone at the end of its statement,
// so what the frames bring must not depend on the object itself.
TEST_F(PictureTest, TheDownloadersThemselves) {
  // An empty path answers before the constructor returns.
  int failed = 0;
  BundleDownloader<Engyn::Texture2D>("", "_png", nullptr, [&] { ++failed; });
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Path is null"});
  // A bundle on the device too, absent actions skipped.
  Ref<Engyn::Texture2D> got;
  BundleDownloader<Engyn::Texture2D>(
      "fox", "_png", [&](const Ref<Engyn::Texture2D>& t) { got = t; }, nullptr);
  // No frame has run since the call, so a bundle on the device has to be delivered before the
  // constructor returns.
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Name(), "fox");
  // Fails with both actions null; the test passes if running the frames does not call through
  // them.
  BundleDownloader<Engyn::Texture2D>("nowhere", "_png", nullptr, nullptr);
  host.StepFrames(3);

  // The local loader's entry is the name its load asks for, so its version is the one used.
  EXPECT_EQ(bundles->GetBundleVersion("notes_txt"), -1);
  Ref<Engyn::TextAsset> text;
  // The entry's name is the path joined with the suffix: "notes" and "_txt" give "notes_txt",
  // unknown (-1) before and at version 7 after.
  BundleLocalLoader<Engyn::TextAsset>(
      "notes", 7, "_txt", [&](const Ref<Engyn::TextAsset>& t) { text = t; }, nullptr);
  EXPECT_EQ(bundles->GetBundleVersion("notes_txt"), 7);
  ASSERT_TRUE(text);
  EXPECT_EQ(std::string(text->Text()), "a note");
  BundleLocalLoader<Engyn::TextAsset>("notes", 8, "_txt", nullptr, nullptr);
  EXPECT_EQ(bundles->GetBundleVersion("notes_txt"), 8) << "replaced";
}

// The first three cases end before any load for lack of a usable animal, and "fox" needs none.
// Their picture is "nowhere" where a load would fail loudly, so a silent log shows that none was
// started.
TEST_F(PictureTest, TheRescuedAnimalsPictureIsBroughtOnceAndOnlyWhenMissing) {
  struct Case {
    const char* name;
    const char* animalId;  // nullptr: no animal being rescued
    std::string picture;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"no animal", nullptr, "nowhere", {}},
      {"a blank id", "  ", "nowhere", {}},
      {"an animal not configured", "badger", "nowhere", {}},
      {"its bundle is on the device", "otter", "fox", {}},
      {"its bundle cannot be brought",
       "otter",
       "nowhere",
       {"Asset bundle nowhere_png doesn't have the asset nowhere -> Failed parsing bundle nowhere_png",
        "Can not download picture bundle from path"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.Log().Clear();
    // Stays null for the case without an animal, and that null is what the section is given.
    std::shared_ptr<SavingAnimalModel> saving;
    if (c.animalId) {
      saving = std::make_shared<SavingAnimalModel>(
          *Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>(), nullptr, animals);
      saving->AnimalId = c.animalId;
    }
    PlayerCollectionSection::Of(*playerModel).SetSavingAnimal(saving);
    // Has to be set before the preload, because the animal's model copies it at lookup.
    animals->Picture = c.picture;
    Fernhaven::Utils::PreloadCurrentAnimalImage();
    host.StepFrames(4);
    // Compares whole messages and their order, so an empty list demands that no error was logged.
    EXPECT_EQ(Errors(), c.logged);
  }
}

}  // namespace
