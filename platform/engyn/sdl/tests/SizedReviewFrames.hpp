#pragma once
// A fixture's screens drawn on the real host at each size of the test's parameter.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace Engyn {

// Fixture: a test fixture with a `HeadlessHost host`. The parameter is (width, height).
template <class Fixture>
struct SizedReviewFrames : Fixture, testing::WithParamInterface<std::pair<int, int>> {
  SdlHost sdl;
  SizedReviewFrames()
      : sdl(this->host.GetEngine(), App::Current(),
            OffscreenOptions(this->GetParam().first, this->GetParam().second)) {}
  // The phone size keeps the plain name, so earlier review notes still point at it; other sizes say theirs.
  std::string FrameName(const std::string& base) const {
    const auto [w, h] = this->GetParam();
    return w == 540 ? base : base + "-" + std::to_string(w) + "x" + std::to_string(h);
  }
  std::string Write(const std::string& base) { return WriteReviewFrame(sdl, this->host, FrameName(base)); }
};

}  // namespace Engyn
