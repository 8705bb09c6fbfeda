#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterCreator.hpp"
#include "game/board/ui/LineDrawer.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "game/features/ListExtensions.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {
class Button;
class Camera;
}  // namespace Engyn
class BaseBoardController;
class LevelModel;
class IBoardTopBar;

// The letter wheel's controller: sets the wheel up for a level, turns a drag over its letters
// into a word for the board, and reacts to the word's result.
class LetterSelector : public Engyn::Behaviour, public Engyn::IPointerDownHandler {
  ENGYN_TYPE(LetterSelector, (Engyn::Behaviour))
 public:
  using Result = WordValidationResult;

  static constexpr float _kSelectDistance = 1.f;
  static constexpr float _kDeselectDistance = 1.f;
  // The canvas plane, where the letters lie.
  static constexpr float kInputPlaneZ = 90.f;
  // A wheel whose letters read the same in every order keeps the last order after this many tries.
  static constexpr int kMaxShuffleTries = 100;
  // Dark text on the amber of a selected letter.
  static constexpr Engyn::Color kSelectedTextColor{0.149f, 0.149f, 0.184f, 1.f};

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_letterCreator", _letterCreator);
    v("_lineDrawer", _lineDrawer);
    v("_preview", _preview);
    v("_wheelBackground", _wheelBackground);
    v("_previewBackground", _previewBackground);
    v("_lineImage", _lineImage);
    v("_normalBackground", _normalBackground);
    v("_bombBackground", _bombBackground);
    v("_backgroundColor", _backgroundColor);
    v("_selectedBackgroundColor", _selectedBackgroundColor);
    v("_bombBackgroundColor", _bombBackgroundColor);
    v("_bombNormalTextColor", _bombNormalTextColor);
    v("_bombSelectedTextColor", _bombSelectedTextColor);
    v("_bombSelectedBackgroundColor", _bombSelectedBackgroundColor);
  }
  template <class M>
  static void Methods(M& m) {
    m("Shuffle", &LetterSelector::Shuffle);
  }

  // Sets the wheel up for the level; leaves Enabled false.
  void Init(const std::shared_ptr<LevelModel>& level, BaseBoardController* baseBoardController);
  // The board screen appeared: the camera for the pointer, the top bar's bonus-words button and view.
  void OnAppeared(Engyn::Ref<Engyn::Camera> camera, Engyn::Ref<Engyn::Button> bonusWords,
                  Engyn::Ref<IBoardTopBar> topBarView);

  // Input.
  void OnPointerDown(Engyn::PointerEventData& eventData) override;
  void InputStart();
  void InputEnd();
  // One selection step with the pointer's world point.
  void OnInputUpdate(const Engyn::Vector3& point);
  bool IsIntendedSelection(const Engyn::Vector3& point, int index) const;
  void SelectLetter(int index);
  void DeselectLastLetter();
  void ClearSelectedLetters(bool cleanPreview);
  void OnWordValidated(Result result, bool userWritten, const std::string& word);

  // Letters.
  void Shuffle();
  void LockShuffle() { ++_shuffleLocks; }
  void UnlockShuffle() { --_shuffleLocks; }
  // A Fisher-Yates pass of the game's shuffle, seeded with `seed` (the seed source when none).
  template <class T>
  static void ShuffleList(std::vector<T>& list, std::optional<int32_t> seed = std::nullopt);
  // A seed from the clock's ticks.
  static int32_t ClockSeed() {
    const int64_t ticks = Engyn::Clock::UtcNowTicks();
    return static_cast<int32_t>(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
  }
  // The level's letters in the level's own order; the engine generator's state is kept.
  static std::vector<std::string> RandomizeLevelLetters(const LevelModel& level);
  void InstantiateLetters(std::vector<std::string> letters);
  // Takes the first letter of each text off the wheel and lays the rest out again.
  void RemoveLetters(const std::vector<std::string>& lettersToRemove);
  void UpdateLettersPositions(const std::vector<Engyn::Vector3>& positions);

  // The preview's background, where found words' letters fly from.
  Engyn::Ref<Engyn::RectTransform> GetWordPreviewRectTransform() const;
  const Engyn::Ref<::WordPreview>& WordPreview() const { return _preview; }
  const Engyn::Ref<::LineDrawer>& GetLineDrawer() const { return _lineDrawer; }
  const std::vector<int>& SelectedLettersIndexes() const { return _selectedLettersIndexes; }
  bool ListeningInput() const { return _listeningInput; }
  int32_t ShuffleLocks() const { return _shuffleLocks; }
  // The selected letters' texts in selection order.
  std::string SelectedWord() const;
  // The letters' texts in wheel order.
  std::string OrderString() const;

  // Whether the wheel takes input (a field, as the board and its items switch it directly). It
  // hides the component's own enabled flag, which stays reachable as Behaviour::Enabled().
  bool Enabled = false;
  // The letters on the wheel, in wheel order.
  std::vector<Engyn::Ref<LetterBox>> LetterBoxes;
  Engyn::Event<>& OnInputStart() { return _onInputStart; }
  Engyn::Event<>& OnLetterBoxSet() { return _onLetterBoxSet; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ValidateWord();
  const std::string& SelectionSfxName(size_t count);
  int NearestLetter(const Engyn::Vector3& point, float& distance) const;
  void ApplyLook(const LevelModel& level);

  std::vector<int> _selectedLettersIndexes;
  std::vector<std::string> _selectedLettersSfxName;
  Engyn::Ref<LetterCreator> _letterCreator;
  Engyn::Ref<LineDrawer> _lineDrawer;
  Engyn::Ref<::WordPreview> _preview;
  Engyn::Ref<Engyn::Image> _wheelBackground;
  Engyn::Ref<Engyn::Image> _previewBackground;
  Engyn::Ref<Engyn::Image> _lineImage;
  Engyn::Ref<Engyn::Sprite> _normalBackground;
  Engyn::Ref<Engyn::Sprite> _bombBackground;
  Engyn::Color _backgroundColor = Engyn::Color::white();
  Engyn::Color _selectedBackgroundColor{0.91f, 0.69f, 0.29f, 1.f};
  Engyn::Color _bombBackgroundColor = Engyn::Color::black();
  Engyn::Color _bombNormalTextColor = Engyn::Color::white();
  Engyn::Color _bombSelectedTextColor = Engyn::Color::white();
  Engyn::Color _bombSelectedBackgroundColor{0.22f, 0.76f, 0.26f, 1.f};
  Guarded<::BaseBoardController> _baseBoardController;
  Engyn::Ref<Engyn::Camera> _camera;
  bool _listeningInput = false;
  bool _loggedNoCamera = false;
  int32_t _shuffleLocks = 0;
  Engyn::Subscription _wordValidated;
  Engyn::Event<> _onInputStart;
  Engyn::Event<> _onLetterBoxSet;
};

template <class T>
void LetterSelector::ShuffleList(std::vector<T>& list, std::optional<int32_t> seed) {
  // A full pass: every order of the wheel can come out.
  ListExtensions::Shuffle(list, seed ? *seed : ListExtensions::kUnseeded);
}
