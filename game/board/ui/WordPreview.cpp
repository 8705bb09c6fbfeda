/*
 * Shows the word being traced and plays the reaction to its result. Letters, removals and most
 * reactions become steps in the action manager, which the board's scene update runs, so a call
 * returns before its effect is visible. The kept animations are built once in Awake, or when the
 * bonus-words button is set, and then replayed. A bonus word also sends a fly step towards the
 * button, and its arrival credits the travel points. OnDestroy stops the updates, empties the
 * queue and kills the animations, in that order.
 */
#include "game/board/ui/WordPreview.hpp"

#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/ui/BannerSizeAndPositionHelper.hpp"
#include "game/board-screens/ui/TravelingBonusWord.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/PooledActionAddLetter.hpp"
#include "game/board/ui/PooledActionPlayAnim.hpp"
#include "game/board/ui/PooledActionRemoveLastLetter.hpp"
#include "game/board/ui/PooledActionSpawnBonusFly.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {
// Kept for the preview's life, restarted on each use.
void Keep(Engyn::tween::Tween& tween, const char* id, const Engyn::EngineObject* target) {
  // Auto-kill is off so that a finished animation can be played again, which leaves OnDestroy or a
  // rebuild to kill it. The pause keeps it from playing as soon as it is built.
  tween.SetId(id);
  tween.SetTarget(target);
  tween.SetAutoKill(false);
  tween.Pause();
}

std::shared_ptr<Engyn::tween::Tweener<float>> WorldX(Engyn::Transform& t, float to, float duration) {
  // Both lambdas hold a checked reference, so a tween that outlives its transform reads 0 and
  // writes nothing.
  Engyn::Ref<Engyn::Transform> target(&t);
  return Engyn::tween::To([target] { return target ? target->Position().x : 0.f; },
                          [target](const float& x) {
                            if (!target) return;
                            // The position is read afresh at each step so that only x is
                            // overwritten, and other changes to y and z survive.
                            Engyn::Vector3 p = target->Position();
                            p.x = x;
                            target->SetPosition(p);
                          },
                          to, duration);
}

// The reward is 0 when the game, its config or the value is missing, so a bonus word still lands
// but adds no points.
int32_t BonusWordPointReward(const std::shared_ptr<GameModel>& game) {
  if (!game || !game->Config()) return 0;
  auto node = game->Config()->GetGlobal("bonus_word_point_reward");
  if (!node || !node->AsValue()) return 0;
  return node->AsValue()->ToInt();
}
}  // namespace

void WordPreview::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<WordPreview>& d) {
  d.Field(&WordPreview::_player, Lanternfold::Dependency::OptionalDependency());
  d.Field(&WordPreview::_game, Lanternfold::Dependency::OptionalDependency());
}

void WordPreview::Awake() {
  Lanternfold::Dependency::Services::Inject(*this);
  const float backgroundWidth = _backgroundRectTransform ? _backgroundRectTransform->GetRect().width : 0.f;
  // The padding around the text, measured while the template's own text and width are in place, so
  // it must come before Clear. A background 300 wide around a text 220 wide gives 80, and a later
  // text 100 wide then gets a background of 180.
  _margin = backgroundWidth - (_textField ? _textField->PreferredWidth() : 0.f);
  _bonusWordTravelPointsReward = BonusWordPointReward(_game);
  _myCanvasGroup = GetComponent<Engyn::CanvasGroup>();
  if (!_myCanvasGroup) _myCanvasGroup = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  _myRectTransform = GetComponent<Engyn::RectTransform>();
  _bannerSizeAndPositionHelper = GetComponent<BannerSizeAndPositionHelper>();
  // Until the wheel gives the board's colour, letters show on the template's own.
  if (_background) _baseColor = _background->GetColor();
  // Needs the canvas group found or added above, because the fade is built on it without a check.
  BuildAnimations();
  if (_tournamentPointsParticle) _tournamentPointsParticle->SetActive(false);
  Clear();
}

void WordPreview::BuildAnimations() {
  Engyn::Transform& t = GetTransform();
  Engyn::Ref<WordPreview> self(this);

  _softClearAnim = Engyn::tween::MakeSequence();
  _softClearAnim->Append(Engyn::tween::Fade(*_myCanvasGroup, 0.f, kSoftClearDuration));
  // The preview is emptied only once the fade has ended, so the word stays readable while it
  // fades.
  _softClearAnim->AppendCallback([self] {
    if (self) self->Clear();
  });
  Keep(*_softClearAnim, "WordPreviewAppearing", this);

  const float x0 = t.Position().x;
  // The swing is split into sixths of the duration. The legs last 1, 2, 2 and 1 parts and cover
  // 0.2, 0.4, 0.4 and 0.2 units, so the average speed is the same on each, and the total is 0.2
  // seconds. The last leg returns to x0, so repeated shakes don't drift.
  const float d = _kShakeDuration / 6.f;
  _shakeAnim = Engyn::tween::MakeSequence();
  _shakeAnim->Append(WorldX(t, x0 + _kShakeIntensity, d));
  _shakeAnim->Append(WorldX(t, x0 - _kShakeIntensity, 2.f * d));
  _shakeAnim->Append(WorldX(t, x0 + _kShakeIntensity, 2.f * d));
  _shakeAnim->Append(WorldX(t, x0, d));
  Keep(*_shakeAnim, "WordPreviewShake", this);

  const Engyn::Vector3 s0 = t.LocalScale();
  _growAnim = Engyn::tween::MakeSequence();
  // Swells to 1.3 times the starting scale in 0.15 seconds and returns in another 0.15.
  _growAnim->Append(Engyn::tween::LocalScale(t, s0 * (1.f + kGrowIntensity), kGrowDuration / 2.f));
  _growAnim->Append(Engyn::tween::LocalScale(t, s0, kGrowDuration / 2.f));
  Keep(*_growAnim, "WordPreviewGrow", this);
}

void WordPreview::SetBonusWordsButton(Engyn::Ref<Engyn::Button> button) {
  _bonusWordsButton = std::move(button);
  BuildButtonAnimations();
}

void WordPreview::BuildButtonAnimations() {
  // Animations of an earlier button are killed first. Without a new button both pointers stay
  // null, which is why their users check them.
  if (_blinkGrowAnim) _blinkGrowAnim->Kill();
  if (_punchAnim) _punchAnim->Kill();
  _blinkGrowAnim.reset();
  _punchAnim.reset();
  if (!_bonusWordsButton) return;
  Engyn::Transform& t = _bonusWordsButton->GetTransform();
  const Engyn::Vector3 s0 = t.LocalScale();
  // Two rounds of growing and shrinking make four legs of 0.125 seconds, 0.5 in all.
  const float quarter = kBlinkGrowDuration / 4.f;
  _blinkGrowAnim = Engyn::tween::MakeSequence();
  for (int i = 0; i < 2; ++i) {
    _blinkGrowAnim->Append(Engyn::tween::LocalScale(t, kBlinkGrowSize, quarter));
    _blinkGrowAnim->Append(Engyn::tween::LocalScale(t, s0, quarter));
  }
  Keep(*_blinkGrowAnim, "WordPreviewBlinkGrow", _bonusWordsButton.Get());
  const float punch = _kBonusWordPunchScale;
  _punchAnim = Engyn::tween::PunchScale(t, {punch, punch, punch}, _kBonusWordPunchDuration,
                                        _kBonusWordPunchVibrato, _kBonusWordPunchElasticity);
  Keep(*_punchAnim, "BonusWordPunch", _bonusWordsButton.Get());
}

void WordPreview::Set_baseBoardController(BaseBoardController* baseBoardController) {
  _baseBoardController = baseBoardController;
  // The old board's updates are dropped first. With no board or scene controller nothing here
  // drives the queue, and added steps wait until UpdateWordPreview is called.
  _sceneUpdate.Reset();
  if (_baseBoardController && _baseBoardController->BoardSceneController())
    _sceneUpdate = _baseBoardController->BoardSceneController()->OnSceneUpdate().Subscribe(
        Engyn::Action<>::Bind(this, &WordPreview::UpdateWordPreview));
}

void WordPreview::AddLetter(const std::string& letter) {
  // The step may run frames later, so its callback holds a checked reference instead of a bare
  // this pointer.
  Engyn::Ref<WordPreview> self(this);
  AddAction(std::make_shared<PooledActionAddLetter>(
      Engyn::Ref<Engyn::SceneObject>(&GetSceneObject()), _background, _myCanvasGroup, _textField, _baseColor,
      [self] {
        if (self) self->UpdateSize();
      },
      letter));
}

void WordPreview::RemoveLastLetter() {
  Engyn::Ref<WordPreview> self(this);
  AddAction(std::make_shared<PooledActionRemoveLastLetter>(_textField, [self] {
    if (self) self->UpdateSize();
  }));
}

// Leaves the queue alone, so letters of the next word that are already waiting still appear after
// a soft clear. The canvas group's alpha isn't reset here either.
void WordPreview::Clear() {
  GetSceneObject().SetActive(false);
  if (_myRectTransform) _myRectTransform->SetAnchoredPosition({0.f, 0.f});
  if (_textField) _textField->SetText("");
  // Width 0 leaves out the margin too, whereas UpdateSize would keep a strip as wide as the margin
  // for an empty text.
  if (_backgroundRectTransform)
    _backgroundRectTransform->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, 0.f);
  if (_bannerSizeAndPositionHelper) _bannerSizeAndPositionHelper->UpdateTransformation(true, false);
}

void WordPreview::AddAction(std::shared_ptr<PooledAction> action) {
  _actionManager.Add(std::move(action));
}

void WordPreview::QueueAnim(const std::shared_ptr<Engyn::tween::Sequence>& sequence) {
  AddAction(std::make_shared<PooledActionPlayAnim>(sequence));
}

void WordPreview::PlaySoftClear(bool) {
  QueueAnim(_softClearAnim);
}

// Queues two steps, 0.2 seconds of shake and then the 0.1 second fade that empties the preview.
void WordPreview::PlayShake() {
  QueueAnim(_shakeAnim);
  PlaySoftClear();
}

void WordPreview::PlayGrow() {
  QueueAnim(_growAnim);
  PlaySoftClear();
}

void WordPreview::OnWordFound() {
  // Raised at once, while the clearing only joins the queue, so listeners may still find the word
  // in the label.
  _onWordFoundEvent.Raise();
  PlaySoftClear();
}

void WordPreview::OnWordNotFound() {
  PlayShake();
}

void WordPreview::OnWordAlreadyFound() {
  PlayGrow();
}

void WordPreview::OnWordInBonus() {
  Engyn::Ref<WordPreview> self(this);
  // Queued ahead of the swell and the clear because the fly step is given the text field, which
  // Clear empties.
  AddAction(std::make_shared<PooledActionSpawnBonusFly>(_travelingBonusWordPrefab, _textField,
                                                        _bonusWordsButton, [self] {
                                                          if (self) self->OnBonusWordFlyArrived();
                                                        }));
  _onBonusWordEvent.Raise();
  PlayGrow();
}

void WordPreview::OnWordInBonusAlreadyFound() {
  PlayGrow();
  // The blink plays on the button, not on the preview, so it starts straight away without waiting
  // in the queue.
  if (_blinkGrowAnim) _blinkGrowAnim->Restart();
}

void WordPreview::OnBonusCanNotBeCollected() {
  PlayGrow();
}

void WordPreview::OnWordBlocked() {
  PlaySoftClear();
}

void WordPreview::OnWordToShort() {
  PlaySoftClear();
}

void WordPreview::OnOffensiveWord() {
  PlayGrow();
}

void WordPreview::UpdateWordPreview() {
  _actionManager.Update();
}

void WordPreview::UpdateSize() {
  if (!_backgroundRectTransform || !_textField) return;
  _backgroundRectTransform->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal,
                                                      _textField->PreferredWidth() + _margin);
}

void WordPreview::SetTextColor(const Engyn::Color& color) {
  if (_textField) _textField->SetColor(color);
}

void WordPreview::OnBonusWordFlyArrived() {
  if (_punchAnim) _punchAnim->Restart();
  if (_player) {
    // Points are credited when the word lands, not when it is judged. Without a player only the
    // punch plays.
    QPResourcesUtils::ModifyResource(*_player, QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS,
                                     _bonusWordTravelPointsReward, false);
    // The top bar may be gone by the time the word lands.
    if (_player->BonusWords.IsBonusWordFullfilled() && _bonusWordsButton)
      _bonusWordsButton->OnClick().Invoke();
  }
}

void WordPreview::OnDestroy() {
  _sceneUpdate.Reset();
  // Queued steps hold the kept animations and callbacks that hold this preview.
  _actionManager.Clear();
  // The punch is a plain Tween, not a Sequence, so it can't share this loop and is ended
  // separately below.
  for (auto* anim : {&_softClearAnim, &_shakeAnim, &_growAnim, &_blinkGrowAnim}) {
    if (*anim) (*anim)->Kill();
    anim->reset();
  }
  if (_punchAnim) _punchAnim->Kill();
  _punchAnim.reset();
}
