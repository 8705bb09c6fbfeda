#pragma once
#include <memory>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Button;
class Camera;
}  // namespace Engyn
class BaseBoardController;
class LevelModel;
class TopBarView;
class WordPreview;

// The letter wheel's controller: sets the wheel up for a level, turns a drag over its letters
// into a word for the board, and reacts to the word's result.
class LetterSelector : public Engyn::Behaviour, public Engyn::IPointerDownHandler {
  ENGYN_TYPE(LetterSelector, (Engyn::Behaviour))
 public:
  static constexpr float _kSelectDistance = 1.f;
  static constexpr float _kDeselectDistance = 1.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_preview", _preview);
  }
  template <class M>
  static void Methods(M& m) {
    m("Shuffle", &LetterSelector::Shuffle);
  }

  // Sets the wheel up for the level; leaves Enabled false.
  void Init(const std::shared_ptr<LevelModel>& level, BaseBoardController* baseBoardController);
  // The board screen appeared: the camera for the pointer, the top bar's bonus-words button and view.
  void OnAppeared(Engyn::Ref<Engyn::Camera> camera, Engyn::Ref<Engyn::Button> bonusWords,
                  Engyn::Ref<::TopBarView> topBarView);
  void OnPointerDown(Engyn::PointerEventData& eventData) override;
  void Shuffle();
  // The preview's background, where found words' letters fly from.
  Engyn::Ref<Engyn::RectTransform> GetWordPreviewRectTransform() const;
  const Engyn::Ref<::WordPreview>& WordPreview() const { return _preview; }

  // Whether the wheel takes input (a field, as the board and its items switch it directly). It
  // hides the component's own enabled flag, which stays reachable as Behaviour::Enabled().
  bool Enabled = false;

 private:
  Engyn::Ref<::WordPreview> _preview;
  BaseBoardController* _baseBoardController = nullptr;
  std::shared_ptr<LevelModel> _level;
  Engyn::Ref<Engyn::Camera> _camera;
};
