#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engyn/core/Random.hpp"

namespace Lanternfold::Utils {

// The process-wide game generator (Engyn::Random, seeded once from the system's secure source)
// and identifiers. UUIDs and tokens never come from the game generator: they are drawn from
// the operating system's secure source, so seeding the game never makes them guessable.
// Main thread only.
class RandomUtils {
 public:
  // The native library that supplied the seed on the device; here the system source does.
  static constexpr const char* PluginModuleName = "lf_engyn_plugins";

  // Both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // The maximum excluded; max <= min gives min.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  static uint32_t GenerateUint();
  // A provisional user id: the server timestamp in seconds above the low 31 bits of
  // GenerateUint().
  static uint64_t GenerateUserId();

  // A random version-4 UUID. Formats: "D" or empty (8-4-4-4-12), "N" (32 digits), "B" ({D}),
  // "P" ((D)); lower-case hex. FormatError for any other format.
  static std::string GetUuid(std::string_view format = {});
  // A new session token: a version-4 UUID, 36 characters.
  static std::string GenerateSecurityToken();
  static std::string GenerateClientToken();

  // Seeds the game generator unless done already.
  static void Init();
  // Seeds the game generator now from GetRandomSeed().
  static void InitRandomSeed();
  // A 32-bit seed from the system's secure source.
  static int32_t GetRandomSeed();

  // A fixed seed or a saved state (tests, replays); either counts as seeded.
  static void InitState(int32_t seed);
  static Engyn::Random::State GetState();
  static void SetState(const Engyn::Random::State& state);

 private:
  static bool _init;
};

}  // namespace Lanternfold::Utils
