#pragma once
#include "framework/utils/DateTime.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Writes the whole seconds left until End (server-adjusted now) into a text as a duration.
class CountdownFormatter {
 public:
  CountdownFormatter(Engyn::Ref<Engyn::TextLabel> countdownArea, Lanternfold::Utils::DateTime end)
      : _countdownArea(std::move(countdownArea)), _end(end) {}

  const Lanternfold::Utils::DateTime& End() const { return _end; }
  void SetEnd(const Lanternfold::Utils::DateTime& end) { _end = end; }
  // The seconds written by Update: the fraction cut off, negative once End has passed.
  int64_t SecondsLeft() const;
  void Update();

 private:
  Engyn::Ref<Engyn::TextLabel> _countdownArea;
  Lanternfold::Utils::DateTime _end;
};
