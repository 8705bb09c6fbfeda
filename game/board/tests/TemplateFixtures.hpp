#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/io/FileUtils.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace BoardFixtures {

// The game's component types, once per program.
inline void RegisterBoardTypes() {
  // Statics of an inline function are shared by every source file that includes it, and the
  // initialiser of `done` runs on the first call only. Later calls therefore do not register the
  // types again.
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    RegisterTemplateTypes(registry);
    return true;
  }();
  (void)done;
}

// A headless engine over the shipped resources, with a back board of the given size and a
// board whose settings hold the shipped tile template.
struct ShippedBoard {
  // Declared first so that the engine exists before the other members and is destroyed after them.
  Engyn::HeadlessHost host;
  std::shared_ptr<TestBoard> board = std::make_shared<TestBoard>();
  std::shared_ptr<BoardConfigData> config = std::make_shared<BoardConfigData>();
  Engyn::Ref<Engyn::SceneObject> backBoard;

  // Stays null unless the board is built with `onScreen`.
  Engyn::Ref<Engyn::SceneObject> screen;

  // With `onScreen`, the back board is drawn: it lies centred on a screen-filling canvas, with a
  // plain image of its own.
  explicit ShippedBoard(float width = 1080.f, float height = 600.f, bool onScreen = false) {
    // The types and the resource root come first, because the tile template is loaded further down
    // in this constructor.
    RegisterBoardTypes();
    Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" /
                              Engyn::Resources::FolderName);
    auto builder =
        Engyn::Build("BackBoard").Add<Engyn::RectTransform>([width, height](Engyn::RectTransform& r) {
          r.SetSizeDelta(Engyn::Vector2(width, height));
        });
    if (onScreen) {
      // The image makes the back board issue draw commands, which lets a test find its rectangle
      // in the draw list.
      builder.Add<Engyn::Image>([](Engyn::Image& i) { i.SetColor(Engyn::Color(0.2f, 0.35f, 0.3f, 1.f)); });
      screen = Engyn::Build("Screen")
                   .Add<Engyn::RectTransform>()
                   .Add<Engyn::Canvas>()
                   .Child(Engyn::Build("Backdrop")
                              .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                                // Anchors at opposite corners with a zero size delta stretch the
                                // backdrop over its whole parent.
                                r.SetAnchorMin({0.f, 0.f});
                                r.SetAnchorMax({1.f, 1.f});
                                r.SetSizeDelta({0.f, 0.f});
                              })
                              .Add<Engyn::Image>(
                                  [](Engyn::Image& i) { i.SetColor(Engyn::Color(0.1f, 0.16f, 0.2f, 1.f)); }))
                   .Spawn();
      backBoard = builder.Spawn(&screen->GetTransform());
    } else {
      backBoard = builder.Spawn();
    }
    // The configuration is filled in before the board receives it.
    config->DefaultBackBoard = backBoard->GetComponent<Engyn::RectTransform>();
    config->TilePrefab = Engyn::Resources::Load<Tile>("Board/Tile");
    board->SetConfig(config);
  }
  // Clears the shared root so that a later test does not inherit it.
  ~ShippedBoard() { Engyn::Resources::SetRoot({}); }

  // Generates the level with the given mode (the classic one when none).
  void Generate(std::shared_ptr<LevelModel> level, std::shared_ptr<GameModeManager> mode = nullptr) {
    // The level goes into the model before the default mode manager is built from that model. The
    // generator keeps its own level and configuration, so both are set before GenerateBoard.
    board->Model().SetLevel(level);
    board->Model().SetGameModeManager(mode ? std::move(mode)
                                           : std::make_shared<ClassicGameModeManager>(board->Model()));
    board->Tiles.BoardGenerator().SetLevel(level);
    board->Tiles.BoardGenerator().SetConfig(config);
    board->Tiles.BoardGenerator().GenerateBoard();
  }
  Tile& TileAt(int32_t row, int32_t column) {
    // Row and column must lie inside the grid and the cell must have a generated tile: the view is
    // dereferenced without a check, so a hole left by FullLevel is not a valid argument.
    return *board->Tiles.TileView(
        board->Model().Board()[static_cast<size_t>(row)][static_cast<size_t>(column)]);
  }
  Engyn::RectTransform& RectOf(int32_t row, int32_t column) {
    // The cast is to a reference, so a tile whose transform is not a RectTransform throws
    // std::bad_cast instead of yielding null.
    return dynamic_cast<Engyn::RectTransform&>(TileAt(row, column).GetTransform());
  }
};

// The shipped English campaign.
inline std::unique_ptr<LevelModelCollection> ShippedCampaign() {
  // The level file is read by its path and not through the resource root, so this works without a
  // ShippedBoard.
  const std::string resources = std::string(MG_SOURCE_DIR) + "/content/Resources";
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(
      LevelManager::GetBundleDataPath("en", "levels", true, resources)));
  return std::make_unique<LevelModelCollection>(*LevelManager::TabContent(data));
}

// A standalone tile from the shipped template, initialised hidden.
inline Engyn::Ref<Tile> ShippedTile(const std::shared_ptr<CustomTile>& custom = nullptr) {
  // Loads from the current resource root, which must already be set.
  Engyn::Ref<Tile> tile = Engyn::Instantiate(Engyn::Resources::Load<Tile>("Board/Tile"));
  // The tile gets no board, and its colours are fixed here. Without `custom` it has the plain look
  // that tests compare custom tiles with.
  tile->Init(nullptr, 0, 0, {}, nullptr, Engyn::Color::white(), Engyn::Color(0.1f, 0.1f, 0.1f, 1.f),
             Engyn::Color(0.8f, 0.3f, 0.1f, 1.f), custom);
  tile->Cell()->SetLetter("a");
  return tile;
}

// A level of `rows` × `columns` letters, with the given cells left empty.
inline std::shared_ptr<LevelModel> FullLevel(int32_t rows, int32_t columns,
                                             const std::vector<Engyn::Vector2Int>& empty = {},
                                             const std::string& extra = "") {
  // The board is written as a JSON array of rows. FullLevel(2, 2, {{0, 1}}) gives
  // [["x",""],["x","x"]].
  std::string json = "[";
  for (int32_t r = 0; r < rows; ++r) {
    json += r ? ",[" : "[";
    for (int32_t c = 0; c < columns; ++c) {
      // The pairs in `empty` are (row, column), so x holds the row and y the column.
      const bool hole = std::find(empty.begin(), empty.end(), Engyn::Vector2Int(r, c)) != empty.end();
      json += std::string(c ? "," : "") + (hole ? "\"\"" : "\"x\"");
    }
    json += "]";
  }
  // The outer array is closed only here; `extra` is passed on unchanged.
  return LevelFromBoard(json + "]", 1, extra);
}

}  // namespace BoardFixtures
