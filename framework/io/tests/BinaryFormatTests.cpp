/*
 * Pins the binary format byte for byte: values go through a SystemBinaryWriter into memory, the
 * result is compared with fixed tables, and a SystemBinaryReader over the same tables must give
 * the values back. Since the tables stand apart from both sides, a change made to writer and
 * reader alike still fails. Other tests feed cut-short or impossible data through a seekable
 * stream and through one that trickles, and check the short float encoding, the forwarding of
 * writes and the closing of a read stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/io/IReaderExtensions.hpp"
#include "framework/io/IWriterExtensions.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/ReadHandler.hpp"
#include "framework/io/ShortEncoding.hpp"
#include "framework/io/SimpleWriter.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/SystemBinaryWriter.hpp"
#include "framework/io/WriterGroup.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::IO;
using Bytes = std::vector<uint8_t>;

// The bytes are taken while the writer is still alive, so the tests also need it to hold nothing
// back in a buffer of its own.
Bytes Written(const std::function<void(IWriter&)>& write) {
  auto stream = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(stream);
  write(writer);
  return stream->ToArray();
}

// Nobody else owns the stream, so the returned reader has to keep it alive through the shared
// pointer.
SystemBinaryReader ReaderOver(Bytes bytes) {
  return SystemBinaryReader(std::make_shared<MemoryStream>(std::move(bytes), false));
}

// Hands out one byte per Read and cannot seek, as a socket or pipe would.
class TrickleStream final : public Stream {
 public:
  explicit TrickleStream(Bytes bytes) : _bytes(std::move(bytes)) {}
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return false; }
  bool CanSeek() const override { return false; }
  size_t Read(uint8_t* buffer, size_t count) override {
    // Zero means the end of the data. A request for zero bytes gives the same answer and does not
    // move the position.
    if (count == 0 || _pos >= _bytes.size()) return 0;
    *buffer = _bytes[_pos++];
    // A short read although more may follow: a reader that takes one Read for the whole value
    // fails on this stream.
    return 1;
  }
  void Write(const uint8_t*, size_t) override {}
  // Length and Position throw, so a reader that asks for them without testing CanSeek first shows
  // up as the wrong exception type.
  int64_t Length() const override { throw Engyn::NotSupportedError("no length"); }
  int64_t Position() const override { throw Engyn::NotSupportedError("no position"); }
  void SetPosition(int64_t) override {}
  void Close() override {}
  bool IsClosed() const override { return false; }

 private:
  Bytes _bytes;
  size_t _pos = 0;
};

std::string Repeat(char c, size_t n) {
  return std::string(n, c);
}

// `bytes` is both the expected output of `write` and the input of `readBack`, so each direction is
// tested by itself. A null readBack tests the writing alone.
struct GoldenCase {
  const char* name;
  std::function<void(IWriter&)> write;
  Bytes bytes;
  std::function<void(IReader&)> readBack;  // asserts the values come back
};

TEST(SystemBinaryFormat, GoldenBytesAndRoundTrip) {
  const std::string multiByte = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // é € 😀: 2 + 3 + 4 bytes
  std::vector<GoldenCase> cases = {
      {"bool, int, string",
       [](IWriter& w) {
         // The bool takes one byte, the int32 four with the low byte first, and the string one
         // length byte before its text.
         w.Write(true);
         w.Write(int32_t{1});
         w.Write("abc");
       },
       {0x01, 0x01, 0x00, 0x00, 0x00, 0x03, 'a', 'b', 'c'},
       [](IReader& r) {
         EXPECT_TRUE(r.ReadBoolean());
         EXPECT_EQ(r.ReadInt32(), 1);
         EXPECT_EQ(r.ReadString(), "abc");
       }},
      {"bytes and shorts",
       [](IWriter& w) {
         w.Write(false);
         w.Write(uint8_t{0xAB});
         w.Write(int8_t{-1});
         // -2 is 0xFFFE in two's complement, so 0xFE comes first.
         w.Write(int16_t{-2});
         w.Write(uint16_t{0xBEEF});
       },
       {0x00, 0xAB, 0xFF, 0xFE, 0xFF, 0xEF, 0xBE},
       [](IReader& r) {
         EXPECT_FALSE(r.ReadBoolean());
         EXPECT_EQ(r.ReadByte(), 0xAB);
         EXPECT_EQ(static_cast<int8_t>(r.ReadByte()), -1);
         EXPECT_EQ(r.ReadInt16(), -2);
         EXPECT_EQ(r.ReadUInt16(), 0xBEEF);
       }},
      {"32 and 64 bit integers",
       [](IWriter& w) {
         // The negative values fill their upper bytes with 0xFF, and the counting digits show the
         // order: 0x01020304 becomes 04 03 02 01.
         w.Write(int32_t{-2});
         w.Write(uint32_t{0x01020304});
         w.Write(int64_t{-2});
         w.Write(uint64_t{0x0102030405060708});
       },
       {0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01},
       [](IReader& r) {
         EXPECT_EQ(r.ReadInt32(), -2);
         EXPECT_EQ(r.ReadUInt32(), 0x01020304u);
         EXPECT_EQ(r.ReadInt64(), -2);
         EXPECT_EQ(r.ReadUInt64(), 0x0102030405060708u);
       }},
      {"floats",
       [](IWriter& w) {
         // In IEEE 754 form 1.0f is 0x3F800000 and the double -2.5 is 0xC004000000000000, both
         // stored low byte first.
         w.Write(1.0f);
         w.Write(-2.5);
       },
       {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0},
       [](IReader& r) {
         EXPECT_EQ(r.ReadSingle(), 1.0f);
         EXPECT_EQ(r.ReadDouble(), -2.5);
       }},
      {"short floats",
       [](IWriter& w) {
         // 2.5 encodes as 224 (0x00E0), 0 as 64 (0x0040) and -0.25 as -48 (0xFFD0), each stored as
         // a two-byte integer.
         w.WriteShortFloat(2.5f);
         w.WriteShortFloat(0.0f);
         w.WriteShortFloat(-0.25f);
       },
       {0xE0, 0x00, 0x40, 0x00, 0xD0, 0xFF},
       [](IReader& r) {
         EXPECT_EQ(r.ReadShortFloat(), 2.5f);
         EXPECT_EQ(r.ReadShortFloat(), 0.0f);
         EXPECT_EQ(r.ReadShortFloat(), -0.25f);
       }},
      {"empty and multi-byte strings",
       [&](IWriter& w) {
         // The prefix counts UTF-8 bytes and not characters, so three characters have the prefix
         // 9. An empty string is its zero prefix alone.
         w.Write("");
         w.Write(multiByte);
       },
       {0x00, 0x09, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80},
       [&](IReader& r) {
         EXPECT_EQ(r.ReadString(), "");
         EXPECT_EQ(r.ReadString(), multiByte);
       }},
      {"characters as UTF-8",
       [](IWriter& w) {
         // A single character takes one to three bytes with no length before it, unlike a string
         // of one letter.
         w.Write(u'A');
         w.Write(u'\u00E9');
         w.Write(u'\u20AC');
       },
       {0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC},
       nullptr},
      {"byte runs have no prefix",
       [](IWriter& w) {
         const Bytes run = {1, 2, 3, 4};
         // Offset 1 with count 2 picks 2 and 3; the form without an offset starts at the front and
         // adds 1.
         w.Write(run, 1, 2);
         w.Write(run, 1);
       },
       {0x02, 0x03, 0x01},
       [](IReader& r) {
         EXPECT_EQ(r.ReadBytes(3), (Bytes{2, 3, 1}));
       }},
      {"counted collections",
       [](IWriter& w) {
         // Collection counts are a fixed four bytes, unlike the variable prefix of a string, and
         // an empty list is its zero count alone.
         IWriterExtensions::WriteByteArray(w, Bytes{7, 8, 9});
         IWriterExtensions::WriteInt32List(w, {});
         IWriterExtensions::WriteStringList(w, std::vector<std::string>{"x"});
       },
       {0x03, 0x00, 0x00, 0x00, 7, 8, 9, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 'x'},
       [](IReader& r) {
         EXPECT_EQ(IReaderExtensions::ReadByteArray(r), (Bytes{7, 8, 9}));
         EXPECT_TRUE(IReaderExtensions::ReadInt32List(r).empty());
         EXPECT_EQ(IReaderExtensions::ReadStringList(r), std::vector<std::string>{"x"});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.write), c.bytes);
    if (!c.readBack) continue;
    // Reads the table and not the bytes just written, so a writer error cannot be cancelled out by
    // a matching reader error.
    auto reader = ReaderOver(c.bytes);
    c.readBack(reader);
    // Catches a read that gave the right values but took too few bytes.
    EXPECT_TRUE(reader.Finished());
  }
}

TEST(SystemBinaryFormat, StringLengthPrefixIsVariableLength) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  // Each prefix byte carries seven bits of the length, low bits first, and its top bit says that
  // another byte follows. 200 is 1 * 128 + 72, so it gives 72 + 128 = 0xC8 and then 0x01. 127 and
  // 128 stand on either side of the step to two bytes, and 16384 is 2^14, the first length that
  // needs three.
  const Case cases[] = {
      {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text = Repeat('z', c.length);
    Bytes bytes = Written([&](IWriter& w) { w.Write(text); });
    // Stops the test on a short result, since the iterator arithmetic below would run past its
    // end.
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
    EXPECT_EQ(ReaderOver(bytes).ReadString(), text);
  }
}

TEST(SystemBinaryFormat, WritesRefuseTextThatCannotBeEncoded) {
  EXPECT_THROW(Written([](IWriter& w) { w.Write(std::string_view("\xC3")); }), Engyn::ArgumentError);
  // 0xD800 is one half of a surrogate pair and has no UTF-8 form of its own.
  EXPECT_THROW(Written([](IWriter& w) { w.Write(u'\xD800'); }), Engyn::ArgumentError);
  // The null has to be caught before a string_view is made from it, because that would be
  // undefined behaviour.
  EXPECT_THROW(Written([](IWriter& w) { w.Write(static_cast<const char*>(nullptr)); }),
               Engyn::ArgumentNullError);
  // Checked before anything is written.
  auto stream = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(stream);
  // Two good letters stand before the bad byte, so a writer that checked as it went would leave a
  // prefix or text in the stream.
  EXPECT_THROW(writer.Write(std::string_view("ok\xFF")), Engyn::ArgumentError);
  EXPECT_EQ(stream->Length(), 0);
}

TEST(SystemBinaryFormat, MalformedUtf8ReadsAsReplacementCharacters) {
  // Reading is lenient where writing is strict. 0xFF cannot start a character and 0xC3 lacks its
  // second byte, so each becomes one U+FFFD, and the 'b' after them is kept.
  auto reader = ReaderOver({0x04, 'a', 0xFF, 0xC3, 'b'});
  // The literal is split because the 'b' would otherwise be taken as a further digit of the hex
  // escape.
  EXPECT_EQ(reader.ReadString(),
            "a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

TEST(SystemBinaryFormat, TruncatedDataFailsWithEndOfStream) {
  struct Case {
    const char* name;
    Bytes data;
    std::function<void(IReader&)> read;
  };
  // The fixed-width reads get too few bytes, and the huge claims have only a few bytes behind
  // them. The string prefix FF FF FF FF 07 decodes to 2147483647: such a read must fail because
  // the data ends, not because it tried to allocate that much.
  const std::vector<Case> cases = {
      {"byte of nothing", {}, [](IReader& r) { r.ReadByte(); }},
      {"bool of nothing", {}, [](IReader& r) { r.ReadBoolean(); }},
      {"int16 of 1 byte", {1}, [](IReader& r) { r.ReadInt16(); }},
      {"uint16 of 1 byte", {1}, [](IReader& r) { r.ReadUInt16(); }},
      {"int32 of 3 bytes", {1, 2, 3}, [](IReader& r) { r.ReadInt32(); }},
      {"uint32 of 3 bytes", {1, 2, 3}, [](IReader& r) { r.ReadUInt32(); }},
      {"float of 3 bytes", {1, 2, 3}, [](IReader& r) { r.ReadSingle(); }},
      {"int64 of 7 bytes", {1, 2, 3, 4, 5, 6, 7}, [](IReader& r) { r.ReadInt64(); }},
      {"uint64 of 7 bytes", {1, 2, 3, 4, 5, 6, 7}, [](IReader& r) { r.ReadUInt64(); }},
      {"double of 7 bytes", {1, 2, 3, 4, 5, 6, 7}, [](IReader& r) { r.ReadDouble(); }},
      {"short float of 1 byte", {1}, [](IReader& r) { r.ReadShortFloat(); }},
      {"string cut short", {0x05, 'a', 'b'}, [](IReader& r) { r.ReadString(); }},
      {"string prefix cut short", {0x80}, [](IReader& r) { r.ReadString(); }},
      {"string claiming 2 GiB", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}, [](IReader& r) { r.ReadString(); }},
      {"byte array claiming 2 GiB",
       {0xFF, 0xFF, 0xFF, 0x7F, 1, 2},
       [](IReader& r) { IReaderExtensions::ReadByteArray(r); }},
      {"int list claiming 2 G items",
       {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4},
       [](IReader& r) { IReaderExtensions::ReadInt32List(r); }},
      {"string list claiming 2 G items",
       {0xFF, 0xFF, 0xFF, 0x7F, 0x00},
       [](IReader& r) { IReaderExtensions::ReadStringArray(r); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same data goes through both kinds of stream. This one knows its length, so a claim can
    // be held against what is left; the other finds the end only by reading.
    auto seekable = ReaderOver(c.data);
    EXPECT_THROW(c.read(seekable), Engyn::EndOfStreamError);
    // Without a known length nothing is reserved from the count either.
    SystemBinaryReader trickle(std::make_shared<TrickleStream>(c.data));
    EXPECT_THROW(c.read(trickle), Engyn::EndOfStreamError);
  }
  // What a count may reserve: the bytes left, or a small fixed amount when unknown.
  auto six = ReaderOver(Bytes(6));
  // Six bytes are left, so a claim of 2^31 items reserves room for 6. The shift is done in 64 bits
  // because 2^31 does not fit an int32_t.
  EXPECT_EQ(IReaderExtensions::ReserveFor(six, int64_t{1} << 31), 6u);
  SystemBinaryReader unknown(std::make_shared<TrickleStream>(Bytes(6)));
  EXPECT_LE(IReaderExtensions::ReserveFor(unknown, int64_t{1} << 31), 4096u);
}

TEST(SystemBinaryFormat, BadLengthPrefixesAndCounts) {
  // Four times seven bits and the four bits of 0x0F make 32 set bits, which is -1 as an int32_t.
  EXPECT_THROW(ReaderOver({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).ReadString(), Engyn::IOError);  // negative
  // Five bytes hold 35 bits, enough for any 32-bit length, so a fifth byte that asks for a sixth
  // is malformed even though the payload is zero.
  EXPECT_THROW(ReaderOver({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}).ReadString(), Engyn::FormatError);
  // The fifth byte has room for bits 28 to 31 only; 0x10 would set bit 32.
  EXPECT_THROW(ReaderOver({0x80, 0x80, 0x80, 0x80, 0x10}).ReadString(), Engyn::FormatError);
  auto negativeCount = ReaderOver({0xFF, 0xFF, 0xFF, 0xFF});
  // The four bytes read as the count -1. A negative collection count is an OverflowError, whereas
  // a negative string length is an IOError.
  EXPECT_THROW(IReaderExtensions::ReadInt32List(negativeCount), Engyn::OverflowError);
  EXPECT_THROW(ReaderOver({1}).ReadBytes(-1), Engyn::ArgumentError);
}

TEST(SystemBinaryFormat, ReadBytesGivesWhatIsLeft) {
  // Unlike the fixed-width reads, asking for too much is no failure here: the result is shorter,
  // and the caller has to check its size.
  EXPECT_EQ(ReaderOver({1, 2}).ReadBytes(5), (Bytes{1, 2}));
  SystemBinaryReader trickle(std::make_shared<TrickleStream>(Bytes{1, 2, 3}));
  // Needs two one-byte reads joined into one result.
  EXPECT_EQ(trickle.ReadBytes(2), (Bytes{1, 2}));
  EXPECT_EQ(trickle.ReadBytes(1 << 30), (Bytes{3}));
}

TEST(SystemBinaryFormat, CompleteReadsTakeEverythingLeft) {
  auto five = ReaderOver({1, 2, 3, 4, 5});
  EXPECT_EQ(IReaderExtensions::ReadCompleteByteArray(five), (Bytes{1, 2, 3, 4, 5}));
  EXPECT_TRUE(five.Finished());
  auto empty = ReaderOver({});
  EXPECT_TRUE(IReaderExtensions::ReadCompleteByteArray(empty).empty());
  auto ints = ReaderOver({1, 0, 0, 0, 2, 0, 0, 0});
  // The callback is repeated until the reader is finished, so eight bytes give two values.
  auto list = IReaderExtensions::ReadCompleteList(ints, [](IReader& r) { return r.ReadInt32(); });
  EXPECT_EQ(list, (std::vector<int32_t>{1, 2}));
}

TEST(ShortEncoding, WorkedValues) {
  struct Case {
    float value;
    int16_t encoded;
    float decoded;
  };
  // The values follow one layout: the whole part plus one, with the sign, times 64, and then the
  // fraction in 64ths added. 2.5 gives 3 * 64 + 32 = 224 and -2.5 gives -3 * 64 + 32 = -160. The
  // added one lets -0.25 keep its sign, as -1 * 64 + 16 = -48. The fraction is cut and not
  // rounded: 0.999 is 63.9 sixty-fourths, keeps 63 and decodes to 0.984375.
  const Case cases[] = {
      {0.0f, 64, 0.0f},
      {0.015625f, 65, 0.015625f},
      {-0.015625f, -63, -0.015625f},
      {-0.25f, -48, -0.25f},
      {2.5f, 224, 2.5f},
      {-2.5f, -160, -2.5f},
      {100.3f, 6483, 100.296875f},
      {0.999f, 127, 0.984375f},
      {510.984375f, 32767, 510.984375f},
      {-511.984375f, -32705, -511.984375f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShortEncoding::Encode(c.value), c.encoded);
    EXPECT_EQ(ShortEncoding::Decode(c.encoded), c.decoded);
  }
  // Out of range and NaN stay defined.
  EXPECT_EQ(ShortEncoding::Encode(1e9f), 32767);
  // The lower limit is -512 * 64 + 63 = -32705, the code of -511.984375, and not the smallest
  // int16_t.
  EXPECT_EQ(ShortEncoding::Encode(-1e9f), -32705);
  // NaN gets the code of zero, so it decodes to 0.
  EXPECT_EQ(ShortEncoding::Encode(std::nanf("")), 64);
}

// Records each call, to see what decorators pass on.
class RecordingWriter final : public SimpleWriter {
 public:
  using SimpleWriter::Write;
  // One entry per call, with a type tag before the value, so that the chosen overload and the
  // order can both be compared. Byte runs and short floats are not overridden here and show up as
  // the single calls that SimpleWriter makes of them.
  std::vector<std::string> calls;
  void Write(bool v) override { calls.push_back("bool " + std::to_string(v)); }
  void Write(uint16_t v) override { calls.push_back("u16 " + std::to_string(v)); }
  void Write(int16_t v) override { calls.push_back("i16 " + std::to_string(v)); }
  void Write(int8_t v) override { calls.push_back("i8 " + std::to_string(v)); }
  void Write(uint8_t v) override { calls.push_back("u8 " + std::to_string(v)); }
  void Write(char16_t v) override { calls.push_back("char " + std::to_string(v)); }
  void Write(int32_t v) override { calls.push_back("i32 " + std::to_string(v)); }
  void Write(std::string_view v) override { calls.push_back("str " + std::string(v)); }
  void Write(double v) override { calls.push_back("f64 " + std::to_string(v)); }
  void Write(float v) override { calls.push_back("f32 " + std::to_string(v)); }
  void Write(uint64_t v) override { calls.push_back("u64 " + std::to_string(v)); }
  void Write(int64_t v) override { calls.push_back("i64 " + std::to_string(v)); }
  void Write(uint32_t v) override { calls.push_back("u32 " + std::to_string(v)); }
};

TEST(SimpleWriter, ByteRunsAreSingleBytesAndTooShortBuffersWriteNothing) {
  RecordingWriter w;
  const Bytes buf = {10, 20, 30};
  w.Write(buf, 1, 2);
  w.WriteShortFloat(2.5f);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"u8 20", "u8 30", "i16 224"}));
  w.calls.clear();
  try {
    // Offset 2 plus count 2 needs four bytes and the buffer has three.
    w.Write(buf, 2, 2);
    FAIL() << "expected an argument error";
  } catch (const Engyn::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "buffer too short");
  }
  EXPECT_THROW(IWriterExtensions::WriteByteArray(w, buf, 4), Engyn::ArgumentError);
  // Neither refused call may have written anything, not even the count of the byte array; a lone
  // count would put later reads out of step.
  EXPECT_TRUE(w.calls.empty());
}

TEST(WriterGroup, WritesEachValueToEveryWriterInOrder) {
  auto a = std::make_shared<RecordingWriter>();
  auto b = std::make_shared<RecordingWriter>();
  // The null in the middle must not keep the writer behind it from getting its values.
  WriterGroup group({a, nullptr, b});
  const Bytes buf = {1, 2, 3};
  group.Write(int32_t{5});
  group.Write("s");
  group.Write(buf, 1, 1);
  const std::vector<std::string> expected = {"i32 5", "str s", "u8 2"};
  EXPECT_EQ(a->calls, expected);
  EXPECT_EQ(b->calls, expected);
}

TEST(ReadHandler, ReaderIsMadeOnceAndDisposeClosesTheStream) {
  auto stream = std::make_shared<MemoryStream>(Bytes{1, 0, 0, 0});
  {
    ReadHandler handler(stream);
    // Equal addresses show that the second call gives the same reader again.
    EXPECT_EQ(&handler.Reader(), &handler.Reader());
    EXPECT_EQ(handler.Reader().ReadInt32(), 1);
  }
  // The handler is gone by now, and the test's own shared pointer keeps the stream so that it can
  // still be asked.
  EXPECT_TRUE(stream->IsClosed());
}

}  // namespace
