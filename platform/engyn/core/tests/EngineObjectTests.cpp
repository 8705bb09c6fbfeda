/*
 * Compile-time probes ask whether calls into EngineAccess would be well-formed with no key or with
 * an empty braced one, and the test expects no both times.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engyn/core/EngineObject.hpp"

namespace {

using Engyn::EngineAccess;
using Engyn::EngineObject;

// The engine's door into an object takes a key only the engine can make.
template <class A>
constexpr bool CallableWithoutKey = requires(EngineObject& o) {
  // A is a template parameter, so an ill-formed call makes the probe false instead of stopping the
  // build.
  A::MarkDestroyed(o);
}
|| requires(EngineObject& o) {
  A::SetNameRaw(o, std::string());
}
|| requires(EngineObject& o) {
  A::SetDestroyQueued(o, true);
};
template <class A>
constexpr bool CallableWithAMadeUpKey = requires(EngineObject& o) {
  A::MarkDestroyed({}, o);
}
|| requires(EngineObject& o) {
  A::SetNameRaw({}, o, std::string());
};

TEST(EngineObject, OnlyTheEngineCanMarkObjectsDestroyedOrSetRawNames) {
  EXPECT_FALSE(CallableWithoutKey<EngineAccess>);
  EXPECT_FALSE(CallableWithAMadeUpKey<EngineAccess>);
}

}  // namespace
