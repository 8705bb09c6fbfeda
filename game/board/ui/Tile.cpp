/*
 * Shows one board cell and animates it between hidden, hinted and found. The letter, the item and
 * the revealed flags live in a TileState, which the tile observes and whose changes come back
 * through the On... hooks; the tile itself holds the images, colours and tweens. Init or Bind ties
 * it to a cell, the Reveal methods play the change with sound and motion, and the ...Shown hooks
 * set the same look at once. Scale pulses go through a queue that plays one sequence at a time,
 * while fades, the highlight and the found flash run beside it.
 */
#include "game/board/ui/Tile.hpp"

#include <algorithm>
#include <cctype>

#include "framework/utils/EnumUtils.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::tween::EndReason;

template <class T>
void SetShown(const Engyn::Ref<T>& part, bool shown) {
  if (part) part->GetSceneObject().SetActive(shown);
}

// Reads the object's own switch only, so a part under a hidden parent can still count as shown.
template <class T>
bool IsShown(const Engyn::Ref<T>& part) {
  return part && part->GetSceneObject().ActiveSelf();
}

void SetGraphicAlpha(Engyn::Graphic& graphic, float alpha) {
  Engyn::Color color = graphic.GetColor();
  color.a = alpha;
  graphic.SetColor(color);
}

// Alpha 0, shown, fading to 1.
void FadeIn(const Engyn::Ref<Engyn::Image>& image, float duration) {
  if (!image) return;
  // The alpha drops to 0 before the image is switched on, so it does not appear for a moment at
  // its old strength.
  SetGraphicAlpha(*image, 0.f);
  SetShown(image, true);
  Engyn::tween::Fade(*image, 1.f, duration);
}

// One half of a texture, pivot at the centre.
Engyn::Ref<Engyn::Sprite> HalfOf(const Engyn::Ref<Engyn::Texture2D>& texture, bool right) {
  // For a texture of 200 by 100 the left half starts at x 0 and the right half at x 100, each 100
  // wide and 100 high.
  const float w = static_cast<float>(texture->Width()) / 2.f;
  const float h = static_cast<float>(texture->Height());
  return Engyn::Sprite::Create(texture, Engyn::Rect(right ? w : 0.f, 0.f, w, h), Engyn::Vector2(0.5f, 0.5f));
}

// An image without a sprite gives "", which differs from any real image name, so the callers go on
// to load theirs.
std::string SpriteName(const Engyn::Ref<Engyn::Image>& image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

}  // namespace

// Each tile starts with a cell of its own, so _state can be used before Bind is called.
Tile::Tile() : _state(TileState::Make()) {
  _state->SetObserver(this);
}

Tile::~Tile() {
  // Another tile may have bound itself to this cell in the meantime, and its observer must stay in
  // place.
  if (_state && _state->Observer() == this) _state->SetObserver(nullptr);
}

// A null cell or the current one changes nothing. Otherwise the old cell is let go before the new
// one reports here, so the tile does not listen to two cells.
void Tile::Bind(Engyn::Ref<TileState> cell) {
  if (!cell || cell == _state) return;
  if (_state->Observer() == this) _state->SetObserver(nullptr);
  _state = std::move(cell);
  _state->SetObserver(this);
}

// Resets the tile for a new level. The controller has to be stored before SpawnCollectible, which
// reads the board's config through it, and the base colour set before ApplyCustomImages, which
// replaces it with white for a custom fill.
void Tile::Init(BaseBoardController* boardController, int32_t x, int32_t y, Engyn::Ref<IBoardTopBar> topBar,
                SelectionAction onTileSelected, const Engyn::Color& baseColor, const Engyn::Color& textColor,
                const Engyn::Color& wheelLetterColor, std::shared_ptr<CustomTile> customization) {
  _customization = std::move(customization);
  _textColor =
      _customization && _customization->LetterColorFilled ? *_customization->LetterColorFilled : textColor;
  _wheelLetterColor = _customization && _customization->LetterColorHinted ? *_customization->LetterColorHinted
                                                                          : wheelLetterColor;

  _state->SetMarkedForReveal(false);
  _state->SetShownAsFoundWord(false);
  SetShown(_label, false);
  // Also starts the next queued sequence if one is still active.
  SetIsAnimating(false);
  _boardController = boardController;
  _topBarView = std::move(topBar);

  std::string letter;
  const std::shared_ptr<LevelModel> level = boardController ? boardController->Model().Level() : nullptr;
  // The board is indexed by x first and then y. An empty cell or a position outside the board
  // leaves the letter empty.
  if (level && x >= 0 && y >= 0 && !level->IsBoardTileEmpty(x, y) &&
      static_cast<size_t>(x) < level->Board().size() &&
      static_cast<size_t>(y) < level->Board()[static_cast<size_t>(x)].size())
    letter = Engyn::Utf8::Encode(level->Board()[static_cast<size_t>(x)][static_cast<size_t>(y)]);
  _state->SetLetter(std::move(letter));

  _state->SetBoardPosition({x, y});
  _onTileSelected = std::move(onTileSelected);
  _onTileSelectedBackup = {};
  _selectedFilled = _filled;

  if (_label) _label->SetColor(_wheelLetterColor);
  SetShown(_filled, false);
  SetShown(_semiFilledRight, false);
  if (_filled) _filled->SetColor(baseColor);

  SpawnCollectible(boardController ? boardController->Model().GetCollectibleAtPos({x, y}) : nullptr);
  ApplyCustomImages();
}

// Sets up a sample tile with a fixed letter, already filled, with no board, position or item
// behind it.
void Tile::InitForShowingCustomTile(std::shared_ptr<CustomTile> customization) {
  _customization = std::move(customization);
  ApplyCustomImages();
  _state->SetLetter("W");
  SetShown(_label, true);
  if (_label && _customization && _customization->LetterColorFilled)
    _label->SetColor(*_customization->LetterColorFilled);
  SetShown(_filled, true);
}

void Tile::ApplyCustomImages() {
  // Remembered before any custom image is loaded, as ShowFilled needs it for a player without a
  // custom fill.
  _defaultFilledSprite = _filled ? _filled->GetSprite() : Engyn::Ref<Engyn::Sprite>();
  if (!_customization) return;
  const std::string& filled = _customization->ImageFilled;
  if (!filled.empty() && _filled && filled != SpriteName(_filled)) {
    TextureLoadManager::LoadTexture(filled, _filled, false, 0.5f, nullptr, nullptr);
    // A tint multiplies the image's colours, so white leaves the custom picture as drawn.
    _filled->SetColor(Engyn::Color::white());
  }
  const std::string& background = _customization->ImageBackground;
  if (!background.empty() && _background && background != SpriteName(_background)) {
    // The callback holds its own reference to the image and not to the tile, since loading may end
    // after the tile is gone.
    Engyn::Ref<Engyn::Image> image = _background;
    TextureLoadManager::LoadTexture(background, image, false, 0.5f, nullptr, [image] {
      if (image) image->SetEnabled(true);
    });
  }
}

// The old item goes first, so a tile ends up with no item when there is no model, board or
// spawner.
void Tile::SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& collectibleModel) {
  RemoveCollectible();
  if (!collectibleModel || !_boardController) return;
  const auto& config = _boardController->Config();
  if (!config || !config->CollectibleSpawner) return;
  _state->SetCollectible(config->CollectibleSpawner->SpawnCollectible(collectibleModel, _state));
}

void Tile::RemoveCollectible() {
  _state->RemoveCollectible();
}

// Switches the item off while the cell still holds it.
void Tile::OnCollectibleRemoving(TileState& state) {
  if (state.HasCollectible()) state.Collectible()->Disable();
}

void Tile::UpdateCollectible(const Engyn::Ref<ICollectible>& collectible) {
  RemoveCollectible();
  _state->SetCollectible(collectible);
  if (collectible) collectible->SetTile(_state);
}

void Tile::SwapCollectible(Tile& a, Tile& b) {
  // Keeps a's item in hand, as the next line overwrites it in the cell.
  Engyn::Ref<ICollectible> first = a.Collectible();
  a._state->SetCollectible(b.Collectible());
  b._state->SetCollectible(first);
}

// The quiet counterpart of RevealLetter: the item is removed without being collected, and no sound
// plays.
void Tile::OnLetterShown(TileState& state) {
  (void)state;
  FinalizeTileActivation();
  RemoveCollectible();
}

// The member is emptied before the kill, so a nested call finds nothing left to stop. The white
// that follows removes any amber left by the shimmer and also makes the background opaque, so
// callers that hide or fade the background must do so afterwards.
void Tile::StopHighlight() {
  if (!_highlightSequence) return;
  Engyn::tween::SequencePtr highlight = std::move(_highlightSequence);
  _highlightSequence.reset();
  if (highlight->IsActive()) highlight->Kill(true);
  if (_background) _background->SetColor(Engyn::Color::white());
}

void Tile::FinalizeTileActivation() {
  StopHighlight();
  SetShown(_label, true);
  if (_label) SetGraphicAlpha(*_label, 1.f);
  _state->SetRevealed(true);
  // Raised last, so listeners find the letter shown and the cell already marked as revealed.
  _onTileRevealed.Raise(*this);
}

void Tile::RevealLetter() {
  FinalizeTileActivation();
  // A label already in the found colour keeps it; any other takes the colour of a hinted letter.
  if (_label && _label->GetColor() != _textColor) _label->SetColor(_wheelLetterColor);
  if (HasCollectible()) {
    // The local reference keeps the item alive while it is collected and then taken out of the
    // cell.
    Engyn::Ref<ICollectible> item = Collectible();
    item->OnCollecting();
    _state->SetCollectible({});
  }
  SoundPlayer::Play("btn_close");
}

void Tile::RevealWord() {
  RevealLetter();
  DoRevealScaleAnimation(0.f);
  StopHighlight();
  if (_background) {
    Engyn::Ref<Engyn::Image> background = _background;
    Engyn::tween::Fade(*_background, 0.f, _kFadeDuration)->OnComplete([background] {
      SetShown(background, false);
    });
  }
  // When two players share the tile the right half is showing, and the full fill would cover it.
  if (!IsShown(_semiFilledRight)) FadeIn(_selectedFilled, _kFadeDuration);
  // Set after RevealLetter, which may have given the label the hinted colour.
  if (_label) _label->SetColor(_textColor);
  _state->SetShownAsFoundWord(true);
}

void Tile::OnWordShown(TileState& state) {
  OnLetterShown(state);
  if (_label) _label->SetColor(_textColor);
  if (!IsShown(_semiFilledRight) && _selectedFilled) {
    SetGraphicAlpha(*_selectedFilled, 1.f);
    SetShown(_selectedFilled, true);
  }
  // Has to follow OnLetterShown, because stopping a highlight there makes the background opaque
  // again.
  if (_background) SetGraphicAlpha(*_background, 0.f);
}

// Clears the cell's flags at once, even if the fades start later. No duration means the default
// one, and a duration of 0 switches the look immediately and ignores the delay. Any other duration
// applies to the fill and the background, while the label keeps the default time.
void Tile::UnRevealLetter(float delay, std::optional<float> duration) {
  _state->SetMarkedForReveal(false);
  _state->SetRevealed(false);
  _state->SetShownAsFoundWord(false);
  SetShown(_background, true);
  if (duration && *duration == 0.f) {
    SetShown(_selectedFilled, false);
    if (_background) SetGraphicAlpha(*_background, 1.f);
    if (_label) _label->SetColor(_textColor);
    SetShown(_label, false);
    return;
  }
  const float d = duration.value_or(_kFadeDuration);
  if (_selectedFilled) {
    Engyn::Ref<Engyn::Image> filled = _selectedFilled;
    Engyn::tween::Fade(*_selectedFilled, 0.f, d)->SetDelay(delay).OnComplete([filled] {
      SetShown(filled, false);
    });
  }
  if (_background) Engyn::tween::Fade(*_background, 1.f, d)->SetDelay(delay);
  if (_label) {
    Engyn::Ref<Engyn::TextLabel> label = _label;
    Engyn::Color textColor = _textColor;
    Engyn::tween::Fade(*_label, 0.f, _kFadeDuration)->SetDelay(delay).OnComplete([label, textColor] {
      if (!label) return;
      // Restores the whole colour, including the alpha that the fade took to 0, before the label
      // is hidden.
      label->SetColor(textColor);
      SetShown(label, false);
    });
  }
}

void Tile::ShowFilled(const Engyn::Color& color, const std::shared_ptr<CustomTile>& customTile,
                      int32_t playerIndex) {
  StopHighlight();
  SetShown(_background, false);
  if (_filled) {
    // Without a custom image the default sprite must be put back, as an earlier call may have
    // replaced it.
    if (!customTile || customTile->ImageFilled.empty()) {
      _filled->SetSprite(_defaultFilledSprite);
      _filled->SetColor(color);
    } else if (customTile->ImageFilled != SpriteName(_filled)) {
      TextureLoadManager::LoadTexture(customTile->ImageFilled, _filled, false, 0.5f, nullptr, nullptr);
      _filled->SetColor(Engyn::Color::white());
    }
  }
  SetShown(_filled, true);
  const auto index = static_cast<size_t>(playerIndex);
  // A negative index, such as -1, turns into a huge number as size_t, so the sign is tested first
  // and no border is shown.
  if (playerIndex >= 0 && index < _bordersRight.size())
    FadeIn(_bordersRight[index], _kAppearDisappearDuration);
  if (playerIndex >= 0 && index < _bordersLeft.size()) FadeIn(_bordersLeft[index], _kAppearDisappearDuration);
}

// Gives the right half to a further player. If the full fill shows a different image, it is hidden
// and its left half is drawn in its place, so both players' pictures stay visible.
void Tile::ShowSemiFilled(const Engyn::Color& color, const std::shared_ptr<CustomTile>& customTile,
                          int32_t playerIndex) {
  if (!customTile || customTile->ImageFilled.empty()) {
    if (_semiFilledRight) _semiFilledRight->SetColor(color);
  } else if (_semiFilledRight) {
    Engyn::Ref<Engyn::Image> right = _semiFilledRight;
    // The sprite can be cut in half only once its texture is loaded, so that happens in the
    // callback.
    TextureLoadManager::LoadTexture(
        customTile->ImageFilled, right, false, 0.5f,
        [right] {
          if (right && right->GetSprite() && right->GetSprite()->Texture())
            right->SetSprite(HalfOf(right->GetSprite()->Texture(), true));
        },
        nullptr);
    if (_filled && SpriteName(_filled) != customTile->ImageFilled) {
      SetShown(_filled, false);
      if (_semiFilledLeft) {
        SetShown(_semiFilledLeft, true);
        if (_filled->GetSprite() && _filled->GetSprite()->Texture())
          _semiFilledLeft->SetSprite(HalfOf(_filled->GetSprite()->Texture(), false));
        Engyn::Color left = _filled->GetColor();
        // The fill may still be fading in, and the left half must not keep its partial alpha.
        left.a = 1.f;
        _semiFilledLeft->SetColor(left);
      }
    }
  }
  FadeIn(_semiFilledRight, _kAppearDisappearDuration);
  for (size_t i = 0; i < _bordersRight.size(); ++i) {
    // Other players' right borders fade out if they are showing; the left borders stay as they
    // are.
    if (static_cast<int32_t>(i) == playerIndex || !IsShown(_bordersRight[i])) continue;
    Engyn::tween::Fade(*_bordersRight[i], 0.f, _kAppearDisappearDuration);
  }
  if (playerIndex >= 0 && static_cast<size_t>(playerIndex) < _bordersRight.size())
    FadeIn(_bordersRight[static_cast<size_t>(playerIndex)], _kAppearDisappearDuration);
}

void Tile::Highlight(float initialDelay) {
  if (!_background) return;
  StopHighlight();
  // A light amber shimmer (the palette's highlight over the parchment tile) held rather than a
  // colour eased every frame: the loop then redraws the board twice per pass, and an idle board
  // costs about what a still one does.
  auto sequence = Engyn::tween::MakeSequence();
  Engyn::Ref<Engyn::Image> background = _background;
  // Builds a callback that sets one fixed tint: 1 gives the shimmer colour and 0 gives white.
  auto tint = [background](float t) {
    return [background, t] {
      if (background) background->SetColor(Engyn::Color::Lerp(Engyn::Color::white(), kShimmerColor, t));
    };
  };
  // Lit over the middle of the 0.6 s rise and fall: two redraws per pass.
  const float quarter = _kAppearDisappearDuration / 2.f;
  sequence->AppendInterval(quarter).AppendCallback(tint(1.f));
  // The closing hold shrinks with the delay: an initial delay of 0.5 leaves 1.0 second, and a
  // delay of 2 leaves none.
  sequence->AppendInterval(_kAppearDisappearDuration).AppendCallback(tint(0.f)).AppendInterval(quarter);
  // A hold below 0 counts as 0.
  sequence->AppendInterval(std::max(0.f, 1.5f - initialDelay));
  // Loops without end, so it runs until StopHighlight or the loss of its target stops it.
  sequence->SetId("HighlightTile").SetDelay(initialDelay).SetLoops(-1).SetTarget(this);
  _highlightSequence = sequence;
}

// Starts from scale 1, so a pulse cut short before does not leave the tile too large or too small.
// The tile and its item share the one queue, so the item's pulse waits until the tile's has ended.
void Tile::DoRevealScaleAnimation(float delay) {
  Engyn::Transform& transform = GetTransform();
  transform.SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
  const float half = kRevelScaleAnimDuration / 2.f;
  auto pulse = Engyn::tween::MakeSequence();
  pulse->Append(Engyn::tween::LocalScale(transform, _kScaleAnimSizeMult, half));
  pulse->Append(Engyn::tween::LocalScale(transform, 1.f, half));
  pulse->SetDelay(delay).SetTarget(this);
  LaunchSequence(pulse);
  if (!HasCollectible()) return;
  Engyn::Ref<Engyn::SceneObject> itemObject = Collectible()->CollectibleObject();
  if (!itemObject) return;
  Engyn::Transform& itemTransform = itemObject->GetTransform();
  auto itemPulse = Engyn::tween::MakeSequence();
  itemPulse->Append(Engyn::tween::LocalScale(itemTransform, _kScaleAnimSizeMult, half));
  itemPulse->Append(Engyn::tween::LocalScale(itemTransform, 1.f, half));
  itemPulse->SetDelay(delay).SetTarget(itemObject.Get());
  LaunchSequence(itemPulse);
}

// Returns the time at which the tile is fully grown, counted from now, so a caller can line up
// what comes next.
float Tile::AppearScaleAnimation(float delay) {
  Engyn::Transform& transform = GetTransform();
  transform.SetLocalScale(Engyn::Vector3(0.f, 0.f, 0.f));
  Engyn::tween::LocalScale(transform, 1.f, _kAppearDuration)
      ->SetDelay(delay)
      .SetEase(Engyn::Ease::OutQuint)
      .SetId("TileAppear");
  return delay + _kAppearDuration;
}

float Tile::DisappearAnimation(float height, float delay) {
  auto drop = [height, delay](Engyn::Transform& transform, const Engyn::Ref<Engyn::CanvasGroup>& group) {
    Engyn::Vector3 to = transform.LocalPosition();
    to.y = -height;
    Engyn::tween::LocalPosition(transform, to, _kAppearDisappearDuration)
        ->SetDelay(delay)
        .SetEase(Engyn::Ease::InQuint);
    // Without a canvas group the object still drops, but it neither fades nor gets hidden.
    if (!group) return;
    Engyn::Ref<Engyn::CanvasGroup> fade = group;
    Engyn::tween::Fade(*group, 0.f, _kAppearDisappearDuration)
        ->SetDelay(delay)
        .SetEase(Engyn::Ease::InQuint)
        .OnComplete([fade] { SetShown(fade, false); });
  };
  drop(GetTransform(), _canvasGroup);
  if (HasCollectible())
    if (Engyn::Ref<Engyn::SceneObject> itemObject = Collectible()->CollectibleObject())
      drop(itemObject->GetTransform(), itemObject->GetComponent<Engyn::CanvasGroup>());
  return delay + _kAppearDisappearDuration;
}

// The end action belongs to the fade, so it is not called on a tile without a canvas group. The
// returned time is the same either way: a duration of 0.3 and a delay of 0.2 give 0.5.
float Tile::FadeAnimation(float endValue, float duration, float delay, std::function<void()> endAction) {
  if (_canvasGroup) {
    auto fade = Engyn::tween::Fade(*_canvasGroup, endValue, duration);
    fade->SetDelay(delay).SetEase(Engyn::Ease::InQuint);
    if (endAction) fade->OnComplete(std::move(endAction));
    _fadeAnimationTweener = fade;
  }
  return duration + delay;
}

void Tile::LaunchSequence(const Engyn::tween::SequencePtr& seqAnim, std::function<void()> onComplete) {
  if (!seqAnim) return;
  // Used only to compare identity. A shared pointer inside the sequence's own hook would keep the
  // sequence alive through itself.
  const Engyn::tween::Sequence* raw = seqAnim.get();
  // Weak, so a waiting sequence does not keep a removed tile alive.
  Engyn::WeakRef<Tile> self(Engyn::Ref<Tile>(this));
  // On any end, not only completion: a sequence killed with its target or by a reset must not
  // hold the queue for good.
  seqAnim->SetOwnerHook([self, raw, onComplete = std::move(onComplete)](EndReason reason) {
    if (reason == EndReason::Completed && onComplete) onComplete();
    if (Engyn::Ref<Tile> tile = self.Lock()) tile->SequenceEnded(raw);
  });
  if (_isAnimating) {
    seqAnim->Pause();
    _sequenceToLaunch.push_back(seqAnim);
    return;
  }
  // Both fields are set before Play, so a sequence that ends straight away is recognised as the
  // current one.
  _currentSequence = seqAnim;
  _isAnimating = true;
  seqAnim->Play();
}

// With A playing and B and C waiting, the end of A starts B, while a kill of C only takes it out
// of the queue and leaves the playing one alone.
void Tile::SequenceEnded(const Engyn::tween::Sequence* sequence) {
  if (_currentSequence.get() == sequence) {
    _currentSequence.reset();
    SetIsAnimating(false);
    return;
  }
  std::erase_if(_sequenceToLaunch,
                [sequence](const Engyn::tween::SequencePtr& s) { return s.get() == sequence; });
}

void Tile::SetIsAnimating(bool animating) {
  _isAnimating = animating;
  if (animating) return;
  // Sequences that died while waiting are skipped. Each is taken off the queue before it plays, so
  // a nested call does not meet it again.
  while (!_sequenceToLaunch.empty()) {
    Engyn::tween::SequencePtr next = std::move(_sequenceToLaunch.front());
    _sequenceToLaunch.pop_front();
    if (next && next->IsActive()) {
      PlayQueued(next);
      return;
    }
  }
}

// Does not go through LaunchSequence again, as the sequence got its owner hook when it was queued.
void Tile::PlayQueued(const Engyn::tween::SequencePtr& sequence) {
  _currentSequence = sequence;
  _isAnimating = true;
  sequence->Play();
}

// Keeps a single backup. A second call before StopLetterSelection would store the temporary action
// as the backup and lose the original.
void Tile::StartLetterSelection(SelectionAction onSelected) {
  _onTileSelectedBackup = _onTileSelected;
  _onTileSelected = std::move(onSelected);
}

// Meant to follow StartLetterSelection; since Init empties the backup, calling this alone would
// leave the tile without a click action.
void Tile::StopLetterSelection() {
  _onTileSelected = _onTileSelectedBackup;
}

void Tile::ButtonClicked() {
  if (!_onTileSelected) return;
  // A copy: the action may change the selection.
  SelectionAction action = _onTileSelected;
  action(*this);
  SoundPlayer::Play("sfx_letter_selection");
}

void Tile::GiveResource(QPResourcesUtils::ResourceType type, int64_t amount,
                        BaseCollectibleModel::CollectibleType collectibleType, bool addTracking) {
  // Asked per resource given: a tile is made from a template, with no services of its own.
  if (auto player = RootServices::TryResolve<PlayerModel>()) {
    if (addTracking) {
      std::string subcategory =
          Lanternfold::Utils::EnumUtils<BaseCollectibleModel::CollectibleType>::GetName(collectibleType);
      // The cast to unsigned char is needed because tolower is undefined for negative char values.
      std::transform(subcategory.begin(), subcategory.end(), subcategory.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      QPResourcesUtils::ModifyResourceTracked(
          *player, type, amount, EconomyTracking::FromRoot(_boardController), "map", subcategory, "");
    } else {
      QPResourcesUtils::ModifyResource(*player, type, amount, false);
    }
  }
  // Runs even when no player was found. NormalBoardController marks the reward at this tile's
  // position as collected, for resources and bags only.
  if (_boardController) _boardController->UpdateFinishedLevelData(*this, collectibleType);
}

void Tile::OnLetterChanged(TileState& state) {
  if (_label) _label->SetText(state.Letter());
}

void Tile::SetAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

Engyn::Vector3 Tile::Center() const {
  return _center ? _center->Position() : GetTransform().Position();
}

void Tile::AlreadyFound(WordData::WordDirection wordDirection) {
  UiEffects::PlayShake(GetTransform(), wordDirection, 0.2f, 0.2f);
}

Engyn::tween::TweenPtr Tile::FlashFound() {
  // Comes before the colour is read, so a lit shimmer is not taken for the tile's own colour.
  StopHighlight();
  // The found look when the tile shows it, else the tile's own background.
  const Engyn::Ref<Engyn::Image>& target = IsShown(_selectedFilled) ? _selectedFilled : _background;
  // Callers must expect null when there is no image to flash.
  if (!target) return nullptr;
  // A flash still running ends where it started, without its end (which brings highlights back).
  if (_foundFlash && _foundFlash->IsActive()) {
    _foundFlash->Kill();
    target->SetColor(_foundFlashHome);
  } else {
    // Read only while no flash is running, since a reading in mid-flash would store a mix with
    // amber as the colour to return to.
    _foundFlashHome = target->GetColor();
  }
  // Amber, the accent, as a hint's dark highlight would read as a hint; an even count ends on the
  // tile's own colour.
  _foundFlash = Engyn::tween::Color(*target, Engyn::Color(0.91f, 0.69f, 0.29f, 1.f), kFoundFlashDuration);
  _foundFlash->SetFlash(4, 0.f);
  _foundFlash->SetTarget(this);
  return _foundFlash;
}

void Tile::OnDestroy() {
  if (_foundFlash && _foundFlash->IsActive()) _foundFlash->Kill();
  _foundFlash.reset();
  // The board's routines and items hold cells: the cell of a tile gone reads as gone too.
  if (_state->Observer() == this) _state->Retire();
  // Lets go of this tile's hold on its sequences. Their hooks reach the tile through a weak
  // reference, so one that fires later finds no tile to call.
  _sequenceToLaunch.clear();
  _currentSequence.reset();
  _highlightSequence.reset();
  _isAnimating = false;
}
