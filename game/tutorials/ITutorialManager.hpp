#pragma once
#include "framework/tutorial/ITutorialManager.hpp"

using ITutorialManager = Lanternfold::Tutorial::ITutorialManager;
