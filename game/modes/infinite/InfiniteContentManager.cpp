/*
 * Turns each language's level range and the map's backgrounds into shuffled orders and finds the
 * entry at a given position in them. Both shuffles run on a fixed seed, so the same content gives
 * the same order again and the player model needs to keep only positions. The orders are built on
 * first use and kept in _randomLevels and _randomBackgrounds; a position outside its order is
 * replaced by a valid one.
 */
#include "game/modes/infinite/InfiniteContentManager.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/map/InfiniteContentModelCollection.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Random.hpp"

using Engyn::Random;
using Lanternfold::Base::Log;

namespace {

// Seeds the global generator for one use and gives the others their sequence back afterwards.
class ScopedEngineSeed {
 public:
  // The state must be saved before InitState overwrites it; the initializer list runs ahead of the
  // body.
  explicit ScopedEngineSeed(int32_t seed) : _saved(Random::GetState()) { Random::InitState(seed); }
  ~ScopedEngineSeed() { Random::SetState(_saved); }
  // A copy would put the saved state back a second time, rewinding draws made in between.
  ScopedEngineSeed(const ScopedEngineSeed&) = delete;
  ScopedEngineSeed& operator=(const ScopedEngineSeed&) = delete;

 private:
  Random::State _saved;
};

bool HasRange(const InfiniteContentModel* model) {
  return model && model->IndexSize() >= 1 && model->IndexSize() <= InfiniteContentManager::kMaxIndexSize;
}

}  // namespace

InfiniteContentManager::InfiniteContentManager(std::shared_ptr<GameModel> gameModel,
                                               std::shared_ptr<MapModel> mapModel,
                                               std::shared_ptr<PlayerModel> playerModel)
    : _gameModel(std::move(gameModel)),
      _mapModel(std::move(mapModel)),
      _playerModel(std::move(playerModel)) {}

// A negative _levelsPerBackground means not read yet, so the given value is raised to at least 0
// and the configuration is never asked.
InfiniteContentManager::InfiniteContentManager(std::shared_ptr<const InfiniteContentModelCollection> content,
                                               std::shared_ptr<MapModel> mapModel,
                                               std::shared_ptr<PlayerModel> playerModel,
                                               int32_t levelsPerBackground)
    : _content(std::move(content)),
      _mapModel(std::move(mapModel)),
      _playerModel(std::move(playerModel)),
      _levelsPerBackground(std::max(levelsPerBackground, 0)) {}

// Content given directly wins over the game model's. The pointer is borrowed and may be null.
const InfiniteContentModelCollection* InfiniteContentManager::Content() const {
  if (_content) return _content.get();
  return _gameModel ? _gameModel->InfiniteContent().get() : nullptr;
}

int32_t InfiniteContentManager::LevelsPerBackground() const {
  if (_levelsPerBackground < 0) {
    // Set first, so that a missing configuration or value is remembered as 0 and not looked up
    // again.
    _levelsPerBackground = 0;
    if (_gameModel && _gameModel->Config()) {
      auto value = _gameModel->Config()->GetGlobal(LevelsPerBackgroundGlobal);
      if (value && value->AsValue()) _levelsPerBackground = std::max(value->AsValue()->ToInt(), 0);
    }
  }
  return _levelsPerBackground;
}

bool InfiniteContentManager::HasLevels(std::string_view language) const {
  const auto* content = Content();
  return content && HasRange(content->GetForLanguage(language));
}

std::vector<int32_t> InfiniteContentManager::BuildRandomOrder(int32_t minLevel, int32_t maxLevel) {
  // Computed in 64 bits, as the distance between two extreme bounds does not fit in 32.
  const int64_t size = int64_t{maxLevel} - minLevel + 1;
  if (size < 1 || size > kMaxIndexSize) return {};
  // The seed is the two bounds' sum, wrapping on overflow, so stored orders stay the same.
  ScopedEngineSeed seeded(
      static_cast<int32_t>(static_cast<uint32_t>(minLevel) + static_cast<uint32_t>(maxLevel)));
  std::vector<int32_t> order(static_cast<size_t>(size));
  for (int32_t i = 0; i < static_cast<int32_t>(size); ++i) {
    // Builds the shuffle in place, relying on Range leaving out its upper bound. For size 3 with
    // draws 0, 0, 1 the order grows as [0], [1, 0], [1, 2, 0]. Another number or sequence of draws
    // would give another order, and saved positions would then point to other levels.
    const int32_t j = Random::Range(0, i + 1);
    if (j != i) order[i] = order[j];
    order[j] = i;
  }
  return order;
}

int32_t InfiniteContentManager::GetLevelId(std::string_view language, int32_t levelIndex) const {
  const auto* content = Content();
  const InfiniteContentModel* model = content ? content->GetForLanguage(language) : nullptr;
  if (!HasRange(model)) {
    Log::e(std::string(NoLevelsText) + std::string(language));
    return LevelModel::kInvalidLevelNumber;
  }
  auto it = _randomLevels.find(language);
  if (it == _randomLevels.end())
    it = _randomLevels.emplace(std::string(language), BuildRandomOrder(model->MinLevel, model->MaxLevel))
             .first;
  const std::vector<int32_t>& order = it->second;
  const auto length = static_cast<int32_t>(order.size());
  if (levelIndex < 0 || levelIndex >= length) {
    // Drawn from the global sequence, since the seeded scope has ended. The pick is stored with
    // the player, so the saved position matches the level returned.
    levelIndex = Random::Range(0, length);
    if (_playerModel) _playerModel->SetNextRandomLevelIndex(levelIndex);
  }
  // The order holds offsets from MinLevel: with MinLevel 101 and the order [1, 2, 0], index 1
  // gives level 103.
  return order[static_cast<size_t>(levelIndex)] + model->MinLevel;
}

int32_t InfiniteContentManager::GetNextIndex(std::string_view language, int32_t currentIndex) const {
  const auto* content = Content();
  const InfiniteContentModel* model = content ? content->GetForLanguage(language) : nullptr;
  if (!HasRange(model)) return 0;
  // With three levels, 0 goes to 1, 1 to 2, and 2 or anything above it back to 0.
  return currentIndex < model->IndexSize() - 1 ? currentIndex + 1 : 0;
}

std::vector<BackgroundData> InfiniteContentManager::BuildBackgrounds(const MapModel& mapModel) {
  std::vector<BackgroundData> collected;
  for (const auto& cell : mapModel.Data()) {
    if (!cell || cell->BackgroundImageUnlockedPath().empty()) continue;
    const std::string& name = cell->BackgroundImageUnlockedPath();
    // Each image is listed once, with the particles of the first cell that has it.
    if (std::any_of(collected.begin(), collected.end(),
                    [&](const BackgroundData& b) { return b.Background == name; }))
      continue;
    collected.push_back({name, cell->BackgroundParticles()});
  }
  ScopedEngineSeed seeded(mapModel.TotalCells());
  std::vector<BackgroundData> list;
  list.reserve(collected.size());
  while (!collected.empty()) {
    const int32_t k = Random::Range(0, static_cast<int32_t>(collected.size()));
    list.push_back(std::move(collected[static_cast<size_t>(k)]));
    // Erasing keeps the rest in sequence; filling the gap with the last entry would change the
    // order that the seed produces.
    collected.erase(collected.begin() + k);
  }
  return list;
}

BackgroundData InfiniteContentManager::GetNextBackground(bool newLevel) {
  if (_randomBackgrounds.empty() && _mapModel) _randomBackgrounds = BuildBackgrounds(*_mapModel);
  if (_randomBackgrounds.empty()) return {};
  // Wide, so a corrupt saved index cannot overflow on the way.
  int64_t index = _playerModel ? _playerModel->Display.CurrentRandomBackgroundIndex : 0;
  int32_t count = _playerModel ? _playerModel->Display.CurrentRandomBackgroundCount : 0;
  // With 0 levels per background this holds for any count from 0 up, so each call moves on, even
  // when newLevel is false.
  if (count >= LevelsPerBackground()) {
    count = 0;
    ++index;
  }
  // Wraps past the end and also catches a bad saved index. With 3 levels per background and 5
  // backgrounds, a saved index 4 and count 3 become index 0 and count 0, and a new level makes the
  // count 1.
  if (index < 0 || index >= static_cast<int64_t>(_randomBackgrounds.size())) index = 0;
  if (newLevel) ++count;
  if (_playerModel) {
    _playerModel->Display.CurrentRandomBackgroundIndex = static_cast<int32_t>(index);
    _playerModel->Display.CurrentRandomBackgroundCount = count;
  }
  return _randomBackgrounds[static_cast<size_t>(index)];
}
