// The first cell of the shipped map drawn off-screen for a person to look at: its path as a line
// over the forest picture, with a square on each level and a larger one on the world. The file
// goes to the test's folder under frames/; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/map/MapCellLayout.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapDataTypes.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/UILine.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;
namespace fs = std::filesystem;
using Lanternfold::IO::FileUtils;

// A bare fixture: a headless host for the frames and an SDL window for the picture, with the
// screen built by hand in the test from the shipped data.
struct MapFramesTest : ::testing::Test {
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.screen = {540, 960};
    return o;
  }
  HeadlessHost host{Options()};
  // Declared after the host whose engine it uses, since members are made in that order and
  // destroyed in the reverse.
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};

  MapFramesTest() {
    // Both are static, so the types are registered once for the process however many tests make
    // the fixture, and the registry lives on after each of them. The lambda's result only serves
    // to run it inside the initialiser of the second.
    static TypeRegistry registry;
    static bool done = [] {
      RegisterUiTypes(registry);
      RegisterMapDataTypes(registry);
      return true;
    }();
    (void)done;
    Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
  }
};

// Makes an object under the parent with the given place and size, both in the parent's units: what
// is put inside the scaled cell below is scaled with it.
Ref<RectTransform> Rect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
  Ref<SceneObject> o = SceneObject::Create(name, parent);
  Ref<RectTransform> rt = o->AddComponent<RectTransform>();
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

TEST_F(MapFramesTest, TheFirstShippedCellOverTheForestPicture) {
  const std::string text =
      FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
  auto config = Lanternfold::Attributes::JsonAttrParser().ParseString(text)->AsDic()->Get("config")->AsDic();
  auto model = MapModelLoader::LoadMapData(std::make_shared<MapConfig>(*config, "map_v3", "map"),
                                           std::make_shared<StandardLevelProvider>());
  ASSERT_GT(model->TotalCells(), 0);
  // The cell is only referred to, so the model has to be kept while it is used.
  const MapCellData& cell = *model->GetCellData(0);

  std::string error;
  // The picture lies in a folder named after it with _png added; the .bytes file holds PNG data,
  // decoded here directly.
  const auto bytes = FileUtils::ReadAllBytes(std::string(MG_SOURCE_DIR) + "/content/Bundles/" +
                                             cell.BackgroundImageUnlockedPath() + "_png/" +
                                             cell.BackgroundImageUnlockedPath() + ".bytes");
  Ref<Texture2D> picture = Texture2D::FromPng(bytes, cell.BackgroundImageUnlockedPath(), error);
  ASSERT_TRUE(picture) << error;

  Ref<SceneObject> root = SceneObject::Create("Map");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  Ref<CanvasScaler> scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // From here on positions and sizes are in reference units, which the scaler fits to the 540 by
  // 960 screen.
  scaler->SetReferenceResolution({MapCellLayout::kReferenceWidth, MapCellLayout::kReferenceHeight});
  Transform& ui = root->GetTransform();
  Ref<RectTransform> background = Rect("Background", ui, {0, 0}, {1080, 1920});
  background->GetSceneObject().AddComponent<RawImage>()->SetTexture(picture);

  // The whole cell, scaled to the screen's height.
  Ref<RectTransform> cellRect = Rect("Cell", ui, {0, 0}, MapCellLayout::kCellSize);
  const float scale = MapCellLayout::kReferenceHeight / MapCellLayout::kCellHeight;
  cellRect->SetLocalScale({scale, scale, 1.f});
  Ref<RectTransform> lineRect = Rect("Path", cellRect->GetTransform(), {0, 0}, MapCellLayout::kCellSize);
  Ref<UILine> line = lineRect->GetSceneObject().AddComponent<UILine>();
  line->SetLineColor(Engyn::Color(1.f, 1.f, 1.f, 0.9f));
  line->SetLineWidth(8.f);
  int levels = 0;
  for (const auto& point : cell.PathData()) {
    // The curve positions are converted along with the point itself: all three have to be in the
    // cell's space for the curve to fit the line.
    auto in = [](const Vector3& p) { return Vector2(MapCellLayout::TransformPointInCell(p)); };
    UILine::Point p;
    p.position = in(point->position);
    p.hasPrevCurve = point->hasPrevCurve;
    p.prevCurvePosition = in(point->prevCurvePosition);
    p.hasNextCurve = point->hasNextCurve;
    p.nextCurvePosition = in(point->nextCurvePosition);
    p.width = 3.f;
    // The kind of map point travels as a number in the angle; the check below reads it back
    // through CreateFromUiPoint.
    p.angle = static_cast<float>(point->type);
    line->AddPoint(p);
    ASSERT_EQ(PathPointData::CreateFromUiPoint(p).type, point->type) << "the angle carries the type back";
    using Type = PathPointData::PointType;
    // Points of other types only shape the line and get no square.
    if (point->type == Type::Level || point->type == Type::World) {
      const bool world = point->type == Type::World;
      Ref<RectTransform> node = Rect(world ? "World" : "Level", cellRect->GetTransform(), p.position,
                                     world ? Vector2(150, 150) : Vector2(90, 90));
      node->GetSceneObject().AddComponent<Image>()->SetColor(world ? Engyn::Color(0.95f, 0.75f, 0.2f, 1.f)
                                                                   : Engyn::Color(0.98f, 0.96f, 0.9f, 1.f));
      // The world's square is left out of the count, so the 20 below are levels alone.
      if (!world) ++levels;
    }
  }
  EXPECT_EQ(levels, 20);
  host.StepFrames(2);
  const std::string file = WriteReviewFrame(sdl, host, "map-first-cell-over-forest");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u);
  // An error can be logged while a picture is still written, so the log is checked last; every
  // logged error or exception becomes a failure of its own.
  for (const auto& entry : host.Log().Entries())
    if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
}

}  // namespace
