#pragma once
#include "game/features/FinishedFeatureIconComponent.hpp"

// The title and map icon of the trivia event. Until that event's subsystem runs it, the event has
// finished: never active, nothing to collect, and its state never changes.
class TriviaFeatureSagaMapIconComponent : public FinishedFeatureIconComponent {};
