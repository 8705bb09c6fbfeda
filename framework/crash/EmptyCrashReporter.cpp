/*
 * Makes the forced crash an ordinary C++ exception, which a caller can still catch.
 */
#include "framework/crash/EmptyCrashReporter.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Crash {

void EmptyCrashReporter::ForceCrash() {
  throw Engyn::NullReferenceError("Forced crash");
}

}  // namespace Lanternfold::Crash
