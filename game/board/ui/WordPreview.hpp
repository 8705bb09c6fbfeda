#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/ui/TravelingBonusWord.hpp"
#include "game/board/ActionManager.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn::tween {
class Sequence;
class Tween;
}  // namespace Engyn::tween
class BannerSizeAndPositionHelper;
class BaseBoardController;
class GameModel;
class PlayerModel;
class IBoardTopBar;

// The label above the letter wheel: the word being traced, then what became of it (a shake for
// a wrong word, a swell for a known one, a flight to the bonus-words button for a bonus word),
// every change through one queue of steps so that each reaction plays out before the next word.
class WordPreview : public Engyn::Behaviour {
  ENGYN_TYPE(WordPreview, (Engyn::Behaviour))
 public:
  static constexpr float _kShakeDuration = 0.2f;
  static constexpr float _kShakeIntensity = 0.2f;
  static constexpr float _kBonusWordPunchDuration = 0.5f;
  static constexpr float _kBonusWordPunchScale = 1.1f;
  static constexpr float _kBonusWordPunchElasticity = 0.f;
  static constexpr int32_t _kBonusWordPunchVibrato = 10;
  static constexpr float kSoftClearDuration = 0.1f;
  static constexpr float kGrowIntensity = 0.3f;
  static constexpr float kGrowDuration = 0.3f;
  static constexpr float kBlinkGrowDuration = 0.5f;
  static constexpr float kBlinkGrowSize = 1.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textField", _textField);
    v("_background", _background);
    v("_backgroundRectTransform", _backgroundRectTransform);
    v("_travelingBonusWordPrefab", _travelingBonusWordPrefab);
    v("_tournamentPointsParticle", _tournamentPointsParticle);
  }

  // The board whose screen runs the queue each frame.
  void Set_baseBoardController(BaseBoardController* baseBoardController);
  const Engyn::Ref<Engyn::Button>& BonusWordsButton() const { return _bonusWordsButton; }
  // Stores the button and builds its blink and punch.
  void SetBonusWordsButton(Engyn::Ref<Engyn::Button> button);

  void AddLetter(const std::string& letter);
  void RemoveLastLetter();
  // Empties and hides the preview at once.
  void Clear();
  void AddAction(std::shared_ptr<PooledAction> action);
  void PlaySoftClear(bool clearWordDoneWhileClearing = false);
  void PlayShake();
  void PlayGrow();

  void OnWordFound();
  void OnWordNotFound();
  void OnWordAlreadyFound();
  void OnWordInBonus();
  void OnWordInBonusAlreadyFound();
  void OnBonusCanNotBeCollected();
  void OnWordBlocked();
  void OnWordToShort();
  void OnOffensiveWord();

  // Runs the queue once.
  void UpdateWordPreview();
  // Fits the background to the text.
  void UpdateSize();
  void OnBonusWordFlyArrived();

  Engyn::Event<>& OnWordFoundEvent() { return _onWordFoundEvent; }
  Engyn::Event<>& OnBonusWordEvent() { return _onBonusWordEvent; }

  const Engyn::Ref<IBoardTopBar>& TopBarView() const { return _topBarView; }
  void SetTopBarView(Engyn::Ref<IBoardTopBar> topBarView) { _topBarView = std::move(topBarView); }
  const Engyn::Color& BaseColor() const { return _baseColor; }
  void SetBaseColor(const Engyn::Color& color) { _baseColor = color; }
  void SetTextColor(const Engyn::Color& color);
  const Engyn::Ref<Engyn::TextLabel>& TextField() const { return _textField; }
  const Engyn::Ref<Engyn::RectTransform>& BackgroundRectTransform() const { return _backgroundRectTransform; }
  // The particle of the tournament's points (a plain object until the combos' particle exists).
  const Engyn::Ref<Engyn::SceneObject>& TournamentPointsParticle() const { return _tournamentPointsParticle; }

  const ActionManager& Actions() const { return _actionManager; }
  float Margin() const { return _margin; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildAnimations();
  void BuildButtonAnimations();
  void QueueAnim(const std::shared_ptr<Engyn::tween::Sequence>& sequence);

  ActionManager _actionManager{ActionManager::UpdateBehaviour::Pooled};
  Engyn::Ref<Engyn::TextLabel> _textField;
  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::RectTransform> _backgroundRectTransform;
  float _margin = 0.f;
  Engyn::Ref<Engyn::CanvasGroup> _myCanvasGroup;
  Engyn::Ref<Engyn::RectTransform> _myRectTransform;
  Engyn::Ref<BannerSizeAndPositionHelper> _bannerSizeAndPositionHelper;
  Engyn::Ref<Engyn::Button> _bonusWordsButton;
  int32_t _bonusWordTravelPointsReward = 0;
  Engyn::Ref<TravelingBonusWord> _travelingBonusWordPrefab;
  Engyn::Ref<Engyn::SceneObject> _tournamentPointsParticle;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Engyn::tween::Sequence> _softClearAnim;
  std::shared_ptr<Engyn::tween::Sequence> _shakeAnim;
  std::shared_ptr<Engyn::tween::Sequence> _growAnim;
  std::shared_ptr<Engyn::tween::Sequence> _blinkGrowAnim;
  std::shared_ptr<Engyn::tween::Tween> _punchAnim;
  Engyn::Ref<IBoardTopBar> _topBarView;
  Engyn::Color _baseColor = Engyn::Color::white();
  Guarded<::BaseBoardController> _baseBoardController;
  Engyn::Subscription _sceneUpdate;
  Engyn::Event<> _onWordFoundEvent;
  Engyn::Event<> _onBonusWordEvent;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<WordPreview>& d);

 private:
  std::shared_ptr<GameModel> _game;
};
