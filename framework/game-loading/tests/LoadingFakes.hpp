#pragma once
#include "framework/utils/FrameCoroutineRunner.hpp"

namespace Lanternfold::GameLoading::Tests {

using FrameCoroutineRunner = Utils::FrameCoroutineRunner;

}  // namespace Lanternfold::GameLoading::Tests
