/*
 * Puts a lazy seeding flag in front of the shared engine generator. The ranged and integer draws
 * and GetState call Init first, while InitState and SetState raise the flag themselves, so a later
 * draw doesn't reseed over the chosen sequence. GetUuid fills its bytes through FillSecure and
 * leaves that sequence alone, but GenerateUserId takes a draw and so advances it.
 */
#include "framework/utils/RandomUtils.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

namespace {

void FillSecure(void* buffer, size_t size) {
  auto* p = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    // The call may deliver fewer bytes than asked, so the loop moves the pointer on and asks for
    // the rest; a signal interruption simply retries.
    ssize_t got = getrandom(p, size, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw Engyn::NotSupportedError(std::string("The secure random source failed: ") + std::strerror(errno));
    }
    p += got;
    size -= static_cast<size_t>(got);
  }
}

}  // namespace

bool RandomUtils::_init = false;

void RandomUtils::Init() {
  if (!_init) InitRandomSeed();
}

void RandomUtils::InitRandomSeed() {
  Engyn::Random::InitState(GetRandomSeed());
  _init = true;
}

int32_t RandomUtils::GetRandomSeed() {
  int32_t seed = 0;
  FillSecure(&seed, sizeof(seed));
  return seed;
}

void RandomUtils::InitState(int32_t seed) {
  Engyn::Random::InitState(seed);
  _init = true;
}

Engyn::Random::State RandomUtils::GetState() {
  Init();
  return Engyn::Random::GetState();
}

void RandomUtils::SetState(const Engyn::Random::State& state) {
  Engyn::Random::SetState(state);
  _init = true;
}

float RandomUtils::Range(float minInclusive, float maxInclusive) {
  Init();
  return Engyn::Random::Range(minInclusive, maxInclusive);
}

int32_t RandomUtils::Range(int32_t minInclusive, int32_t maxExclusive) {
  Init();
  return Engyn::Random::Range(minInclusive, maxExclusive);
}

uint32_t RandomUtils::GenerateUint() {
  Init();
  return Engyn::Random::NextUInt();
}

uint64_t RandomUtils::GenerateUserId() {
  const auto seconds = static_cast<uint64_t>(TimeUtils::Timestamp());
  // The mask drops the draw's top bit, which would otherwise overlap the lowest bit of the
  // seconds: 1 second with a draw of 0xFFFFFFFF gives 0xFFFFFFFF, and 2 seconds with a draw of 0
  // gives 0x100000000.
  return (seconds << 31) | (static_cast<uint64_t>(GenerateUint()) & 0x7FFFFFFFu);
}

std::string RandomUtils::GetUuid(std::string_view format) {
  // Clearing bit 0x20 upper-cases an ASCII letter, so 'd' (0x64) becomes 'D' (0x44).
  char f = format.empty() ? 'D' : static_cast<char>(format[0] & ~0x20);
  if (format.size() > 1 || (f != 'D' && f != 'N' && f != 'B' && f != 'P'))
    throw Engyn::FormatError(
        "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
  unsigned char bytes[16];
  FillSecure(bytes, sizeof(bytes));
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  // Room for the longest form: 32 digits, 4 hyphens and 2 brackets.
  out.reserve(38);
  if (f == 'B') out += '{';
  if (f == 'P') out += '(';
  for (int i = 0; i < 16; ++i) {
    if (f != 'N' && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
    out += Hex[bytes[i] >> 4];
    out += Hex[bytes[i] & 0xF];
  }
  if (f == 'B') out += '}';
  if (f == 'P') out += ')';
  return out;
}

std::string RandomUtils::GenerateSecurityToken() {
  return GetUuid();
}
std::string RandomUtils::GenerateClientToken() {
  return GetUuid();
}

}  // namespace Lanternfold::Utils
