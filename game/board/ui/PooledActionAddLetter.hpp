/*
 * Declares a queue step that owns copies of all it needs, so the letter and the colour stay as
 * they were when the step was made, however long it waits. StartImplementation does the work and
 * sets the flag that IsFinished reports.
 */
#pragma once
#include <functional>
#include <string>

#include "game/board/PooledAction.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Shows the preview in its colour and appends a letter to its word.
class PooledActionAddLetter : public PooledAction {
 public:
  PooledActionAddLetter(Engyn::Ref<Engyn::SceneObject> preview, Engyn::Ref<Engyn::Image> background,
                        Engyn::Ref<Engyn::CanvasGroup> myCanvasGroup, Engyn::Ref<Engyn::TextLabel> textField,
                        const Engyn::Color& baseColor, std::function<void()> updateSize, std::string letter);
  bool IsFinished() const override { return _finished; }

 protected:
  void StartImplementation() override;

 private:
  Engyn::Ref<Engyn::SceneObject> _preview;
  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::CanvasGroup> _myCanvasGroup;
  Engyn::Ref<Engyn::TextLabel> _textField;
  Engyn::Color _baseColor;
  // May be empty, in which case the size is left alone.
  std::function<void()> _updateSize;
  std::string _letter;
  // Set at the end of StartImplementation and not cleared again, so a step serves once.
  bool _finished = false;
};
