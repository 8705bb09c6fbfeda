#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/board/TileState.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BaseBoardController;
class CustomTile;
class IBoardTopBar;

// One cell of the board on screen: it hides a letter until a found word, a hint or a power-up
// shows it, carries the item placed on it and plays the small animations of the board. It shows
// its cell of the board's model (a cell of its own until bound to one), read through the view.
class Tile : public Engyn::Behaviour, public ITileStateView, private ITileStateObserver {
  ENGYN_TYPE(Tile, (Engyn::Behaviour))
 public:
  using SelectionAction = std::function<void(Tile&)>;

  static constexpr float _kFadeDuration = 0.2f;
  // Each half of the reveal pulse takes half of it.
  static constexpr float kRevelScaleAnimDuration = 0.5f;
  static constexpr float _kAppearDisappearDuration = 0.3f;
  // The highlight of the last word's hidden tiles: towards a light amber, in held steps.
  static constexpr Engyn::Color kShimmerColor{0.96f, 0.86f, 0.62f, 1.f};
  static constexpr float _kAppearDuration = 0.5f;
  static constexpr float _kScaleAnimSizeMult = 1.2f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_center", _center);
    v("_label", _label);
    v("_background", _background);
    v("_filled", _filled);
    v("_semiFilledRight", _semiFilledRight);
    v("_semiFilledLeft", _semiFilledLeft);
    v("_bordersRight", _bordersRight);
    v("_bordersLeft", _bordersLeft);
    v("_canvasGroup", _canvasGroup);
    v("FxContainer", _fxContainer);
  }
  template <class M>
  static void Methods(M& m) {
    m("ButtonClicked", &Tile::ButtonClicked);
  }

  Tile();
  ~Tile() override;

  // The model's cell this tile shows from now on, in place of its current one.
  void Bind(Engyn::Ref<TileState> cell);
  // The cell shown; its operations change it (and this tile follows).
  const Engyn::Ref<TileState>& Cell() const { return _state; }
  const TileState& State() const { return *_state; }

  Engyn::Vector2Int BoardPosition() const override { return _state->BoardPosition(); }
  const std::string& Letter() const override { return _state->Letter(); }
  bool IsLetterRevealed() const override { return _state->IsLetterRevealed(); }
  bool IsMarkedForReveal() const override { return _state->IsMarkedForReveal(); }
  bool IsShownAsFoundWord() const override { return _state->IsShownAsFoundWord(); }
  const Engyn::Ref<ICollectible>& Collectible() const override { return _state->Collectible(); }

  // A fresh hidden tile at row x, column y of the controller's level (its cell takes the place
  // and the letter).
  void Init(BaseBoardController* boardController, int32_t x, int32_t y, Engyn::Ref<IBoardTopBar> topBar,
            SelectionAction onTileSelected, const Engyn::Color& baseColor, const Engyn::Color& textColor,
            const Engyn::Color& wheelLetterColor, std::shared_ptr<CustomTile> customization);
  // A preview of a cosmetic tile: its pictures, the letter "W" and the filled look.
  void InitForShowingCustomTile(std::shared_ptr<CustomTile> customization);
  void ApplyCustomImages();

  // The item the settings' spawner makes from the model, in place of the current one.
  void SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& collectibleModel);
  // Switches the item off and forgets it.
  void RemoveCollectible();
  // Takes the given item (none forgets it) in place of the current one.
  void UpdateCollectible(const Engyn::Ref<ICollectible>& collectible);
  // Exchanges the two tiles' items, switching neither off.
  static void SwapCollectible(Tile& a, Tile& b);

  void FinalizeTileActivation();
  // A letter shown by a hint or a flying letter: the item is collected.
  void RevealLetter();
  // The letter shown as part of a newly found word.
  void RevealWord();
  // Hides the letter again: at once with a duration of 0, else fading (0.2 s without a duration).
  void UnRevealLetter(float delay, std::optional<float> duration = std::nullopt);
  // Duel looks: filled for one player, or a second player's half.
  void ShowFilled(const Engyn::Color& color, const std::shared_ptr<CustomTile>& customTile,
                  int32_t playerIndex);
  void ShowSemiFilled(const Engyn::Color& color, const std::shared_ptr<CustomTile>& customTile,
                      int32_t playerIndex);

  // The looping highlight of the hidden tile.
  void Highlight(float initialDelay);
  // The reveal pulse of the tile, then of its item, through the tile's queue.
  void DoRevealScaleAnimation(float delay);
  // Shakes the tile along the word's direction.
  void AlreadyFound(WordData::WordDirection wordDirection);
  // A found tile flashes amber twice: its word was traced again. Its own highlight stops.
  Engyn::tween::TweenPtr FlashFound();
  bool IsFlashingFound() const { return _foundFlash && _foundFlash->IsActive(); }
  // Ends the looping highlight, if any, back on the tile's own colour.
  void EndHighlight() { StopHighlight(); }
  static constexpr float kFoundFlashDuration = 0.4f;
  // The intro pop; answers when it ends.
  float AppearScaleAnimation(float delay);
  // The outro drop; answers when it ends.
  float DisappearAnimation(float height, float delay);
  // Fades the whole tile; answers when it ends.
  float FadeAnimation(float endValue, float duration, float delay, std::function<void()> endAction = {});
  // Plays the sequence now, or after the ones launched before it have ended (completed or
  // killed); onComplete runs when it completes.
  void LaunchSequence(const Engyn::tween::SequencePtr& seqAnim, std::function<void()> onComplete = {});

  // A tap calls onSelected until StopLetterSelection restores the previous action.
  void StartLetterSelection(SelectionAction onSelected);
  void StopLetterSelection();
  // The tap handler: the selection action with this tile and "sfx_letter_selection".
  void ButtonClicked();

  // Pays an item's reward to the player and records the item in the finished-level data.
  void GiveResource(QPResourcesUtils::ResourceType type, int64_t amount,
                    BaseCollectibleModel::CollectibleType collectibleType, bool addTracking);

  const Engyn::Ref<Engyn::TextLabel>& Label() const { return _label; }
  bool IsAnimating() const { return _isAnimating; }
  // The running highlight; none while the tile is not highlighted.
  const Engyn::tween::SequencePtr& HighlightSequence() const { return _highlightSequence; }
  // False plays the next queued sequence, if any.
  void SetIsAnimating(bool animating);
  void SetAlpha(float alpha);
  // The world position of the centre marker (the tile's own without one).
  Engyn::Vector3 Center() const;
  const Engyn::Ref<Engyn::RectTransform>& FxContainer() const { return _fxContainer; }
  const std::shared_ptr<CustomTile>& Customization() const { return _customization; }
  BaseBoardController* BoardController() const { return _boardController; }
  const Engyn::Ref<IBoardTopBar>& TopBarView() const { return _topBarView; }
  const Engyn::Color& TextColor() const { return _textColor; }
  const Engyn::Color& WheelLetterColor() const { return _wheelLetterColor; }
  // Raised with the tile whenever its letter is shown.
  Engyn::Event<Tile&>& OnTileRevealed() { return _onTileRevealed; }

  const Engyn::Ref<Engyn::Image>& Background() const { return _background; }
  const Engyn::Ref<Engyn::Image>& Filled() const { return _filled; }
  const Engyn::Ref<Engyn::Image>& SemiFilledRight() const { return _semiFilledRight; }
  const Engyn::Ref<Engyn::Image>& SemiFilledLeft() const { return _semiFilledLeft; }
  const Engyn::Ref<Engyn::CanvasGroup>& FadeGroup() const { return _canvasGroup; }

 protected:
  void OnDestroy() override;

 private:
  // The cell's letter shown at once; an item on the tile is switched off and forgotten.
  void OnLetterShown(TileState& state) override;
  // The same, in the found-word look (a restored board, a found word's tiles).
  void OnWordShown(TileState& state) override;
  void OnCollectibleRemoving(TileState& state) override;
  void OnLetterChanged(TileState& state) override;
  void StopHighlight();
  // Plays a sequence of the queue, or passes over one already killed.
  void PlayQueued(const Engyn::tween::SequencePtr& sequence);
  void SequenceEnded(const Engyn::tween::Sequence* sequence);

  Engyn::Ref<Engyn::RectTransform> _center;
  Engyn::Ref<Engyn::TextLabel> _label;
  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::Image> _filled;
  Engyn::Ref<Engyn::Image> _semiFilledRight;
  Engyn::Ref<Engyn::Image> _semiFilledLeft;
  std::vector<Engyn::Ref<Engyn::Image>> _bordersRight;
  std::vector<Engyn::Ref<Engyn::Image>> _bordersLeft;
  Engyn::Ref<Engyn::CanvasGroup> _canvasGroup;
  Engyn::Ref<Engyn::RectTransform> _fxContainer;

  Engyn::Ref<Engyn::Sprite> _defaultFilledSprite;
  std::deque<Engyn::tween::SequencePtr> _sequenceToLaunch;
  Engyn::tween::SequencePtr _currentSequence;
  bool _isAnimating = false;
  Engyn::tween::SequencePtr _highlightSequence;
  Engyn::tween::TweenPtr _foundFlash;
  Engyn::Color _foundFlashHome = Engyn::Color::white();
  std::shared_ptr<Engyn::tween::Tween> _fadeAnimationTweener;
  Engyn::Ref<Engyn::Image> _selectedFilled;
  Engyn::Color _textColor = Engyn::Color::black();
  Engyn::Color _wheelLetterColor = Engyn::Color::black();
  SelectionAction _onTileSelected;
  SelectionAction _onTileSelectedBackup;
  std::shared_ptr<CustomTile> _customization;
  Engyn::Ref<IBoardTopBar> _topBarView;
  Guarded<::BaseBoardController> _boardController;
  Engyn::Event<Tile&> _onTileRevealed;
  Engyn::Ref<TileState> _state;
};
