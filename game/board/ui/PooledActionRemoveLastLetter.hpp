#pragma once
#include <functional>

#include "game/board/PooledAction.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Drops the last letter of the preview's word, when it has one.
class PooledActionRemoveLastLetter : public PooledAction {
 public:
  PooledActionRemoveLastLetter(Engyn::Ref<Engyn::TextLabel> textField, std::function<void()> updateSize);
  bool IsFinished() const override { return _finished; }

 protected:
  void StartImplementation() override;

 private:
  Engyn::Ref<Engyn::TextLabel> _textField;
  std::function<void()> _updateSize;
  bool _finished = false;
};
