#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleAnimator.hpp"
#include "game/board/TileState.hpp"
#include "game/board/WordRules.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BaseBoardController;
class Tile;

// The common part of every item on a tile: its tries with their badge and the rule by which
// written words cost them, its animator, and its link to the board and the tile. An item listens
// to the board's word notice only while it has tries, and never once disabled or destroyed.
class CollectibleBehaviour : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(CollectibleBehaviour, (Engyn::Behaviour))
 public:
  using Result = WordValidationResult;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_triesText", _triesText);
    v("_triesHolder", _triesHolder);
    v("_animator", _animator);
    v("SubstractTries", SubstractTries);
  }

  BaseCollectibleModel::CollectibleType Type() const override = 0;
  // Called by the spawner right after the item is made for a tile: stores the links, takes the
  // model's tries and sets the animator idle.
  virtual void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
                    ::BaseBoardController* baseBoardController);
  // Activates the item's object.
  void Enable() override;
  // Deactivates the object, stops listening and frees the tile.
  void Disable() override;
  // With an animator a tick, or at 0 tries the shrink and then Disable; without one, Disable at 0.
  void UpdateTry(Result result) override;
  void OnCollecting() override = 0;
  void Remove() override {}
  void OnWordCompleted() override {}

  // Deactivates the object, still listening.
  void Hide();
  // The board's word notice: a costing word takes one try (never below 0) and calls UpdateTry.
  void WordValidated(Result result, bool userWritten, const std::string& word);

  int32_t RemainingTries() const override { return _remainingTries; }
  // A negative value hides the badge and stops listening; any other is written into the label
  // and makes the item listen. The badge is never shown again here.
  void SetRemainingTries(int32_t tries) override;
  Engyn::Ref<TileState> GetTile() const override { return _tile.Lock(); }
  void SetTile(const Engyn::Ref<TileState>& tile) override { _tile = tile; }

  // Whether written words cost this item tries (a tutorial explaining the item turns it off).
  bool SubstractTries = true;

  ::BaseBoardController* BaseBoardController() const { return _baseBoardController; }
  const std::shared_ptr<BaseCollectibleModel>& Model() const { return _model; }
  bool IsSubscribed() const { return _isSubscribed; }
  const Engyn::Ref<Engyn::TextLabel>& TriesText() const { return _triesText; }
  const Engyn::Ref<Engyn::SceneObject>& TriesHolder() const { return _triesHolder; }
  const Engyn::Ref<CollectibleAnimator>& Animator() const { return _animator; }

 protected:
  void OnDestroy() override;
  // The tile as drawn; none for a tile of data only.
  ::Tile* DrawnTile() const;

  Engyn::Ref<Engyn::TextLabel> _triesText;
  Engyn::Ref<Engyn::SceneObject> _triesHolder;
  Engyn::Ref<CollectibleAnimator> _animator;
  Guarded<::BaseBoardController> _baseBoardController;
  bool _isSubscribed = false;
  std::shared_ptr<BaseCollectibleModel> _model;
  int32_t _remainingTries = -1;
  // Weak: the tile holds its item, and two destroyed objects holding each other never go.
  Engyn::WeakRef<TileState> _tile;

 private:
  void Subscribe();
  void Unsubscribe();

  Engyn::Subscription _wordValidatedSubscription;
};
