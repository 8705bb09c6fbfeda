/*
 * Checks the body codecs behind HttpEncoding with round trips, fixed bodies made elsewhere,
 * malformed bodies and a limit on the decoded size. Failures are read through DecodeFailure, which
 * flattens a decoding exception and the one nested in it into two strings, so a test can tell
 * which codec failed and why. The decoded-size limit is shared by the whole process, so the test
 * that changes it puts it back on the way out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "framework/network/HttpEncoding.hpp"
#include "framework/network/HttpResponse.hpp"

namespace {

using namespace Lanternfold::Network;
using Bytes = std::vector<uint8_t>;

Bytes Text(std::string_view s) {
  return Bytes(s.begin(), s.end());
}

// The decoder's failure: the message and the inner failure's message.
std::pair<std::string, std::string> DecodeFailure(const Bytes& body, std::string_view name,
                                                  size_t bound = HttpEncoding::DefaultMaxDecodedSize) {
  try {
    HttpEncoding::Decode(body, name, bound);
  } catch (const HttpDecodingException& e) {
    std::string inner;
    try {
      // An exception_ptr can only be looked into by rethrowing it, and rethrowing a null one is
      // undefined, hence the check.
      if (e.InnerException()) std::rethrow_exception(e.InnerException());
    } catch (const std::exception& x) {
      inner = x.what();
    }
    return {e.what(), inner};
  }
  // A decode that succeeds gives two empty strings, so a comparison with an expected message fails
  // instead of passing unnoticed.
  return {};
}

// Restores the limit even when an assertion or exception ends the test early. It saves the value
// at construction, so it has to be declared before the first SetMaxDecodedSize.
struct BoundGuard {
  size_t saved = HttpEncoding::MaxDecodedSize();
  ~BoundGuard() { HttpEncoding::SetMaxDecodedSize(saved); }
};

TEST(HttpEncodingCodecs, EveryCodecRoundTripsTheSizesThatMatter) {
  // The seed is fixed and mt19937's sequence is set by the standard, so the noise is the same on
  // every run.
  std::mt19937 random(7);
  Bytes noise(64 * 1024);
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  std::string text;
  // The length so far goes into each line, so no two lines are equal: the first is 33 bytes and
  // ends in 0, the second ends in 33. The loop stops at the first length of 1 MiB or more.
  while (text.size() < (size_t{1} << 20))
    text += "the quick brown fox finds WORD " + std::to_string(text.size()) + "\n";
  const std::vector<std::pair<const char*, Bytes>> inputs = {
      {"empty", {}}, {"one byte", {0x5a}}, {"incompressible 64 KiB", noise}, {"1 MiB text", Text(text)}};
  for (std::string_view name : HttpEncoding::CompressedEncodings) {
    for (const auto& [what, input] : inputs) {
      const Bytes encoded = HttpEncoding::Encode(input, name);
      EXPECT_EQ(HttpEncoding::Decode(encoded, name), input) << name << ", " << what;
      if (name == HttpEncoding::LZ4 && input.size() == noise.size()) {
        // Not smaller compressed: stored, both lengths the input's.
        ASSERT_EQ(encoded.size(), 8 + noise.size());
        // The size assertion above must end the test first, or memcmp could read past a shorter
        // body.
        EXPECT_EQ(std::memcmp(encoded.data() + 8, noise.data(), noise.size()), 0);
      }
      // Only the text has to shrink; noise and the tiny inputs cannot be held to a ratio.
      if (input.size() == text.size()) {
        EXPECT_LT(encoded.size(), input.size() / 4) << name;
      }
    }
  }
}

TEST(HttpEncodingCodecs, GoldenBodiesFromOtherWriters) {
  // A gzip member written by Python's gzip module (mtime 0).
  const Bytes gzip = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xf3, 0xcd, 0x2f,
                      0x2e, 0x4e, 0xcf, 0xa9, 0x2c, 0xc8, 0x28, 0xb6, 0x52, 0xc8, 0x49, 0x2d, 0x29,
                      0x49, 0x2d, 0x2a, 0x56, 0xc8, 0xcf, 0x53, 0x48, 0x54, 0x28, 0xcf, 0x48, 0x4d,
                      0xcd, 0xd1, 0xe3, 0x02, 0x00, 0xd3, 0x2e, 0x33, 0x84, 0x20, 0x00, 0x00, 0x00};
  EXPECT_EQ(HttpEncoding::Decode(gzip, "gzip"), Text("Mossglyphs: letters on a wheel.\n"));

  // A hand-made lz4 block: one literal "a", a match of 15 at offset 1, then the literals "bcdef".
  const Bytes lz4 = {21, 0, 0, 0, 10, 0, 0, 0, 0x1B, 'a', 0x01, 0x00, 0x50, 'b', 'c', 'd', 'e', 'f'};
  // The header gives 21 decoded and 10 payload bytes, and 1 + 15 + 5 = 21. At offset 1 the match
  // reads bytes it has just written, so one "a" becomes sixteen.
  EXPECT_EQ(HttpEncoding::Decode(lz4, "lz4"), Text("aaaaaaaaaaaaaaaabcdef"));
  // A payload as long as the decoded length is the bytes themselves, even if it looks like a block.
  const Bytes stored = {6, 0, 0, 0, 6, 0, 0, 0, 0x50, 'h', 'e', 'l', 'l', 'o'};
  // Read as a block, 0x50 would announce five literals and give only "hello"; the equal lengths of
  // 6 keep it as data.
  EXPECT_EQ(HttpEncoding::Decode(stored, "lz4"), (Bytes{0x50, 'h', 'e', 'l', 'l', 'o'}));
}

TEST(HttpEncodingCodecs, BrokenBodiesFailWithTheCodecsMessage) {
  // "deflate" means the raw stream here, so a zlib wrapper is refused under that name as well as
  // under gzip.
  const Bytes zlibWrapped = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x57,
                             0xc8, 0x40, 0x90, 0x00, 0x3a, 0x2e, 0x06, 0x7d};  // "hello hello hello"
  struct Case {
    const char* what;
    Bytes body;
    const char* name;
    const char* message;
  };
  // The third lz4 case is consistent about its payload length, but its four bytes yield 1 + 15 =
  // 16 bytes where the header says 21.
  const std::vector<Case> cases = {
      {"lz4 under 8 bytes", {5, 0, 0, 0, 1, 0, 0}, "lz4", "LZ4 decoding failed"},
      {"lz4 payload past the end", {10, 0, 0, 0, 50, 0, 0, 0, 1, 2}, "lz4", "LZ4 decoding failed"},
      {"lz4 block shorter than it says",
       {21, 0, 0, 0, 4, 0, 0, 0, 0x1B, 'a', 0x01, 0x00},
       "lz4",
       "LZ4 decoding failed"},
      {"zlib-wrapped as deflate", zlibWrapped, "deflate", "deflate decoding failed"},
      {"zlib-wrapped as gzip", zlibWrapped, "gzip", "gzip decoding failed"},
      {"truncated gzip", {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00}, "gzip", "gzip decoding failed"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeFailure(c.body, c.name).first, c.message) << c.what;
  // Encoding names are matched exactly, case included, and an unknown one is reported as
  // unsupported, not as a broken body.
  for (const char* name : {"GZIP", "br", "Deflate"}) {
    EXPECT_THROW(HttpEncoding::Decode(zlibWrapped, name), Engyn::NotSupportedError) << name;
    EXPECT_THROW(HttpEncoding::Encode(zlibWrapped, name), Engyn::NotSupportedError) << name;
  }
  try {
    HttpEncoding::Decode(zlibWrapped, "GZIP");
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Unknown encoding.");
  }
}

TEST(HttpEncodingCodecs, TheDecodedSizeBoundIsASettingEveryCodecKeeps) {
  EXPECT_EQ(HttpEncoding::DefaultMaxDecodedSize, size_t{64} << 20);
  EXPECT_EQ(HttpEncoding::MaxDecodedSize(), HttpEncoding::DefaultMaxDecodedSize);
  const Bytes data(100000, 'w');
  for (std::string_view name : HttpEncoding::CompressedEncodings) {
    const Bytes encoded = HttpEncoding::Encode(data, name);
    EXPECT_EQ(HttpEncoding::Decode(encoded, name, data.size()).size(), data.size())
        << name << ": at the bound";
    // The limit is inclusive: 100000 bytes pass at 100000 and fail at 99999.
    const auto [message, inner] = DecodeFailure(encoded, name, data.size() - 1);
    EXPECT_EQ(message,
              name == HttpEncoding::LZ4 ? "LZ4 decoding failed" : std::string(name) + " decoding failed");
    EXPECT_EQ(inner, "decoded body too large") << name;
  }
  // An lz4 header asking for 64 MiB + 1 from 16 bytes is refused before anything is made.
  Bytes claim = {0x01, 0x00, 0x00, 0x04, 16, 0, 0, 0};
  // The 16 payload bytes are really there, so the length check cannot be what refuses the body.
  // The claim also exceeds what 16 bytes of lz4 could expand to, so the message shows that the
  // size limit is tested first.
  claim.resize(8 + 16, 0);
  EXPECT_EQ(DecodeFailure(claim, "lz4").second, "decoded body too large");

  BoundGuard guard;
  HttpEncoding::SetMaxDecodedSize(1000);
  HttpResponse response(200);
  response.SetHeader("Content-Encoding", "gzip");
  response.SetOriginalBody(HttpEncoding::Encode(data, "gzip"));
  EXPECT_THROW(response.Body(), HttpDecodingException);
  EXPECT_EQ(response.OriginalBody()->size(), HttpEncoding::Encode(data, "gzip").size())
      << "the raw body stays";
  // The limit is read when the body is decoded, not when it is set, and a failed decode is not
  // remembered.
  HttpEncoding::SetMaxDecodedSize(data.size());
  EXPECT_EQ(response.Body()->size(), data.size()) << "a later read tries again";
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(HttpEncodingCodecs, GzipBodiesOfSeveralMembersDecodeWholeOrFail) {
  const Bytes first = HttpEncoding::Encode(Text("first member, "), "gzip");
  const Bytes second = HttpEncoding::Encode(Text("second member"), "gzip");
  const Bytes empty = HttpEncoding::Encode({}, "gzip");
  const Bytes big(70000, 'q');
  const Bytes bigMember = HttpEncoding::Encode(big, "gzip");
  // A gzip member ends in an 8-byte trailer, so dropping 5 bytes leaves the compressed data whole
  // and only the trailer cut.
  const Bytes cutSecond(second.begin(), second.end() - 5);
  struct Case {
    const char* what;
    Bytes body;
    std::string decoded;  // empty with a failure
    const char* inner;    // the inner failure's text, or nullptr for a success
    size_t bound = HttpEncoding::DefaultMaxDecodedSize;
  };
  // The limit covers the sum of the members: each 70000-byte member fits under 139999 alone, but
  // the two together make 140000. Anything after a member must be another complete member, so even
  // half of the two-byte magic fails the whole body.
  const std::vector<Case> cases = {
      {"two members", Concat({first, second}), "first member, second member", nullptr},
      {"three members, one empty", Concat({first, empty, second}), "first member, second member", nullptr},
      {"trailing garbage", Concat({first, Text("xyz")}), "", "trailing bytes after the gzip member"},
      {"one trailing zero", Concat({first, Bytes{0}}), "", "trailing bytes after the gzip member"},
      {"a lone magic byte", Concat({first, Bytes{0x1f}}), "", "trailing bytes after the gzip member"},
      {"a cut second member", Concat({first, cutSecond}), "", "truncated stream"},
      {"members past the bound together", Concat({bigMember, bigMember}), "", "decoded body too large",
       big.size() * 2 - 1},
      {"members at the bound together", Concat({bigMember, bigMember}), std::string(140000, 'q'), nullptr,
       big.size() * 2},
  };
  for (const auto& c : cases) {
    if (!c.inner) {
      EXPECT_EQ(HttpEncoding::Decode(c.body, "gzip", c.bound), Text(c.decoded)) << c.what;
      continue;
    }
    const auto [message, inner] = DecodeFailure(c.body, "gzip", c.bound);
    EXPECT_EQ(message, "gzip decoding failed") << c.what;
    EXPECT_EQ(inner, c.inner) << c.what;
  }
}

}  // namespace
