#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/board/ui/LetterBox.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

// Sizes the wheel's letters, places them on their circle, makes them from the letter template
// and destroys them.
class LetterCreator : public Engyn::Behaviour {
  ENGYN_TYPE(LetterCreator, (Engyn::Behaviour))
 public:
  using LettersCreated = std::function<void(std::vector<Engyn::Ref<LetterBox>>)>;

  static constexpr float _kLetterMarginProportion = 0.03f;
  static constexpr float _kMarginBetweenLetters = 15.f;
  // The letters' centres lie on a circle whose radius is this part of the wheel's diameter; each
  // letter's circle stays inside the disc and clear of its neighbours.
  static constexpr float kLetterRingProportion = 0.4f;
  // The size search stops after this many rounds.
  static constexpr int kMaxSizeIterations = 1000;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_centerMarker", _centerMarker);
    v("_wheelContainer", _wheelContainer);
    v("_letterTemplate", _letterTemplate);
  }

  // One frame later, one letter per text; `func` (when given) receives them in order.
  void InstantiateLetters(std::vector<std::string> supportedLetters, LettersCreated func);
  Engyn::Routine WaitAndInstantiateLetters(std::vector<std::string> supportedLetters, LettersCreated func);
  // The size of each of `letterCount` letters; keeps the proportion for the positions.
  Engyn::Vector2 ComputeLetterSize(int letterCount);
  // The local position of letter `letterIndex` of `letterCount`: letter 0 straight above the
  // centre, the others counter-clockwise.
  Engyn::Vector3 ComputeLetterPosition(int letterIndex, int letterCount) const;
  // The colours of every letter made from now on.
  void SetColors(const Engyn::Color& normalTextColor, const Engyn::Color& selectedTextColor,
                 const Engyn::Color& selectedBackgroundColor);
  void DestroyLetters(const std::vector<Engyn::Ref<LetterBox>>& letterBoxes);
  static float Distance(float x1, float y1, float x2, float y2);

  float LetterSizeProportion() const { return _letterSizeProportion; }

 protected:
  void Start() override;

 private:
  void CreateLetters(const std::vector<std::string>& supportedLetters, const LettersCreated& func);
  Engyn::Vector2 WheelSize() const;
  Engyn::Vector3 Center() const;

  Engyn::Ref<Engyn::RectTransform> _centerMarker;
  Engyn::Ref<Engyn::RectTransform> _wheelContainer;
  Engyn::Ref<LetterBox> _letterTemplate;
  float _letterSizeProportion = 0.3f;
};
