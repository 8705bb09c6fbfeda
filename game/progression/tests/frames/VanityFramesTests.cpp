// The shipped cosmetic items drawn off-screen for a person to look at, each as a resource image
// shows it (through VanityItemView: the tiles as board tiles, the background and the wheel as their
// pictures), with its id under it. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/progression/VanityConfigParser.hpp"
#include "game/progression/VanityManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

namespace fs = std::filesystem;

// The manager is shared: the test fills it with the shipped table, and the container later hands
// out this same instance.
struct VanityFrames : ScreenTest::ScreenFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
  std::shared_ptr<VanityManager> manager = std::make_shared<VanityManager>();
};

// Runs in two halves. The first parses the shipped table and starts the root with the manager
// bound; the second builds a canvas by hand and places one picture and one label for each item.
// The pictures need the started root, so the halves can't be swapped.
TEST_F(VanityFrames, EveryShippedItem) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Read from the source tree, so the sheet follows the shipped content and not a copy kept for
  // the test.
  const std::string text =
      Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
  auto document = Lanternfold::Attributes::JsonAttrParser().ParseString(text);
  manager->SetConfig(
      VanityConfigParser::Parse(document->AsDic()->Get("config")->AsDic()->Get("vanity"), "1.0"));
  // Stops here if the table gave no config, because the loops below dereference it.
  ASSERT_TRUE(manager->Config());
  ResourcePool items;
  for (const auto& item : manager->Config()->AllVanityItems) items.Set(item->Id, 1);
  // An item added to or removed from the table fails this count, but the test goes on and still
  // draws the sheet.
  EXPECT_EQ(items.Count(), 7);
  extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
  extraInstallers.push_back(
      Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
  // Set before StartRoot, so that code which asks the container for a VanityManager gets the one
  // filled above.
  extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<VanityManager>().ToInstance(manager);
  };
  StartRoot();
  Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
      ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
  // A parchment sheet of cells, one an item: its picture and its id.
  auto canvas = Engyn::SceneObject::Create("Canvas");
  auto* canvasRect = canvas->AddComponent<Engyn::RectTransform>().Get();
  // The same size as the off-screen window, so one canvas unit matches one pixel of it.
  canvasRect->SetSizeDelta({540.f, 960.f});
  canvas->AddComponent<Engyn::Canvas>();
  auto sheet = Engyn::SceneObject::Create("Sheet", canvas->GetTransform());
  auto sheetRect = sheet->AddComponent<Engyn::RectTransform>();
  // Anchors at opposite corners with zero offsets stretch the sheet over the whole canvas. It is
  // created before the cells so that it lies behind them.
  sheetRect->SetAnchorMin({0.f, 0.f});
  sheetRect->SetAnchorMax({1.f, 1.f});
  sheetRect->SetOffsetMin({0.f, 0.f});
  sheetRect->SetOffsetMax({0.f, 0.f});
  sheet->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.96f, 0.945f, 0.9f, 1.f));
  int index = 0;
  for (const auto& item : manager->Config()->AllVanityItems) {
    // Two columns, with a new row every second item. Index 0 gives (-130, 330), index 1 gives
    // (130, 330), and index 6, the last of seven, gives (-130, -240) because 6 / 2 is 3 rows of
    // 190 down.
    const float x = index % 2 == 0 ? -130.f : 130.f, y = 330.f - 190.f * static_cast<float>(index / 2);
    // Advanced as soon as the position is known; index no longer names the current item in the
    // rest of the loop.
    ++index;
    auto cell = Engyn::SceneObject::Create(item->Id, canvas->GetTransform());
    auto rect = cell->AddComponent<Engyn::RectTransform>();
    rect->SetSizeDelta({120.f, 120.f});
    rect->SetAnchoredPosition({x, y});
    auto image = cell->AddComponent<Engyn::Image>();
    ResourceImages::ShowResourceInImage(*image, item->Id, QPResourcesUtils::ResourceIconSize::Big);
    auto name = Engyn::SceneObject::Create("Name", canvas->GetTransform());
    auto nameRect = name->AddComponent<Engyn::RectTransform>();
    // The columns are 260 apart, so labels 250 wide leave a gap of 10 between neighbours.
    nameRect->SetSizeDelta({250.f, 40.f});
    // With both rects centred on their positions, the picture ends 60 below its centre and the
    // label starts at 65, which leaves 5 between them.
    nameRect->SetAnchoredPosition({x, y - 85.f});
    auto label = name->AddComponent<Engyn::TextLabel>();
    label->SetText(item->Id);
    label->SetFontSize(24.f);
    label->SetAlignment(4);
    label->SetColor(Engyn::Color(0.2f, 0.2f, 0.2f, 1.f));
  }
  // Gives the pictures and the layout time to settle before the frame is written.
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "vanity-items");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
