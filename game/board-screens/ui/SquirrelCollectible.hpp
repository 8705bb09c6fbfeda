#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/model/SquirrelCollectibleModel.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Routine.hpp"

class WordData;
class GameModel;

// A squirrel on a tile: it loses nothing by words but jumps to another free tile after each
// costing word; caught under a word, it leaves coins on free tiles, which jump out of its tile
// one by one, and runs off.
class SquirrelCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(SquirrelCollectible, (CollectibleBehaviour))
 public:
  // The services it is given when it loads its skeleton (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SquirrelCollectible>& d);
  static constexpr const char* kIdleChain = "Squirrel::Idle";
  static constexpr const char* kJumpStartChain = "Squirrel::JumpStart";
  static constexpr const char* kJumpEndChain = "Squirrel::JumpEnd";
  static constexpr const char* kLeaveCoinsChain = "Squirrel::LeaveCoins";
  static constexpr const char* kLocalMoveId = "Squirrel::LocalMove";
  static constexpr const char* kIdleClip = "idle";
  static constexpr const char* kJumpInClip = "jump_coin_in";
  static constexpr const char* kJumpEndClip = "jump_coin_end";
  static constexpr const char* kLeaveClip = "jump_no_coin_ALL";
  static constexpr const char* kJumpSound = "sfx_squirrel_jump";
  static constexpr const char* kLandSound = "sfx_squirrel_land";
  static constexpr const char* kCoinSound = "sfx_squirrel_coin";
  static constexpr const char* kLeaveSound = "sfx_squirrel_leave";
  static constexpr float kMix = 0.2f;
  static constexpr float kCoinInterval = 0.1f;
  static constexpr float kDisableDelay = 1.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_squirrelAnimationController", _squirrelAnimationController);
    v("_particleEffect", _particleEffect);
    v("_timeMoveJump", _timeMoveJump);
    v("_animationCurve", _animationCurve);
    v("_timeJumpCoins", _timeJumpCoins);
    v("_forceJump", _forceJump);
    v("_numberJumps", _numberJumps);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::SQUIRREL;
  }
  void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
            ::BaseBoardController* baseBoardController) override;
  // Jumps at once, except for a found board word: that waits for its letters to land.
  void UpdateTry(Result result) override;
  // Caught: leaves its coins and is recorded as taken on this level.
  void OnCollecting() override;
  // The board's removal check never takes a squirrel off.
  void Remove() override {}
  void OnWordCompleted() override {}

  // A found word's letters have landed: a jump, unless the squirrel's own tile is being revealed.
  void OnWordRevealAnimationFinished(const WordData& wordData);
  void RegisterEvents();
  void UnregisterEvents();
  void PlayIdle();
  void PlayStartJumpAnimation();
  void OnReadyToMove();
  void PlayEndJumpAnimation();
  void LeaveCoins();
  void HideSquirrel();

  const std::shared_ptr<::SquirrelCollectibleModel>& SquirrelCollectibleModel() const {
    return _squirrelModel;
  }
  Engyn::Vector2Int InitialPos() const { return _initialPos; }
  Engyn::Vector2Int NextPosition() const { return _nextPosition; }
  const Engyn::Ref<SpineAnimationController>& AnimationController() const {
    return _squirrelAnimationController;
  }
  const Engyn::Ref<Engyn::ParticleSystem>& ParticleEffect() const { return _particleEffect; }
  bool IsListeningToReveals() const { return _listeningToReveals; }
  // The coins left when caught, in spawn order.
  const std::vector<Engyn::Ref<ICollectible>>& Coins() const { return _coins; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static Engyn::Routine AnimateRewards(Engyn::WeakRef<SquirrelCollectible> self,
                                       std::vector<Engyn::Ref<ICollectible>> items);
  void Jump();
  void LoadSkeleton();

  Engyn::Ref<SpineAnimationController> _squirrelAnimationController;
  Engyn::Ref<Engyn::ParticleSystem> _particleEffect;
  float _timeMoveJump = 0.3f;
  Engyn::AnimationCurve _animationCurve;
  float _timeJumpCoins = 1.f;
  float _forceJump = 0.5f;
  int32_t _numberJumps = 2;
  Engyn::Vector2Int _initialPos;
  Engyn::Vector2Int _nextPosition;
  std::shared_ptr<::SquirrelCollectibleModel> _squirrelModel;
  std::vector<Engyn::Ref<ICollectible>> _coins;
  bool _caught = false;
  bool _listeningToReveals = false;
  Engyn::Subscription _revealFinished;
  Engyn::tween::SequencePtr _localMove;
  std::shared_ptr<GameModel> _game;
};
