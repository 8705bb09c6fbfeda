/*
 * Lets other code read the random generation settings through three independent panels, without
 * touching the controls. The layout panel gives plain floats from sliders, while the two word
 * panels give optionals from text fields. No value is cached, so two reads can differ if the user
 * edits a control in between.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// The three settings panels of random generation. Each property reads its control when asked;
// a field that is not a number gives none.

class RandomLayoutController : public Engyn::Behaviour {
  ENGYN_TYPE(RandomLayoutController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    // The base class's fields are visited first, then the panel's own.
    Super::Fields(v);
    v("_intersectionsSlider", _intersectionsSlider);
    v("_smallBoardSlider", _smallBoardSlider);
    v("_squareShapeSlider", _squareShapeSlider);
  }
  // The weight is 1 when no slider is set, so callers get a number either way and need no null
  // check.
  float SquareShapeWeight() const { return _squareShapeSlider ? _squareShapeSlider->Value() : 1.f; }
  float SmallBoardWeight() const { return _smallBoardSlider ? _smallBoardSlider->Value() : 1.f; }
  float IntersectionsWeight() const { return _intersectionsSlider ? _intersectionsSlider->Value() : 1.f; }

 private:
  Engyn::Ref<Engyn::Slider> _intersectionsSlider;
  Engyn::Ref<Engyn::Slider> _smallBoardSlider;
  Engyn::Ref<Engyn::Slider> _squareShapeSlider;
};

class RandomMasterWordController : public Engyn::Behaviour {
  ENGYN_TYPE(RandomMasterWordController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_inputMainFreqLimit", _inputMainFreqLimit);
    v("_inputNumLetters", _inputNumLetters);
  }
  // Callers must handle none for each value separately, as one field may parse while the other
  // does not.
  std::optional<int32_t> NumLetters() const;
  std::optional<float> MinFreq() const;

 private:
  Engyn::Ref<Engyn::InputField> _inputMainFreqLimit;
  Engyn::Ref<Engyn::InputField> _inputNumLetters;
};

class RandomSelectedWordsController : public Engyn::Behaviour {
  ENGYN_TYPE(RandomSelectedWordsController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_inputFreqLimit", _inputFreqLimit);
    v("_inputNumWords", _inputNumWords);
  }
  std::optional<int32_t> NumWords() const;
  // Reads this panel's own limit field, so it is independent of the MinFreq of
  // RandomMasterWordController.
  std::optional<float> MinFreq() const;

 private:
  Engyn::Ref<Engyn::InputField> _inputFreqLimit;
  Engyn::Ref<Engyn::InputField> _inputNumWords;
};
