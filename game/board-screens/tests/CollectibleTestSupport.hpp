#pragma once
// Items on a board in play: the reveal fixture's board (its word notice, tiles and effects) with a
// collectible remover in its bundle, a test item kind on the common item base, and the spawner
// made from the shipped board screen's list of item templates.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"

namespace CollectibleTest {

using Kind = BaseCollectibleModel::CollectibleType;
using Result = WordValidationResult;

// An item that notes what reaches it and otherwise behaves as the base does.
class CountingItem : public CollectibleBehaviour {
  ENGYN_TYPE(CountingItem, (CollectibleBehaviour))
 public:
  Kind Type() const override { return KindOf; }
  void OnCollecting() override { ++Collected; }
  void UpdateTry(Result result) override {
    Updates.emplace_back(result, RemainingTries());
    CollectibleBehaviour::UpdateTry(result);
  }
  void Disable() override {
    ++Disabled;
    CollectibleBehaviour::Disable();
  }
  void Wire(Engyn::Ref<CollectibleAnimator> animator, Engyn::Ref<Engyn::TextLabel> label,
            Engyn::Ref<Engyn::SceneObject> holder) {
    _animator = std::move(animator);
    _triesText = std::move(label);
    _triesHolder = std::move(holder);
  }

  Kind KindOf = Kind::BOMB;
  int Collected = 0;
  int Disabled = 0;
  std::vector<std::pair<Result, int32_t>> Updates;
};

// A level of the given rows (as the reveal fixture reads them) with the given "collectibles" list.
inline std::shared_ptr<LevelModel> LevelWithItems(const std::vector<std::string>& rows,
                                                  const std::string& collectibles, int32_t number = 1) {
  std::string board = "[";
  for (size_t r = 0; r < rows.size(); ++r) {
    board += r ? ",[" : "[";
    for (size_t c = 0; c < rows[r].size(); ++c)
      board +=
          std::string(c ? "," : "") + "\"" + (rows[r][c] == '.' ? "" : std::string(1, rows[r][c])) + "\"";
    board += "]";
  }
  board += "]";
  return BoardFixtures::LevelFromBoard(board, number, R"("collectibles":)" + collectibles);
}

// A level of the tests' data folder (a level file: its "data" and "collectibles").
inline std::shared_ptr<LevelModel> FixtureLevel(const std::string& name, int32_t number = 1) {
  const std::string file = std::string(MG_TEST_DATA_DIR) + "/" + name;
  auto data =
      Lanternfold::Attributes::JsonAttrParser().ParseString(Engyn::detail::ReadWholeFile(file))->AsDic();
  return std::make_shared<LevelModel>(*data, 0, number, nullptr, std::nullopt);
}

struct ItemsFixture : RevealFixtures::RevealFixture {
  std::shared_ptr<CollectibleRemover> remover = std::make_shared<CollectibleRemover>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  ModeFakes::FakeLevelProvider* provider = nullptr;
  Engyn::Ref<Engyn::SceneObject> itemsCanvas;
  Engyn::Ref<CollectibleSpawner> spawner;
  Engyn::Ref<Engyn::SceneObject> hud;
  std::vector<EconomyTrackData> tracked;

  // The board with the shipped spawner list, the test scene's top bar and a remover; with
  // `withBundles`, the shipped picture bundles load.
  void SetUpItems(int64_t gold = 100, bool withBundles = false) {
    if (withBundles) {
      extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
      extraInstallers.push_back(
          Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    }
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
    };
    SetUpWorld();
    if (withBundles)
      Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
          ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
    player->Resources().Set("gold", gold);
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { tracked.push_back(d); });
    for (const char* sound :
         {"sfx_coin_collected_01", "btn_tip", "sfx_hint_letter_placed", "sfx_letter_selection"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    ModeFakes::Parts parts;
    parts.gameModeFactory = std::make_unique<RevealFixtures::ClassicModes>();
    parts.collectibleRemover = remover;
    provider = dynamic_cast<ModeFakes::FakeLevelProvider*>(parts.levelProvider.get());
    calls = parts.calls;
    bundle = parts.Build();
    board->Model().SetGameModeDefinition(&bundle->Definition());
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/HudScene.tpl.json";
    hud = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    config->TopBarController =
        hud->GetTransform().Find("Canvas/TopBar")->GetSceneObject().GetComponent<TopBarController>();
    // Over the tiles' container, as the board screen lays it out.
    spawner = Engyn::Build("Collectibles")
                  .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                    r.SetAnchorMin({0.f, 0.f});
                    r.SetAnchorMax({1.f, 1.f});
                    r.SetSizeDelta({0.f, 0.f});
                  })
                  .Add<CollectibleSpawner>()
                  .Spawn(&config->DefaultBackBoard->GetTransform())
                  ->GetComponent<CollectibleSpawner>();
    spawner->SetCollectibleTemplates(ShippedTemplates());
    spawner->SetBoard(board.get());
    config->CollectibleSpawner = spawner;
    config->TravelingLetterHintPrefab =
        Engyn::Resources::Load<Engyn::SceneObject>("Board/TravelingLetterHint");
  }

  // The item templates the board screen's spawner lists.
  static std::vector<Engyn::Ref<Engyn::SceneObject>> ShippedTemplates() {
    auto screen = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene");
    if (!screen) return {};
    auto spawners = screen->GetComponentsInChildren<CollectibleSpawner>(true);
    return spawners.empty() ? std::vector<Engyn::Ref<Engyn::SceneObject>>()
                            : spawners[0]->CollectibleTemplates();
  }

  // A level in place of the one in play, as the board screen loads the next.
  void Play(std::shared_ptr<LevelModel> level) {
    if (!board->Model().TileList().empty()) board->Reset();
    board->Model().SetBonusWordsList({});
    board->Init(config, std::move(level), *bundle);
    spawner->GetTransform().SetAsLastSibling();
  }
  template <class T>
  Engyn::Ref<T> ItemAt(size_t row, size_t column) {
    auto item = TileAt(row, column).Collectible();
    return Engyn::Ref<T>(dynamic_cast<T*>(item.Get()));
  }
  int64_t Gold() const { return player->Resources().Get(QPResourcesUtils::ResourceType::GOLD); }
  int Played(const std::string& sound) const {
    int n = 0;
    for (const auto& s : Sounds()) n += s == sound;
    return n;
  }
};

}  // namespace CollectibleTest
