/*
 * Tests the registries that put a one-byte type code before a value, in whole and delta form, and
 * the helpers for flags, pooled objects and counted lists. Circle and Point are small shareable
 * shapes with known layouts, so the expected bytes can be written out by hand. Most tests write
 * through Written, compare the bytes, then read them back through ReaderOver. A writing and a
 * reading registry must be given the same code for a type, or the value cannot be found again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/io/MemoryStream.hpp"
#include "framework/io/SerializerExtensions.hpp"
#include "framework/io/ShareableExtensions.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/SystemBinaryWriter.hpp"
#include "framework/io/TypedDiffReadParser.hpp"
#include "framework/io/TypedDiffWriteSerializer.hpp"
#include "framework/io/TypedReadParser.hpp"
#include "framework/io/TypedWriteSerializer.hpp"
#include "framework/pooling/ObjectPool.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::IO;
using Bytes = std::vector<uint8_t>;

// Common base that lets one registry hold different types. It leaves reading and writing to the
// concrete shapes.
struct Shape : Engyn::Object, INetworkShareable {};

struct Circle : Shape {
  int32_t radius = 0;
  void Deserialize(IReader& r) override { radius = r.ReadInt32(); }
  void Serialize(IWriter& w) const override { w.Write(radius); }
  // The text ends up in the message of a failed Serialize, as in "circle 9".
  std::string ToString() const override { return "circle " + std::to_string(radius); }
};
// Adds nothing to Circle, so a failed lookup can only come from its type being another one.
struct BigCircle : Circle {};

// Three parts, each flagged: x, y and label.
struct Point : Shape {
  int32_t x = 0, y = 0;
  std::string label;
  // Reads in the order Serialize writes. Nothing in the bytes marks the fields, so changing one
  // order means changing the other.
  void Deserialize(IReader& r) override {
    x = r.ReadInt32();
    y = r.ReadInt32();
    label = r.ReadString();
  }
  void Serialize(IWriter& w) const override {
    w.Write(x);
    w.Write(y);
    w.Write(label);
  }
};
using PointPtr = std::shared_ptr<Point>;

// One object serves as both writer and parser. The flags go x, y, label in Compare, Serialize and
// Parse alike, giving the bits 1, 2 and 4; a change of order in one place would attach values to
// the wrong fields.
class PointDelta final : public IDiffWriteSerializer<PointPtr>, public IDiffReadParser<PointPtr> {
 public:
  void Compare(const PointPtr& n, const PointPtr& o, Bitset& dirty) override {
    dirty.SetDiff(n->x, o->x);
    dirty.SetDiff(n->y, o->y);
    dirty.SetDiff(n->label, o->label);
  }
  void Serialize(const PointPtr& n, const PointPtr&, IWriter& w, Bitset* dirty) override {
    if (Bitset::NullOrGet(dirty)) w.Write(n->x);
    if (Bitset::NullOrGet(dirty)) w.Write(n->y);
    if (Bitset::NullOrGet(dirty)) w.Write(n->label);
  }
  // A null bitset means every part is written and no flags are consulted.
  void Serialize(const PointPtr& n, IWriter& w) override { Serialize(n, n, w, nullptr); }
  PointPtr Parse(const PointPtr& old, IReader& r, Bitset* dirty) override {
    // Works on a copy, so the old state stays unchanged and the tests can use it again for further
    // deltas.
    auto p = std::make_shared<Point>(*old);
    if (Bitset::NullOrGet(dirty)) p->x = r.ReadInt32();
    if (Bitset::NullOrGet(dirty)) p->y = r.ReadInt32();
    if (Bitset::NullOrGet(dirty)) p->label = r.ReadString();
    return p;
  }
  // Starts from a blank Point and, with no flags, reads all three parts over it.
  PointPtr Parse(IReader& r) override { return Parse(std::make_shared<Point>(), r, nullptr); }
  // Has to equal the number of SetDiff calls in Compare; three flags fit in one byte.
  int GetDirtyBitsSize(const PointPtr&) override { return 3; }
};

// Compares nothing at all, so its delta has no flag byte.
class NoFlags final : public IDiffWriteSerializer<PointPtr> {
 public:
  void Compare(const PointPtr&, const PointPtr&, Bitset&) override {}
  // A single marker byte, so anything else in front of it would show up in the output.
  void Serialize(const PointPtr& n, const PointPtr&, IWriter& w, Bitset*) override { w.Write(uint8_t{0xAA}); }
  void Serialize(const PointPtr&, IWriter&) override {}
};

Bytes Written(const std::function<void(IWriter&)>& write) {
  auto stream = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(stream);
  write(writer);
  return stream->ToArray();
}

SystemBinaryReader ReaderOver(Bytes bytes) {
  return SystemBinaryReader(std::make_shared<MemoryStream>(bytes));
}

std::shared_ptr<Circle> MakeCircle(int32_t r) {
  auto c = std::make_shared<Circle>();
  c->radius = r;
  return c;
}

PointPtr MakePoint(int32_t x, int32_t y, std::string label) {
  auto p = std::make_shared<Point>();
  p->x = x;
  p->y = y;
  p->label = std::move(label);
  return p;
}

// Passes only for an InvalidOperationError with exactly this text; an exception of another type
// escapes to the test framework.
template <class F>
void ExpectInvalid(F&& f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "expected: " << message;
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_EQ(e.what(), message);
  }
}

TEST(TypedSerializers, CodeThenValueAndBack) {
  TypedWriteSerializer<Shape> out;
  TypedReadParser<Shape> in;
  out.Register<Circle>(7);
  in.Register<Circle>(7);

  Bytes bytes = Written([&](IWriter& w) { out.Serialize(MakeCircle(5), w); });
  // The code 7, then the radius as four bytes, lowest first.
  EXPECT_EQ(bytes, (Bytes{0x07, 0x05, 0x00, 0x00, 0x00}));
  auto reader = ReaderOver(bytes);
  auto back = std::dynamic_pointer_cast<Circle>(in.Parse(reader));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->radius, 5);

  // The last argument leaves the code out, so the reader must learn the type some other way;
  // ParseRaw below is handed the 7 directly.
  Bytes raw = Written([&](IWriter& w) { EXPECT_TRUE(out.TrySerialize(MakeCircle(5), w, false)); });
  EXPECT_EQ(raw, (Bytes{0x05, 0x00, 0x00, 0x00}));
  auto rawReader = ReaderOver(raw);
  EXPECT_EQ(std::dynamic_pointer_cast<Circle>(in.ParseRaw(7, rawReader))->radius, 5);
}

TEST(TypedSerializers, UnknownTypesAndCodes) {
  TypedWriteSerializer<Shape> out;
  TypedReadParser<Shape> in;
  out.Register<Circle>(7);
  in.Register<Circle>(7);

  // A subclass has no code of its own; nothing is written for it.
  auto big = std::make_shared<BigCircle>();
  big->radius = 9;
  Bytes nothing = Written([&](IWriter& w) {
    // Serialize names the object in its message, while SerializeRaw gives the bare text.
    ExpectInvalid([&] { out.Serialize(big, w); }, "No valid serializer found circle 9");
    ExpectInvalid([&] { out.SerializeRaw(big, w); }, "No valid serializer found");
    EXPECT_FALSE(out.TrySerialize(big, w));
  });
  // Shows that the lookup fails before the code byte is written, so a failed call cannot leave
  // half an entry in the stream.
  EXPECT_TRUE(nothing.empty());

  // The Try forms read nothing after a code without a parser.
  auto reader = ReaderOver({0x09, 0x01});
  std::shared_ptr<Shape> obj;
  EXPECT_FALSE(in.TryParseRaw(reader.ReadByte(), reader, obj));
  // The code 9 was taken by ReadByte and the byte after it is still there, so a caller can carry
  // on from a known position.
  EXPECT_EQ(reader.Remaining(), 1);
  auto again = ReaderOver({0x09});
  ExpectInvalid([&] { in.Parse(again); }, "No valid parser found");

  in.Unregister<Circle>();
  auto gone = ReaderOver({0x07, 0x05, 0x00, 0x00, 0x00});
  ExpectInvalid([&] { in.Parse(gone); }, "No valid parser found");
}

TEST(DeltaSerializers, OnlyFlaggedPartsAreWrittenAndTheRestComesFromTheOldState) {
  auto delta = std::make_shared<PointDelta>();
  auto oldP = MakePoint(1, 2, "a");
  auto newP = MakePoint(1, 5, "a");
  Bytes bytes = Written(
      [&](IWriter& w) { DiffWriteSerializerExtensions::Serialize<PointPtr>(*delta, newP, oldP, w, 0.0f); });
  // Just y changed: the flag byte is 2, the second bit, and the new y of 5 follows.
  EXPECT_EQ(bytes, (Bytes{0x02, 0x05, 0x00, 0x00, 0x00}));
  auto reader = ReaderOver(bytes);
  PointPtr back = DiffReadParserExtensions::Parse<PointPtr>(*delta, oldP, reader);
  // The delta carried y alone; x and label were filled in from the old point.
  EXPECT_EQ(std::tie(back->x, back->y, back->label), std::tie(newP->x, newP->y, newP->label));
  EXPECT_TRUE(reader.Finished());

  // Every part changed, and none.
  auto all = MakePoint(3, 4, "b");
  Bytes full = Written(
      [&](IWriter& w) { DiffWriteSerializerExtensions::Serialize<PointPtr>(*delta, all, oldP, w, 0.0f); });
  // All three flags give 1 + 2 + 4 = 7. The label is preceded by its length of 1.
  EXPECT_EQ(full, (Bytes{0x07, 3, 0, 0, 0, 4, 0, 0, 0, 1, 'b'}));
  Bytes same = Written(
      [&](IWriter& w) { DiffWriteSerializerExtensions::Serialize<PointPtr>(*delta, oldP, oldP, w, 0.0f); });
  // Even without a change the flag byte is written, because the reader expects it.
  EXPECT_EQ(same, Bytes{0x00});

  NoFlags noFlags;
  Bytes unflagged = Written(
      [&](IWriter& w) { DiffWriteSerializerExtensions::Serialize<PointPtr>(noFlags, newP, oldP, w, 0.0f); });
  // No flags were set in Compare, so there is not even an empty flag byte.
  EXPECT_EQ(unflagged, Bytes{0xAA});
}

TEST(DeltaSerializers, TypedRegistriesFrameEachDeltaWithItsCode) {
  auto delta = std::make_shared<PointDelta>();
  TypedDiffWriteSerializer<Shape> out;
  TypedDiffReadParser<Shape> in;
  out.Register<Point>(3, delta);
  in.Register<Point>(3, delta);
  std::shared_ptr<Shape> oldP = MakePoint(1, 2, "a"), newP = MakePoint(1, 2, "bc");

  Bitset outer;
  Bytes bytes = Written([&](IWriter& w) {
    DiffWriteSerializerExtensions::Serialize<std::shared_ptr<Shape>>(out, newP, oldP, w, outer);
  });
  // No flag byte of the registry's own: the code, the type's flags (label only), the label.
  EXPECT_EQ(bytes, (Bytes{0x03, 0x04, 0x02, 'b', 'c'}));
  // The registry puts no flags of its own in the caller's bitset.
  EXPECT_EQ(outer.Count(), 0);
  auto reader = ReaderOver(bytes);
  auto back = std::dynamic_pointer_cast<Point>(
      DiffReadParserExtensions::Parse<std::shared_ptr<Shape>>(in, oldP, reader));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->label, "bc");
  EXPECT_EQ(back->y, 2);

  uint8_t code = 0;
  EXPECT_TRUE(TypeCodeSourceExtensions::FindCode<Point>(in, code));
  EXPECT_EQ(code, 3);

  // Objects of different codes, or an old object of another type, give no delta.
  out.Register<Circle>(4, nullptr);
  Bytes none = Written([&](IWriter& w) { EXPECT_FALSE(out.TrySerialize(newP, MakeCircle(1), w, 0.0f)); });
  EXPECT_TRUE(none.empty());
  auto wrongOld = ReaderOver(bytes);
  // The bytes say code 3, a Point, so a Circle as the old state cannot be used; a null old state
  // below fails the same way.
  ExpectInvalid([&] { in.Parse(MakeCircle(1), wrongOld); }, "No valid parser found");
  auto nullOld = ReaderOver(bytes);
  ExpectInvalid([&] { in.Parse(std::shared_ptr<Shape>(), nullOld); }, "No valid parser found");

  // The typed forms use the code of the type the caller names, for a subclass too.
  Bytes whole = Written([&](IWriter& w) { out.SerializeTyped(newP, Engyn::TypeOf<Point>(), w); });
  // The whole form has the code and then all fields, without a flag byte.
  EXPECT_EQ(whole, (Bytes{0x03, 1, 0, 0, 0, 2, 0, 0, 0, 2, 'b', 'c'}));
  auto wholeReader = ReaderOver(whole);
  EXPECT_EQ(std::dynamic_pointer_cast<Point>(in.Parse(wholeReader))->label, "bc");
}

TEST(TypedSerializers, PooledValuesReuseIdleObjects) {
  Lanternfold::Pooling::ObjectPool pool;
  auto idle = MakeCircle(1);
  // The raw address is kept for comparison, since the shared pointer is given up to the pool on
  // the next line.
  Circle* idleAddress = idle.get();
  Lanternfold::Pooling::ObjectPoolUtils::Recycle(&pool, std::move(idle));
  TypedReadParser<Shape> in(&pool);
  in.RegisterPooled<Circle>(2);
  // Two circles: the first has the code 2 in front for the registry, the second is a bare radius
  // of 9 for ShareableExtensions::Read.
  auto reader = ReaderOver({0x02, 0x08, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00});
  auto first = in.Parse(reader);
  EXPECT_EQ(first.get(), idleAddress);
  // The reused circle held 1 before, so reading must overwrite its old state.
  EXPECT_EQ(std::dynamic_pointer_cast<Circle>(first)->radius, 8);
  auto second = ShareableExtensions::Read<Circle>(reader, &pool);  // the pool is empty now: a new one
  // The first circle is still held by the test, so a new object cannot land on the same address by
  // chance.
  EXPECT_NE(second.get(), idleAddress);
  EXPECT_EQ(second->radius, 9);
}

TEST(SerializerExtensions, CountedListsOfParsedValues) {
  TypedWriteSerializer<Shape> out;
  TypedReadParser<Shape> in;
  out.Register<Circle>(1);
  in.Register<Circle>(1);
  std::vector<std::shared_ptr<Shape>> shapes = {MakeCircle(1), MakeCircle(2)};
  Bytes bytes = Written(
      [&](IWriter& w) { WriteSerializerExtensions::SerializeList<std::shared_ptr<Shape>>(out, shapes, w); });
  // A 32-bit count of 2, then each shape with its own code byte of 1 and its radius. Since every
  // element carries a code, one list can mix types.
  EXPECT_EQ(bytes, (Bytes{2, 0, 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0, 0}));
  auto reader = ReaderOver(bytes);
  auto back = ReadParserExtensions::ReadList<std::shared_ptr<Shape>>(in, reader);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<Circle>(back[1])->radius, 2);
}

}  // namespace
