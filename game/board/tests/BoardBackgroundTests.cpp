// The picture behind the board: by map point, cosmetic, region and weekday, the old picture's
// fade, the blur kept across pictures and the particle effect after the fade. Pictures are the
// shipped bundles of content/Bundles and the built-in weekday pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/progression/CustomBackground.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/UIParticleEffectLoader.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::AssetBundlesClient::AssetBundleManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;

// Levels 1 to 3 in one cell with the particles "fx_leaves": 1 and 2 on "bg_forest", 3 without a
// picture; level 4 in a second cell on "bg_lake".
std::shared_ptr<MapModel> TwoCells() {
  auto point = [](const std::string& background) {
    auto p = std::make_shared<PathPointData>();
    p->levelBackground = background;
    return p;
  };
  std::vector<std::shared_ptr<MapCellData>> cells;
  cells.push_back(std::make_shared<MapCellData>(nullptr, "forest", "node", "bg_forest", "fx_leaves",
                                                PathData({point("bg_forest"), point("bg_forest"), point("")}),
                                                3, "tid", "tid", 0));
  cells.push_back(std::make_shared<MapCellData>(nullptr, "lake", "node", "bg_lake", "",
                                                PathData({point("bg_lake")}), 1, "tid", "tid", 0));
  // This runs while the cells are still in the local vector; the move into the model below empties
  // it.
  MapModelLoader::UpdateMapCellExternalData(cells);
  return std::make_shared<MapModel>(std::move(cells), nullptr);
}

// Starts the app's root with a fake online session and the shipped bundles, then builds a small
// scene around one loader. The loader is given a raw pointer to the map, so the fixture keeps the
// shared pointer for the whole test.
struct Background : ScreenTest::ScreenFixture {
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  std::shared_ptr<AssetBundleManager> bundles;
  std::shared_ptr<MapModel> map = TwoCells();
  Ref<BoardBackgroundLoader> loader;

  Background() {
    // Installers and bindings are filled in before StartRoot, and the bundle manager is resolved
    // after it; a resolve before the start would have no container to ask.
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    // Binds the fixture's own session object, so the code under test sees the same fake that a
    // test holds in session.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
    };
    StartRoot();
    bundles = Lanternfold::Dependency::Services::Resolve<AssetBundleManager>();
    bundles->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
    // The loader's fields find the children by object name, so renaming Blur, Old or Fx means
    // changing the matching field too. Old starts inactive: OldShown() is false until a load
    // switches it on.
    Ref<Engyn::SceneObject> tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {
      "name": "Background",
      "components": [{"$type": "RectTransform"}, {"$type": "Image"},
                     {"$type": "BoardBackgroundLoader", "_backgroundImage": "", "_oldBackgroundImage": "Old",
                      "_fxContainer": "Fx", "_customBlurImage": "Blur"}],
      "children": [{"name": "Blur", "components": [{"$type": "RectTransform"}, {"$type": "Image"},
                     {"$type": "CustomBlurImage", "blurMaterial": "res:Materials/Blur", "downsample": 2}]},
                   {"name": "Old", "active": false, "components": [{"$type": "RectTransform"}, {"$type": "Image"}]},
                   {"name": "Fx", "components": [{"$type": "RectTransform"}]}]}})",
                                                                 "Background.tpl.json");
    loader = Engyn::Instantiate(tpl)->GetComponent<BoardBackgroundLoader>();
    loader->Init(map.get());
    host.Step();
  }
  // The name of the texture on screen, or an empty text without a sprite or texture, so that a
  // picture that did not load fails the comparison instead of crashing the test.
  std::string Shown() const {
    const Ref<Engyn::Sprite>& s = loader->BackgroundImage()->GetSprite();
    return s && s->Texture() ? s->Texture()->Name() : "";
  }
  Engyn::Image& Old() const { return *loader->OldBackgroundImage(); }
  // Reads the object's own active flag; the alpha is checked apart from it, since an active old
  // image may be fully transparent.
  bool OldShown() const { return Old().GetSceneObject().ActiveSelf(); }
  // Runs whole frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest count: 0.25 s
  // gives 15 frames and 0.3 s gives 18, even if the product comes out just under 18.
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
  // Null until an effect has started. The template's Fx object has no UIParticleEffectLoader, so a
  // container without that component is a normal state here and not an error.
  Ref<Engyn::SceneObject> Effect() const {
    auto l = loader->FxContainer()->GetComponent<UIParticleEffectLoader>();
    return l ? l->LastEffect() : nullptr;
  }
};

// Follows one change of picture frame by frame, then asks for the same picture in several ways and
// at last for another one. The order matters: the later steps rely on the first fade having ended.
TEST_F(Background, ALevelsPictureFadesInOverTheOldOneOnceAndThenItsParticlesStart) {
  loader->LoadLevelBackground(1);
  EXPECT_EQ(Shown(), "bg_forest");
  EXPECT_EQ(loader->LoadedTexture(), "bg_forest");
  EXPECT_EQ(loader->ParticlesToLoad(), "fx_leaves");
  ASSERT_TRUE(OldShown());
  // The old image from 1 to 0 in 0.5 s, evenly; the effect only after it.
  EXPECT_FLOAT_EQ(Old().GetColor().a, 1.f);
  // 15 of the fade's 30 frames, so the alpha is about 0.5. One frame changes it by 1/30, about
  // 0.033, and the tolerance of 0.05 leaves room for one frame more or less.
  Seconds(0.25);
  EXPECT_NEAR(Old().GetColor().a, 0.5f, 0.05f);
  EXPECT_FALSE(Effect());
  // 18 more frames make 33, just past the 30 of the fade.
  Seconds(0.3);
  EXPECT_FALSE(OldShown());
  EXPECT_EQ(Old().GetSprite(), loader->BackgroundImage()->GetSprite()) << "the old image holds the picture";
  // The effect may need a few frames to load once the fade is over.
  host.StepFrames(3);
  ASSERT_TRUE(Effect());
  // rfind with position 0 tests for a prefix, so a suffix added to the name of the created object
  // does no harm.
  EXPECT_EQ(Effect()->Name().rfind("fx_leaves", 0), 0u) << Effect()->Name();

  // The same picture again, by level or by name of a cosmetic, loads nothing.
  const auto sprite = loader->BackgroundImage()->GetSprite();
  // The requests are stored as functions so that they run inside the loop, under their own trace
  // text.
  struct Case {
    const char* what;
    std::function<void()> ask;
  };
  // The cosmetic has an id of its own and shares just the image name, which shows that pictures
  // are matched by name.
  CustomBackground same("cosmetic", "tid_cosmetic");
  same.Image = "bg_forest";
  for (const Case& c :
       std::vector<Case>{{"level 1 again", [&] { loader->LoadLevelBackground(1); }},
                         {"level 2, same picture", [&] { loader->LoadLevelBackground(2); }},
                         {"level 3, no picture", [&] { loader->LoadLevelBackground(3); }},
                         {"a level off the map", [&] { loader->LoadLevelBackground(99); }},
                         {"the cosmetic of that picture", [&] { loader->LoadCustomBackground(same); }}}) {
    SCOPED_TRACE(c.what);
    c.ask();
    // The earlier fade left the old image inactive, so a new fade would show up here at once.
    EXPECT_FALSE(OldShown());
    EXPECT_EQ(loader->BackgroundImage()->GetSprite(), sprite);
    EXPECT_EQ(loader->LoadedTexture(), "bg_forest");
  }

  // Another level's picture: the change starts again from the picture on screen.
  loader->LoadLevelBackground(4);
  EXPECT_EQ(Shown(), "bg_lake");
  ASSERT_TRUE(OldShown());
  EXPECT_EQ(Old().GetSprite(), sprite);
  EXPECT_FLOAT_EQ(Old().GetColor().a, 1.f);
}

// A region's picture is looked for by name, then as "homescreen". Level 4 comes first to put a
// known picture on screen and a known name in LoadedTexture().
TEST_F(Background, ARegionPictureFallsBackToHomescreenThenToThePreviousPicture) {
  loader->LoadLevelBackground(4);
  // 60 frames, twice the length of the fade, so the region steps start from a settled picture.
  Seconds(1);
  loader->LoadRegionBackground("");
  EXPECT_EQ(Shown(), "bg_lake") << "no name: nothing";

  loader->LoadRegionBackground("bg_nowhere");
  // The region's picture is checked after some frames, while a level's picture can be checked
  // right after the call.
  host.StepFrames(3);
  EXPECT_EQ(Shown(), "homescreen");
  EXPECT_EQ(loader->LoadedTexture(), "bg_lake") << "a region leaves the loaded name";
  Seconds(1);
  EXPECT_FALSE(OldShown());
}

TEST_F(Background, ARegionWithoutItsPictureOrHomescreenShowsThePreviousPictureAgain) {
  // Bundles that hold neither.
  bundles->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/game/board/tests/data");
  // The picture is made in memory because the bundles folder chosen above has none to offer.
  auto texture = Engyn::Texture2D::Create(8, 8, "previous");
  auto previous = Engyn::Sprite::Create(texture, Engyn::Rect(0, 0, 8, 8), Engyn::Vector2(0.5f, 0.5f));
  // Has to come before the region is asked for: this is the sprite the loader returns to when both
  // names fail.
  loader->SetOldBackground(previous);
  loader->LoadRegionBackground("bg_nowhere");
  EXPECT_FLOAT_EQ(Old().GetColor().a, 0.f) << "hidden while the region's picture loads";
  // In these frames both lookups fail, and the old image goes from alpha 0 back to 1 with the
  // sprite set above.
  host.StepFrames(3);
  ASSERT_TRUE(OldShown());
  EXPECT_FLOAT_EQ(Old().GetColor().a, 1.f);
  EXPECT_EQ(Old().GetSprite(), previous);
}

TEST_F(Background, TheDailyPuzzleShowsItsWeekdaysBuiltInPicture) {
  // 2026-12-27 is a Sunday.
  for (int day = 0; day < 7; ++day) {
    // Adds whole days in ticks, so the run may cross the year's end: day 0 is Sunday and gives
    // daily_1, day 5 is 2027-01-01, a Friday, and gives daily_6.
    const Lanternfold::Utils::DateTime date(Lanternfold::Utils::DateTime(2026, 12, 27).Ticks() +
                                            day * Lanternfold::Utils::TimeSpan::TicksPerDay);
    const std::string path = "DailyPuzzles/Backgrounds/daily_" + std::to_string(day + 1);
    SCOPED_TRACE(path);
    EXPECT_EQ(BoardBackgroundLoader::DailyBackgroundPath(date), path);
    loader->LoadDailyBackground(date);
    Ref<Engyn::Sprite> expected = Engyn::Resources::Load<Engyn::Sprite>(path);
    ASSERT_TRUE(expected);
    // Compares sprite objects, not names, so it relies on Resources returning the same sprite when
    // a path is loaded twice.
    EXPECT_EQ(loader->BackgroundImage()->GetSprite(), expected);
    EXPECT_TRUE(OldShown());
    EXPECT_EQ(loader->LoadedTexture(), "") << "left as it was";
    // 36 frames end the 30-frame fade, so the next weekday starts with the old image hidden.
    Seconds(0.6);
    EXPECT_FALSE(OldShown());
  }
}

// The blur is switched on before there is a picture, so the loader has to remember the wish and
// apply it to what is loaded later.
TEST_F(Background, ABlurredBackgroundStaysBlurredAfterANewPicture) {
  loader->SetBlur(true);
  EXPECT_TRUE(loader->IsBlurred());
  loader->LoadLevelBackground(1);
  const auto blur = loader->GetCustomBlurImage();
  ASSERT_TRUE(blur->Texture());
  EXPECT_EQ(blur->Texture(), Fernhaven::Utils::TextureFromSprite(loader->BackgroundImage()->GetSprite()));
  EXPECT_TRUE(blur->Blurred());
  loader->LoadLevelBackground(4);
  EXPECT_TRUE(loader->IsBlurred());
  EXPECT_EQ(blur->Texture()->Name(), "bg_lake") << "the blur follows the new picture";
  ASSERT_TRUE(blur->image->GetSprite());
  // The divisor follows from the template's downsample of 2: two halvings make 4. Another value
  // there needs another divisor here.
  EXPECT_EQ(blur->image->GetSprite()->Texture()->Width(), blur->Texture()->Width() / 4)
      << "scaled down by 2^2";
  // Switching off must reach both sides, the loader's own flag and the blur component.
  loader->SetBlur(false);
  EXPECT_FALSE(loader->IsBlurred());
  EXPECT_FALSE(blur->Blurred());
}

}  // namespace
