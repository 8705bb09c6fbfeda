/*
 * Declares the popup that shows the puzzle of one animal together with its name and a progress
 * display. The scene objects come in through Fields, the models through DescribeDependencies, and
 * the animal, its name and a close callback through Init. From there on the overridden view
 * callbacks drive it, from waking through appearing and disappearing to destruction.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/PuzzlePieceGenerator.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Forward declarations are enough here because both types are held by shared_ptr; code that looks
// inside them needs their headers.
class AnimalDataModel;
class PlayerModel;

// The jigsaw of the animal being rescued with the pieces earned so far, and a progress bar.
class AnimalProgressPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AnimalProgressPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kDataError = "OnAppeared == has error with data";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_puzzlePieceGenerator", _puzzlePieceGenerator);
    v("_buttonClose", _buttonClose);
    v("_canvas", _canvas);
    v("_textProgress", _textProgress);
    v("_textAnimalName", _textAnimalName);
    v("_rectProgress", _rectProgress);
    v("_canvasDim", _canvasDim);
    v("_canvasTopLayer", _canvasTopLayer);
  }

  // Called by the opener right after the push.
  void Init(const std::shared_ptr<AnimalDataModel>& animalDataModel, std::function<void()> onClose,
            const std::string& animalName);
  void OnAppeared() override;
  void OnDisappearing() override;
  void Close() override;
  void OnPieceDropComplete();

  const Engyn::Ref<PuzzlePieceGenerator>& Generator() const { return _puzzlePieceGenerator; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AnimalProgressPopupController>& d);

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  // Gives 0 when no canvas is set, so the caller need not test the reference.
  int CanvasOrder() const { return _canvas ? _canvas->SortingOrder() : 0; }

  Engyn::Ref<PuzzlePieceGenerator> _puzzlePieceGenerator;
  Engyn::Ref<Engyn::Button> _buttonClose;
  Engyn::Ref<Engyn::Canvas> _canvas;
  Engyn::Ref<Engyn::TextLabel> _textProgress;
  Engyn::Ref<Engyn::TextLabel> _textAnimalName;
  Engyn::Ref<Engyn::RectTransform> _rectProgress;
  Engyn::Ref<Engyn::Canvas> _canvasDim;
  Engyn::Ref<Engyn::Canvas> _canvasTopLayer;
  // Held by value, so its full type must be known here, unlike the two models below.
  LastSavingAnimalModel _lastSavingAnimal;
  std::shared_ptr<AnimalDataModel> _animalDataModel;
  std::shared_ptr<PlayerModel> _playerModel;
  // May be empty, and calling an empty std::function throws, so test it first.
  std::function<void()> _onClose;
};
