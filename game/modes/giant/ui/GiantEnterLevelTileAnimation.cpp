/*
 * Plays the entry of a giant board as a wave of scaling tiles. Play works out a delay for each
 * tile, starts its fade, gathers the scale sequences and launches them once the last one to end is
 * known; that one's completion runs Finish. The object must be held by a shared_ptr, because the
 * completion finds it through a weak pointer.
 */
#include "game/modes/giant/ui/GiantEnterLevelTileAnimation.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "framework/utils/Easing.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

struct ScaleStep {
  float scale;
  float duration;
  Engyn::Ease ease;
};
// The durations add up to 1.05 seconds, the value of `kSequenceDuration`. Play uses that constant
// to work out the ends, so the two must change together.
constexpr ScaleStep kSteps[] = {{1.8f, 0.15f, Engyn::Ease::InQuint},
                                {1.05f, 0.35f, Engyn::Ease::OutQuint},
                                {0.3f, 0.35f, Engyn::Ease::InQuint},
                                {1.f, 0.2f, Engyn::Ease::OutBounce}};

// Scale 0 at once, then the four steps after the delay.
Engyn::tween::SequencePtr EntryScale(Engyn::Transform& transform, float delay,
                                     const Engyn::EngineObject* target) {
  transform.SetLocalScale(Engyn::Vector3(0.f, 0.f, 0.f));
  auto sequence = Engyn::tween::MakeSequence();
  for (const ScaleStep& step : kSteps) {
    auto tween = Engyn::tween::LocalScale(transform, step.scale, step.duration);
    tween->SetEase(step.ease);
    sequence->Append(tween);
  }
  sequence->SetDelay(delay).SetTarget(target);
  return sequence;
}

}  // namespace

GiantEnterLevelTileAnimation::GiantEnterLevelTileAnimation(std::function<void()> onFinished,
                                                           BaseBoardController& board)
    : _onFinished(std::move(onFinished)), _board(board) {}

float GiantEnterLevelTileAnimation::Delay(Engyn::Vector2Int position, int32_t rows, int32_t columns) {
  // On 7 rows by 9 columns the halves are 3 and 4, so `m` is 5 x 5 = 25 and `maxDelay` is 20. The
  // centre tile (3, 4) starts after 0.8 seconds; for a corner `d` is 5, the cubic ease gives 20 x
  // (5/25)^3 = 0.16, and the delay is 0.16 x 2.2 + 0.8 = 1.152 seconds.
  const int32_t semiW = (columns - 1) / 2;
  const int32_t semiH = (rows - 1) / 2;
  const float m = std::hypot(static_cast<float>(semiW), static_cast<float>(semiH)) * kDistanceFactor;
  // A one-tile board has no distance to spread over.
  if (!(m > 0.f)) return kMinDelay;
  const float maxDelay = m * kMaxDelayFactor;
  const float d = std::hypot(static_cast<float>(position.y - semiW), static_cast<float>(semiH - position.x));
  return Lanternfold::Utils::Easing::CubicEaseIn(d, 0.f, maxDelay, m) * kDelaySpread + kMinDelay;
}

float GiantEnterLevelTileAnimation::Play() {
  _isAnimating = true;
  const auto& grid = _board.Model().Board();
  const int32_t rows = static_cast<int32_t>(grid.size());
  const int32_t columns = grid.empty() ? 0 : static_cast<int32_t>(grid.front().size());
  Tile* last = nullptr;
  float lastEnd = -1.f;
  // Held back until the loop is over, since the tile that carries the callback is known only then.
  std::vector<std::pair<Tile*, Engyn::tween::SequencePtr>> sequences;
  for (const auto& state : _board.Model().TileList()) {
    Tile* tile = _board.Tiles.TileView(state);
    if (!tile || !state) continue;
    const float delay = Delay(tile->BoardPosition(), rows, columns);
    tile->SetAlpha(0.f);
    tile->FadeAnimation(1.f, kFadeDuration, delay);
    tile->GetSceneObject().SetActive(true);
    sequences.emplace_back(tile, EntryScale(tile->GetTransform(), delay, tile));
    if (tile->HasCollectible())
      if (Engyn::Ref<Engyn::SceneObject> item = tile->Collectible()->CollectibleObject())
        EntryScale(item->GetTransform(), delay, item.Get())->Play();
    // The first of equal ends carries the callback.
    if (delay + kSequenceDuration > lastEnd) {
      lastEnd = delay + kSequenceDuration;
      last = tile;
    }
  }
  std::weak_ptr<GiantEnterLevelTileAnimation> self = weak_from_this();
  for (auto& [tile, sequence] : sequences) {
    if (tile != last) {
      tile->LaunchSequence(sequence);
      continue;
    }
    tile->LaunchSequence(sequence, [self] {
      if (auto alive = self.lock()) alive->Finish();
    });
  }
  // With no tile view to animate, the entry is finished at once and the returned time is 0.
  if (!last) Finish();
  return lastEnd < 0.f ? 0.f : lastEnd;
}

void GiantEnterLevelTileAnimation::Finish() {
  // The flag falls after the callback, so code run by the callback still sees the entry as
  // animating.
  if (_onFinished) _onFinished();
  _isAnimating = false;
}
