/*
 * Building a DuelScreen does the whole setup, in an order its parts depend on: the tables and the
 * match, the board's templates and containers, the manager with its view, then the tiles and last
 * the items on them. Manager, view, score bar and adder all work on one board and one match. A
 * test gives a word to a side with Take, which updates the model before it tells the manager, and
 * then lets frames pass with Seconds so that the board's routines can move on.
 */
#pragma once
// A duel on drawn tiles: the six-word board made of the shipped tile template, the duel's look
// over it (its flying letters and items, the shipped score bar), a bot match as the board's
// mode, and the board's routines run by the engine's frames.
#include <memory>
#include <string>

#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/modes/duel/ui/BoardDuelPort.hpp"
#include "game/modes/duel/ui/MultiplayerViewController.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace DuelTest {

// One item worth 3 more points, when `withItem`.
inline std::string ScreenTable(bool withItem) {
  // Amount and value have one entry each, so the seed can change only where the item lands. The
  // text starts with a comma because it follows other rows.
  const std::string item = withItem ? R"(,
    {"key": "collectibles_enabled", "value": true},
    {"key": "collectibles_sum_enabled", "value": true},
    {"key": "collectibles_amount_probability", "value": [{"value": 1, "probability": 1}]},
    {"key": "collectibles_sum_value_probability", "value": [{"value": 3, "probability": 1}]},
    {"key": "collectibles_sum_tiers", "value": [2, 5, 10]})"
                                    : "";
  // BotTable puts the extra rows straight after its own last row, so they have to begin with a
  // comma.
  return BotTable(R"(,
    {"key": "multi_player_color", "value": "#4E9A5B"},
    {"key": "multi_opponent_color", "value": "#B44E4E"})" +
                  item);
}

// Member order matters. The match takes its player from `world`, and the view, which is built on
// the manager and the board, is destroyed before both. Lambdas here keep this object's address, so
// it must not be moved.
struct DuelScreen {
  std::shared_ptr<ScreenTest::FakeLocalization> localization =
      std::make_shared<ScreenTest::FakeLocalization>();
  BoardFixtures::ShippedBoard f;
  DuelWorld world;
  std::shared_ptr<MatchInfo> match = std::make_shared<MatchInfo>(world.player);
  Engyn::Ref<Engyn::SceneObject> runnerObject =
      Engyn::Build("Runner").Add<Lanternfold::Utils::EngynUpdateRunner>().Spawn();
  Engyn::Ref<Engyn::SceneObject> hud;
  MultiplayerCollectibleAdder adder;
  std::shared_ptr<MultiplayerOfflineController> manager;
  std::shared_ptr<MultiplayerViewController> view;

  // `withRoot`: a services root with the English texts and this game model, as the game has.
  explicit DuelScreen(bool withItem = false, bool withRoot = false)
      : f(1000.f, 1000.f, true), world(ScreenTable(withItem)) {
    // The root comes before the match, the score bar and the view, so the services are there when
    // these are made.
    if (withRoot) InstallRoot();
    match->PlayWithBot(false);
    match->SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>("Fern", 9, 0, 0, "", "", "", ""));
    // With a fixed seed the item falls on the same tile in each run.
    match->SetRandomSeed(1234);
    // Not owned: the scene object holds the runner.
    f.board->SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>(
        std::shared_ptr<void>(), runnerObject->GetComponent<Lanternfold::Utils::EngynUpdateRunner>().Get()));
    auto& config = *f.config;
    config.TravelingLetterMultiplayer =
        Engyn::Resources::Load<Engyn::SceneObject>("Board/TravelingLetterMultiplayer");
    config.TravelingExtraScoreMultiplayer =
        Engyn::Resources::Load<Engyn::SceneObject>("Board/TravelingExtraScoreMultiplayer");
    Engyn::Transform* parent = &f.screen->GetTransform();
    // The board screen's item maker over the tiles, with its shipped item templates.
    auto screenTemplate = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene");
    auto spawners = screenTemplate->GetComponentsInChildren<CollectibleSpawner>(true);
    auto spawner = Engyn::Build("Collectibles")
                       .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                         // Anchors from 0 to 1 with no size delta stretch the container over its
                         // whole parent, here the back board that also gives the items their
                         // place.
                         r.SetAnchorMin({0.f, 0.f});
                         r.SetAnchorMax({1.f, 1.f});
                         r.SetSizeDelta({0.f, 0.f});
                       })
                       .Add<CollectibleSpawner>()
                       .Spawn(&config.DefaultBackBoard->GetTransform())
                       ->GetComponent<CollectibleSpawner>();
    // Only the templates are taken from the shipped screen; the spawner itself is new and works on
    // this board.
    if (!spawners.empty()) spawner->SetCollectibleTemplates(spawners[0]->CollectibleTemplates());
    spawner->SetBoard(f.board.get());
    config.CollectibleSpawner = spawner;
    config.BoardFxContainer = Engyn::Build("Fx")
                                  .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                                    r.SetAnchorMin({0.f, 0.f});
                                    r.SetAnchorMax({1.f, 1.f});
                                    r.SetSizeDelta({0.f, 0.f});
                                  })
                                  .Spawn(parent)
                                  ->GetComponent<Engyn::RectTransform>();
    // The shipped score bar, as the board screen holds it.
    Engyn::Ref<Engyn::Transform> bar = screenTemplate
                                           ? screenTemplate->GetTransform().Find("MultiplayerIngame")
                                           : Engyn::Ref<Engyn::Transform>();
    // The bar is optional: when it is not found, `hud` stays empty and both the config entry and
    // the Init further down are left out.
    if (bar) hud = Engyn::Instantiate(Engyn::Ref<Engyn::SceneObject>(&bar->GetSceneObject()), parent, false);
    if (hud) config.MultiplayerIngameController = hud->GetComponent<MultiplayerIngameController>();

    auto level = LevelOf(SixWordRows());
    // The model gets its level and game type before the manager and view are built on it; the
    // tiles follow only in Generate.
    f.board->Model().SetLevel(level);
    f.board->Model().SetCurrentGameType(BoardModel::GameType::MULTIPLAYER);
    manager = std::make_shared<MultiplayerOfflineController>(
        MultiplayerGameManager::Services{std::make_shared<BoardDuelPort>(*f.board), match,
                                         world.game->MultiplayerModel(), world.duels, nullptr, nullptr});
    view = std::make_shared<MultiplayerViewController>(*manager, *f.board);
    // The manager holds the view from here on, so the view lasts as long as the manager even
    // without this struct's own pointer.
    manager->KeepView(view);
    if (config.MultiplayerIngameController) config.MultiplayerIngameController->Init(*match, *manager);
    // Seed and spawner must both be set before ModifyTiles, which places the items.
    adder.SetupMatch(world.game->MultiplayerModel(), match->RandomSeed());
    adder.SetSpawner(
        [this](const Engyn::Ref<TileState>& tile, const std::shared_ptr<ExtraScoreCollectibleModel>& item) {
          f.board->Tiles.SpawnCollectible(item, tile);
        });
    // Generate comes before ModifyTiles, because the adder chooses among the tiles of the model's
    // list. It also receives the manager as the board's mode.
    f.Generate(level, manager);
    // The spawner was attached before the tiles were made, so it is moved behind them in the child
    // order to keep the items on top.
    spawner->GetTransform().SetAsLastSibling();
    adder.ModifyTiles(f.board->Model().TileList(), static_cast<int32_t>(f.board->Model().TileList().size()),
                      BoardModel::GameType::MULTIPLAYER, *level);
    // This has to follow ModifyTiles, since no item is placed before it.
    manager->InitializeExtraScoreCollectibles();
  }
  // Binds the fixture's own localization and game model, so what the services hand out is the same
  // object a test changes through `world`.
  void InstallRoot() {
    auto installer = Engyn::ScriptableObject::Create<ModelTest::TestInstaller>();
    installer->Bindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Locale::ILocalizationManager>().ToInstance(localization);
      c.Bind<GameModel>().ToInstance(world.game);
    };
    Lanternfold::Dependency::Services::Instance()->Install(
        Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
    f.host.Step();
  }
  // The model holds its mode, which holds the board's port: the cycle is cut here.
  ~DuelScreen() {
    if (f.board) f.board->Model().SetGameModeManager(nullptr);
  }

  // A side takes the word as the bot match decides it.
  void Take(const std::string& word, int32_t side) {
    // The result is used unchecked, so the word must be one of the level's six.
    const WordData* data = f.board->Model().Level()->GetWord(word);
    f.board->Model().AddWordFound(word);
    f.board->Model().RevealWordTiles(*data);
    // The answer is not acted on here, unlike in ModelDuelBoard::Validate, which calls LevelWin
    // when it is true.
    f.board->Model().LevelCompleteValidator().CheckLevelCompleted();
    // Only kOpponentIndex counts as the opponent; any other side is taken as the player.
    manager->OnSetWordOnBoard(*data, 0, side == MultiplayerGameManager::kOpponentIndex);
  }
  // The level's words that do not run through the item's tile (all without an item).
  std::vector<std::string> WordsClearOfTheItem() {
    std::vector<std::string> words;
    for (const auto& w : f.board->Model().Level()->Words()) {
      bool clear = true;
      // One shared tile is enough to drop a word. An item on the c at row 0, column 0 rules out
      // both "cats" and "car" and leaves four words. No tile of this board lies in more than two
      // words, so one item always leaves at least four.
      for (const auto& placed : adder.Placed())
        for (const auto& t : f.board->Model().GetWordTiles(w)) clear = clear && t != placed.Tile;
      if (clear) words.push_back(w.Word);
    }
    return words;
  }
  // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.33 seconds is 19.8 frames and
  // runs 20, where a plain cast would run 19.
  void Seconds(double seconds) { f.host.StepFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
  Tile& TileAt(int32_t row, int32_t column) { return f.TileAt(row, column); }
};

}  // namespace DuelTest
