#pragma once
#include "platform/engyn/anim/TrackKinds.hpp"

// The event track's mixer: the clips make their calls themselves, so it does nothing.
class TimelineEventMixerBehaviour : public Engyn::TrackBehaviour {};
