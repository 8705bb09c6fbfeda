#pragma once
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/LevelModel.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace BoardFixtures {

using Kind = BaseCollectibleModel::CollectibleType;

// An item with a kind and tries of its own, recording what the board does to it.
class Item : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(Item, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("kind", KindValue);
  }
  void Disable() override { ++Disabled; }
  Engyn::Ref<TileState> GetTile() const override { return OnTile.Lock(); }
  void SetTile(const Engyn::Ref<TileState>& tile) override { OnTile = tile; }
  Kind Type() const override { return KindValue < 0 ? KindOf : static_cast<Kind>(KindValue); }
  int32_t RemainingTries() const override { return Tries; }
  void SetRemainingTries(int32_t tries) override { Tries = tries; }
  void OnCollecting() override { ++Collected; }
  void OnWordCompleted() override { ++WordsCompleted; }

  Kind KindOf = Kind::BOMB;
  // A kind copied with the item's template; -1 keeps KindOf.
  int32_t KindValue = -1;
  int32_t Tries = -1;
  int32_t Disabled = 0;
  int32_t Collected = 0;
  int32_t WordsCompleted = 0;
  Engyn::WeakRef<TileState> OnTile;  // the tile holds the item
};

inline Engyn::Ref<ICollectible> MakeItem(Kind kind, int32_t tries = -1) {
  auto object = Engyn::Build("Item").Add<Item>().Spawn();
  Item* item = object->GetComponent<Item>().Get();
  item->KindOf = kind;
  item->Tries = tries;
  return Engyn::Ref<ICollectible>(item);
}

inline Item* AsItem(const Engyn::Ref<ICollectible>& collectible) {
  return dynamic_cast<Item*>(collectible.Get());
}

// A board controller of no particular way of playing (or of the family given); its items are
// test items.
template <class Base = BaseBoardController>
class TestBoardOf : public Base {
 public:
  explicit TestBoardOf(BoardSceneController* screen = nullptr, std::shared_ptr<HintManager> hints = nullptr)
      : Base(std::move(hints), screen) {
    // The board's items come from SpawnCollectible, which a test's board may replace.
    this->Model().SetCollectibleSpawner(
        [this](const std::shared_ptr<BaseCollectibleModel>& model, const Engyn::Ref<TileState>& tile) {
          return SpawnCollectible(model, tile);
        });
  }

  std::shared_ptr<SavedLevelModel> SavedLevelData() const override { return Saved; }
  AdsSource GetAdsSource() const override { return AdsSource{}; }
  void Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
            ::GameModeScreen& handlers) override {
    this->SetConfig(std::move(config));
    this->Model().SetLevel(std::move(level));
    this->CommonInit(handlers);
  }
  void OnEnterLevel() override {
    ++EnteredLevels;
    if (OnEntered) OnEntered();
  }
  // The runner of the board and of its managers.
  void SetCoroutineRunner(const std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>& runner) {
    this->_services.Runner = runner;
    if (const auto& animations = this->BaseBoardAnimationManager()) animations->SetCoroutineRunner(runner);
    if (const auto& words = this->Reveal.WordValidationManager()) words->SetCoroutineRunner(runner);
  }
  // The level start reads it from the configuration.
  void SetSuperHintMaxLetters(int32_t letters) { this->Hints.SetSuperHintMaxLetters(letters); }
  Lanternfold::Locale::LocalizeTextKey GetLevelLabel(const std::string& key) override {
    return Lanternfold::Locale::LocalizeTextKey(key);
  }
  void ConfigureLevelLosePopup(LosePopupController&) override {}
  void TrackLevelStart() override {}
  void TrackLevelEnd(BoardResult result, ::QuitReason) override {
    if (OnTrackLevelEnd) OnTrackLevelEnd(result);
  }
  void TrackChooseRegion(const std::string&) override {}

  const std::shared_ptr<TimedHintManager>& TimedHints() const { return this->Hints.TimedHints(); }
  // The configuration the board reads its globals from (the game model's in the app).
  void SetConfigModel(std::shared_ptr<ConfigModel> config) { this->_services.GameConfig = std::move(config); }

  int32_t EnteredLevels = 0;
  // Runs at each level entry (a test reads its save there, as the modes' boards do).
  std::function<void()> OnEntered;
  std::function<void(BoardResult)> OnTrackLevelEnd;
  // The save of the level in play; none keeps no save.
  std::shared_ptr<SavedLevelModel> Saved;
  // Items the board spawns itself (a squirrel's coins) come from the settings' spawner, as on
  // the board screen, instead of test items.
  bool SpawnsShippedItems = false;

 protected:
  virtual Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                                    const Engyn::Ref<TileState>& tile) {
    if (SpawnsShippedItems) return this->Tiles.SpawnCollectible(model, tile);
    return MakeItem(model->Type, model->Tries);
  }
};
using TestBoard = TestBoardOf<>;

// A level from its "data" dictionary's board rows (letters, "" for an empty cell).
inline std::shared_ptr<LevelModel> LevelFromBoard(const std::string& boardRows, int32_t number = 1,
                                                  const std::string& extra = "") {
  auto data = Lanternfold::Attributes::JsonAttrParser()
                  .ParseString(R"({"data":{"letters":["a"],"board":)" + boardRows + "}" +
                               (extra.empty() ? "" : "," + extra) + "}")
                  ->AsDic();
  return std::make_shared<LevelModel>(*data, 0, number, nullptr, std::nullopt);
}

// Cells for every letter of the grid given as rows of text; "." is an empty cell, an upper-case
// letter one already shown. A row shorter than others gives a ragged grid.
inline SavedLevelModel::TileBoard MakeTiles(const std::vector<std::string>& rows) {
  SavedLevelModel::TileBoard board;
  for (size_t r = 0; r < rows.size(); ++r) {
    auto& row = board.emplace_back();
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] == '.') {
        row.emplace_back();
        continue;
      }
      Engyn::Ref<TileState> tile = TileState::Make();
      tile->SetBoardPosition({static_cast<int32_t>(r), static_cast<int32_t>(c)});
      const char letter = rows[r][c];
      tile->SetLetter(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))));
      if (std::isupper(static_cast<unsigned char>(letter))) tile->ShowLetter();
      row.push_back(tile);
    }
  }
  return board;
}

}  // namespace BoardFixtures
