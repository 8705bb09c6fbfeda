#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "platform/engyn/anim/AnimationClip.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"

class GameModel;

// A bomb on a tile: every costing word takes a try; at none it starts to explode, the wheel
// stops and the player may buy more tries; refused, it blows the other tiles away and fails the
// level. Revealing its tile defuses it.
class BombCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(BombCollectible, (CollectibleBehaviour))
 public:
  // The services it is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BombCollectible>& d);
  static constexpr const char* kExtraTriesGlobal = "replay_level_extra_tries";
  static constexpr const char* kCountdownSound = "sfx_bomb_countdown";
  static constexpr const char* kExplodeSound = "sfx_bomb_explode";
  static constexpr const char* kDefuseSound = "sfx_bomb_defuse";
  static constexpr const char* kDefusedMessage = "tid_bomb_defused";
  static constexpr float kCheckInterval = 0.1f;
  static constexpr float kTryMissEffectLifetime = 1.f;
  static constexpr float kFinalExplosionDelay = 0.5f;
  static constexpr float kFailDelay = 0.75f;
  static constexpr float kExplodeTileDuration = 0.5f;
  static constexpr float kBlastForce = 7.f;
  static constexpr float kDefusedMessageTime = 1.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_badgeBackground", _badgeBackground);
    v("_badgeColorTween", _badgeColorTween);
    v("_badgeColorTweenDuration", _badgeColorTweenDuration);
    v("_badgeColorTweenFlashCount", _badgeColorTweenFlashCount);
    v("_tryMissEffect", _tryMissEffect);
    v("_animation", _animation);
    v("_idleAnimation", _idleAnimation);
    v("_explosionStartAnimation", _explosionStartAnimation);
    v("_explosionEndAnimation", _explosionEndAnimation);
    v("_defuseAnimation", _defuseAnimation);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::BOMB;
  }
  void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
            ::BaseBoardController* baseBoardController) override;
  // At no try left the explosion starts; otherwise the badge flashes (when the tries differ from
  // the initial ones) and the miss effect shows on the tile.
  void UpdateTry(Result result) override;
  // Defuses the bomb.
  void OnCollecting() override;
  void Disable() override;

  // The two answers of the replay popup: every bomb of the board at no try gets more; or the
  // final explosion.
  void MoreTriesPurchased();
  void StartFinalExplosion();
  void MoreTries();
  // The board fails the level, then the bomb goes.
  void FailLevel();
  // Moves the tile in its parent's space by its own size times the forces.
  static void ExplodeTile(Tile& tile, float xForce, float yForce);

  int32_t ExtraTries() const { return _extraTries; }
  bool Initialized() const { return _initialized; }
  const Engyn::Ref<Engyn::Image>& BadgeBackground() const { return _badgeBackground; }
  const Engyn::tween::TweenPtr& BadgeFlash() const { return _badgeFlash; }
  // The animation clip of that name plays.
  bool IsPlaying(const Engyn::Ref<Engyn::AnimationClip>& clip) const;
  const Engyn::Ref<Engyn::AnimationClip>& IdleAnimation() const { return _idleAnimation; }
  const Engyn::Ref<Engyn::AnimationClip>& ExplosionStartAnimation() const { return _explosionStartAnimation; }
  const Engyn::Ref<Engyn::AnimationClip>& ExplosionEndAnimation() const { return _explosionEndAnimation; }
  const Engyn::Ref<Engyn::AnimationClip>& DefuseAnimation() const { return _defuseAnimation; }

 protected:
  void OnDestroy() override;

 private:
  static Engyn::Routine Explosion(Engyn::WeakRef<BombCollectible> self);
  static Engyn::Routine FinalExplosion(Engyn::WeakRef<BombCollectible> self);
  static Engyn::Routine Defuse(Engyn::WeakRef<BombCollectible> self);
  void PlayClip(const Engyn::Ref<Engyn::AnimationClip>& clip);
  void StopClip(const Engyn::Ref<Engyn::AnimationClip>& clip);
  // The clip is still short of its end (false for a clip the bomb cannot play).
  bool ClipRunning(const Engyn::Ref<Engyn::AnimationClip>& clip);
  void HideBadge();
  void Blast();

  Engyn::Ref<Engyn::Image> _badgeBackground;
  Engyn::Color _badgeColorTween{1.f, 0.f, 0.f, 1.f};
  float _badgeColorTweenDuration = 0.3f;
  int32_t _badgeColorTweenFlashCount = 4;
  Engyn::Ref<Engyn::ParticleSystem> _tryMissEffect;
  Engyn::Ref<Engyn::LegacyAnimation> _animation;
  Engyn::Ref<Engyn::AnimationClip> _idleAnimation;
  Engyn::Ref<Engyn::AnimationClip> _explosionStartAnimation;
  Engyn::Ref<Engyn::AnimationClip> _explosionEndAnimation;
  Engyn::Ref<Engyn::AnimationClip> _defuseAnimation;
  int32_t _extraTries = 0;
  bool _initialized = false;
  bool _defusing = false;
  Engyn::tween::TweenPtr _badgeFlash;
  std::shared_ptr<GameModel> _game;
};
