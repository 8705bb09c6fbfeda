/*
 * Tests the binary form of pooled collections, both whole and as a delta against an older state. A
 * frame is a 32-bit little-endian count, then for each entry a 32-bit length, a code byte and a
 * body. Small Number and Flag items get codes 1 and 2 in a matching Serializer and Parser, while
 * Cell has no code and must pass through untouched. The tests write with one side, or build frames
 * by hand, then parse into a receiver and compare its text from Describe, the object identities
 * and the recorded events. The logger is global, so tests that replace it set it back to null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/PooledCollectionParser.hpp"
#include "framework/io/PooledCollectionSerializationExtension.hpp"
#include "framework/io/PooledCollectionSerializer.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/SystemBinaryWriter.hpp"
#include "framework/pooling/ObjectPool.hpp"
#include "framework/pooling/PooledCollection.hpp"
#include "framework/pooling/tests/PooledTestItems.hpp"

namespace {

using namespace PoolingTests;
using namespace Lanternfold::IO;
using Collection = PooledCollection<Item>;
using CollectionPtr = std::shared_ptr<Collection>;
using Bytes = std::vector<uint8_t>;

// Code 1: one 32-bit integer; its delta is one change flag, then the integer when it changed.
struct Number : Item, IRecyclable, IPoolCopyable {
  // Lets a test see that a removed item went back to its pool, and how often.
  int recycles = 0;
  Number() = default;
  explicit Number(int v) { value = v; }
  void OnSpawn(IObjectPool*) override {}
  void OnRecycle(IObjectPool*) override { ++recycles; }
  // An item of another type is refused with false and leaves the value as it was.
  bool Copy(const IPoolCopyable& other, IObjectPool*) override {
    auto* o = dynamic_cast<const Number*>(&other);
    if (o) value = o->value;
    return o != nullptr;
  }
};
// Code 2: one boolean, written whole in both forms.
struct Flag : Item, IPoolCopyable {
  Flag() = default;
  // Stored as 1 or 0, so Describe shows F1 or F0.
  explicit Flag(bool on) { value = on ? 1 : 0; }
  bool Copy(const IPoolCopyable& other, IObjectPool*) override {
    auto* o = dynamic_cast<const Flag*>(&other);
    if (o) value = o->value;
    return o != nullptr;
  }
};

// The using line keeps the base overloads of Serialize visible, which the overrides here would
// otherwise hide.
struct NumberSerializer : IDiffWriteSerializer<std::shared_ptr<Number>> {
  using IDiffWriteSerializer::Serialize;
  void Serialize(const std::shared_ptr<Number>& n, IWriter& w) override {
    w.Write(static_cast<int32_t>(n->value));
  }
  // Records one flag. The number and order of flags set here must match the flags taken in the
  // delta Serialize and Parse, and the size given by GetDirtyBitsSize.
  void Compare(const std::shared_ptr<Number>& n, const std::shared_ptr<Number>& o, Bitset& dirty) override {
    dirty.SetDiff(n->value, o->value);
  }
  void Serialize(const std::shared_ptr<Number>& n, const std::shared_ptr<Number>&, IWriter& w,
                 Bitset* dirty) override {
    // Without a bitset the value is written unconditionally; with one, the next flag decides.
    if (Bitset::NullOrGet(dirty)) w.Write(static_cast<int32_t>(n->value));
  }
};
struct NumberParser : IDiffReadParser<std::shared_ptr<Number>> {
  using IDiffReadParser::Parse;
  std::shared_ptr<Number> Parse(IReader& r) override { return std::make_shared<Number>(r.ReadInt32()); }
  // Updates the old object in place and returns the same pointer, so a receiver keeps its item's
  // identity across a delta.
  std::shared_ptr<Number> Parse(const std::shared_ptr<Number>& old, IReader& r, Bitset* dirty) override {
    if (Bitset::NullOrGet(dirty)) old->value = r.ReadInt32();
    return old;
  }
  // One flag, as set by NumberSerializer::Compare. A different count would make the reader
  // misjudge the flag bytes that precede the value.
  int GetDirtyBitsSize(const std::shared_ptr<Number>&) override { return 1; }
};
struct FlagSerializer : IDiffWriteSerializer<std::shared_ptr<Flag>> {
  using IDiffWriteSerializer::Serialize;
  void Serialize(const std::shared_ptr<Flag>& f, IWriter& w) override { w.Write(f->value != 0); }
  // Sets no flag, which goes with the size of 0 in FlagParser: a Flag delta has no flag byte, just
  // the boolean.
  void Compare(const std::shared_ptr<Flag>&, const std::shared_ptr<Flag>&, Bitset&) override {}
  void Serialize(const std::shared_ptr<Flag>& f, const std::shared_ptr<Flag>&, IWriter& w, Bitset*) override {
    w.Write(f->value != 0);
  }
};
struct FlagParser : IDiffReadParser<std::shared_ptr<Flag>> {
  using IDiffReadParser::Parse;
  std::shared_ptr<Flag> Parse(IReader& r) override { return std::make_shared<Flag>(r.ReadBoolean()); }
  std::shared_ptr<Flag> Parse(const std::shared_ptr<Flag>& old, IReader& r, Bitset*) override {
    old->value = r.ReadBoolean() ? 1 : 0;
    return old;
  }
  int GetDirtyBitsSize(const std::shared_ptr<Flag>&) override { return 0; }
};

// The codes here must agree with those in Parser, since the code byte is all that tells a reader
// the type of an entry.
struct Serializer : PooledCollectionSerializer<Item> {
  Serializer() {
    Register<Number>(1, std::make_shared<NumberSerializer>());
    Register<Flag>(2, std::make_shared<FlagSerializer>());
  }
};
struct Parser : PooledCollectionParser<Item> {
  // With no handler, a failing entry ends the parse with an exception; with one, the handler is
  // told and parsing goes on.
  explicit Parser(HandleException handler = nullptr, IObjectPool* pool = nullptr)
      : PooledCollectionParser<Item>(std::move(handler), pool) {
    Register<Number>(1, std::make_shared<NumberParser>());
    Register<Flag>(2, std::make_shared<FlagParser>());
  }
};

template <class F>
Bytes Write(F&& write) {
  auto stream = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(stream);
  write(writer);
  return stream->ToArray();
}
SystemBinaryReader Reader(const Bytes& bytes) {
  return SystemBinaryReader(std::make_shared<MemoryStream>(bytes, false));
}
CollectionPtr Of(std::initializer_list<std::shared_ptr<Item>> items, IObjectPool* pool = nullptr) {
  auto c = std::make_shared<Collection>(pool);
  for (const auto& item : items) c->Add(item);
  return c;
}
// Items as "N5", "F1", "C3" (Number, Flag, other).
std::string Describe(const Collection& c) {
  std::string out;
  for (const auto& item : c.GetEnumerator()) {
    if (!out.empty()) out += ' ';
    // C stands for whatever is neither a Number nor a Flag, which in these tests means a Cell.
    out += dynamic_cast<Number*>(item.get()) ? 'N' : dynamic_cast<Flag*>(item.get()) ? 'F' : 'C';
    out += std::to_string(item->value);
  }
  return out;
}
// Returns the base pointer so that numbers, flags and cells can be mixed in one list.
std::shared_ptr<Item> N(int v) {
  return std::make_shared<Number>(v);
}
std::shared_ptr<Item> F(bool on) {
  return std::make_shared<Flag>(on);
}

// An empty collection, one holding just items without a code, and a null pointer all give the same
// four zero bytes.
TEST(PooledCollectionBinary, NothingWithACodeWritesACountOfZero) {
  Serializer s;
  const CollectionPtr cases[] = {Of({}), Of({Make<Cell>(1), Make<Cell>(2)}), nullptr};
  for (const auto& c : cases) EXPECT_EQ(Write([&](IWriter& w) { s.Serialize(c, w); }), (Bytes{0, 0, 0, 0}));
}

// The wire order is by group, so N5 F1 N6 comes back as N5 N6 F1 and the original interleaving is
// lost.
TEST(PooledCollectionBinary, EntriesGoGroupedByCodeInFirstMetOrder) {
  Serializer s;
  Bytes bytes = Write([&](IWriter& w) { s.Serialize(Of({N(5), F(true), N(6)}), w); });
  // Each length counts the code byte too: 5 is one code byte plus four for the integer, and 2 is
  // one code byte plus the boolean.
  EXPECT_EQ(bytes, (Bytes{3, 0, 0, 0,                 // count
                          5, 0, 0, 0, 1, 5, 0, 0, 0,  // a1
                          5, 0, 0, 0, 1, 6, 0, 0, 0,  // a2
                          2, 0, 0, 0, 2, 1}));        // b1
  Parser p;
  auto reader = Reader(bytes);
  CollectionPtr read = p.Parse(reader);
  EXPECT_EQ(Describe(*read), "N5 N6 F1");
}

// Writes the delta from `oldItems` to `newItems` and applies it to a receiver holding its own
// copy of the old state.
struct DeltaCase {
  std::vector<std::shared_ptr<Item>> oldItems, newItems, receiver;
};
Bytes WriteDelta(const DeltaCase& k) {
  Serializer s;
  auto oldC = std::make_shared<Collection>(), newC = std::make_shared<Collection>();
  for (const auto& i : k.oldItems) oldC->Add(i);
  for (const auto& i : k.newItems) newC->Add(i);
  Bitset dirty;
  // The new state comes first and the old one second; swapped, the frame would describe the way
  // back.
  return Write([&](IWriter& w) { s.Serialize(newC, oldC, w, &dirty); });
}

TEST(PooledCollectionBinary, DeltaUpdatesPairedItemsInPlaceAppendsTheRest) {
  auto a1 = N(5);
  ObjectPool pool;
  CollectionPtr receiver = Of({a1}, &pool);
  Bytes bytes = WriteDelta({{N(5)}, {N(7), N(8)}, {}});
  // x as a delta against a1 (flag byte, value), y in full.
  EXPECT_EQ(bytes, (Bytes{2, 0, 0, 0, 6, 0, 0, 0, 1, 1, 7, 0, 0, 0, 5, 0, 0, 0, 1, 8, 0, 0, 0}));
  Parser p;
  auto reader = Reader(bytes);
  p.Parse(receiver, reader, nullptr);
  EXPECT_EQ(Describe(*receiver), "N7 N8");
  // The same object must still be there, now holding 7 instead of 5.
  EXPECT_EQ(receiver->Infos()[0].Item, a1);
}

TEST(PooledCollectionBinary, DeltaRemovesUnpairedOldItems) {
  ObjectPool pool;
  auto a1 = std::make_shared<Number>(5);
  auto b1 = F(true);
  CollectionPtr receiver = Of({a1, b1, Make<Cell>(3)}, &pool);
  auto removed = std::make_shared<Recorder<Item>>();
  receiver->AddDelegate(removed);
  Parser p;
  // The new state has a single Flag, which pairs with b1. No entry is left for the Number, so the
  // receiver drops a1.
  auto reader = Reader(WriteDelta({{N(5), F(true)}, {F(false)}, {}}));
  p.Parse(receiver, reader, nullptr);
  EXPECT_EQ(Describe(*receiver), "F0 C3");  // the Cell has no code: never touched
  EXPECT_EQ(receiver->Infos()[0].Item, b1);
  // Updating b1 in place raises no event; the recorder sees just the removal of the item with
  // value 5.
  EXPECT_EQ(removed->events, (std::vector<std::string>{"-5"}));
  // The removed Number goes back to the pool exactly once.
  EXPECT_EQ(a1->recycles, 1);

  // With no entries at all, the remaining Flag is unpaired and goes too, while the Cell stays.
  auto empty = Reader(WriteDelta({{N(5), F(true)}, {}, {}}));
  p.Parse(receiver, empty, nullptr);
  EXPECT_EQ(Describe(*receiver), "C3");
}

// Frames by hand: entries the writer never makes.
Bytes Frame(std::vector<Bytes> blobs, int32_t count = -1) {
  Bytes out;
  auto put = [&out](int32_t v) {
    // Lowest byte first, so 5 becomes 5, 0, 0, 0. The unsigned cast makes the shift of a negative
    // number well defined.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  };
  // A negative count, the default, stands for the real number of blobs.
  put(count < 0 ? static_cast<int32_t>(blobs.size()) : count);
  for (const Bytes& b : blobs) {
    put(static_cast<int32_t>(b.size()));
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

// Keeps the error messages and drops the other kinds of log output.
struct LogCapture : Lanternfold::Base::Log::ILogger {
  std::vector<std::string> errors;
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  void LogError(std::string_view m, const Engyn::Object*) override { errors.emplace_back(m); }
  void LogException(const std::exception&, const Engyn::Object*) override {}
};

TEST(PooledCollectionBinary, AFailingEntryCostsOnlyItself) {
  auto log = std::make_shared<LogCapture>();
  Lanternfold::Base::Log::SetLogger(log);
  std::vector<std::string> handled;
  std::vector<bool> innerWasShortRead;
  Parser p([&](const Engyn::Exception& e) {
    handled.emplace_back(e.what());
    try {
      // Throwing the inner exception again is how its type is found out: a short read must arrive
      // as EndOfStreamError.
      std::rethrow_exception(e.InnerException());
    } catch (const Engyn::EndOfStreamError&) {
      innerWasShortRead.push_back(true);
    } catch (...) {
      innerWasShortRead.push_back(false);
    }
  });
  // A long entry, one whose body is cut short (the scratch still holds the longer one's
  // bytes), one with a code nobody parses, and a good one.
  Bytes bytes = Frame({{1, 5, 0, 0, 0}, {1, 6, 0}, {9, 1, 2, 3}, {2, 1}});
  auto reader = Reader(bytes);
  auto c = std::make_shared<Collection>();
  p.Parse(reader, *c);
  Lanternfold::Base::Log::SetLogger(nullptr);
  EXPECT_EQ(Describe(*c), "N5 F1");
  // The unknown code 9 is skipped without reaching the handler, so there is one report for two
  // entries that gave no item.
  EXPECT_EQ(handled, (std::vector<std::string>{"Failed parsing the element with code: 1"}));
  EXPECT_EQ(innerWasShortRead, (std::vector<bool>{true}));
  ASSERT_EQ(log->errors.size(), 1u);
  EXPECT_EQ(log->errors[0].rfind("Failed parsing the element with code: 1 due to exception: ", 0), 0u);

  // The same bytes without a handler: the wrapped exception now leaves Parse, with the short read
  // as its inner exception.
  Parser strict;
  auto again = Reader(bytes);
  auto d = std::make_shared<Collection>();
  Lanternfold::Base::Log::SetLogger(log);
  try {
    strict.Parse(again, *d);
    ADD_FAILURE() << "no failure";
  } catch (const Engyn::Exception& e) {
    EXPECT_STREQ(e.what(), "Failed parsing the element with code: 1");
    EXPECT_TRUE(e.InnerException());
  }
  Lanternfold::Base::Log::SetLogger(nullptr);
  // Items added before the failure are not rolled back.
  EXPECT_EQ(Describe(*d), "N5");  // the rest was not read
}

TEST(PooledCollectionBinary, FailedDeltasStayPairedAndBadFramesLeaveBeforeRemoving) {
  int failures = 0;
  Parser p([&](const Engyn::Exception&) { ++failures; });
  Lanternfold::Base::Log::SetLogger(std::make_shared<LogCapture>());
  auto a = N(5);
  CollectionPtr receiver = Of({a, N(6)});
  // The first entry's delta is cut short; the second old item stays unpaired.
  auto reader = Reader(Frame({{1, 1, 7}}));
  p.Parse(receiver, reader, nullptr);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Describe(*receiver), "N5");  // kept though its delta failed

  // A negative length fails outside the guard, before anything is removed.
  receiver = Of({N(5), N(6)});
  // A count of 1 followed by a length of -1.
  Bytes negative{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  auto bad = Reader(negative);
  EXPECT_THROW(p.Parse(receiver, bad, nullptr), Engyn::OverflowError);
  EXPECT_EQ(Describe(*receiver), "N5 N6");
  // So does a missing code byte.
  auto noCode = Reader(Frame({{}}));
  EXPECT_THROW(p.Parse(receiver, noCode, nullptr), Engyn::EndOfStreamError);
  // The two thrown errors did not go through the handler, so the count is still the 1 from the
  // first parse.
  EXPECT_EQ(failures, 1);
  Lanternfold::Base::Log::SetLogger(nullptr);
}

// The parsed 5 is a different object from the held one but equal to it, so the collection ends
// with two items, not three.
TEST(PooledCollectionBinary, ParsingAnItemEqualToOneHeldLeavesOneCopy) {
  Parser p;
  auto c = Of({N(5)});
  auto reader = Reader(Frame({{1, 5, 0, 0, 0}, {1, 6, 0, 0, 0}}));
  p.Parse(reader, *c);
  EXPECT_EQ(Describe(*c), "N5 N6");
}

// The source numbers 7 and 8 go into the two held Numbers and the false Flag into f. The 9 finds
// no Number left, so a clone is added at the end, after the Cell.
TEST(PooledCollectionBinary, SyncCopiesIntoTheFirstTakerClonesTheRestAndRemovesTheUnpaired) {
  Parser p;
  auto n1 = N(1), f = F(true);
  CollectionPtr dst = Of({n1, N(2), f, Make<Cell>(9)});
  CollectionPtr src = Of({N(7), F(false), N(8), N(9)});
  auto rec = std::make_shared<Recorder<Item>>();
  dst->AddDelegate(rec);
  p.Sync(dst, src);
  EXPECT_EQ(Describe(*dst), "N7 N8 F0 C9 N9");
  EXPECT_EQ(dst->Infos()[0].Item, n1);
  EXPECT_EQ(dst->Infos()[2].Item, f);
  // Values copied into existing items raise no event, so the only record is the added 9.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"+9"}));
}

TEST(PooledCollectionBinary, FindSerializableListsTheItemsThatHaveACode) {
  Serializer s;
  Parser p;
  auto c = Of({N(1), Make<Cell>(2), F(true), N(3)});
  // The lookup is passed in as a function, so the helper depends on neither the parser nor the
  // serializer class.
  PooledCollectionSerializationExtension::FindCode find = [&p](const Engyn::TypeInfo& t, uint8_t& code) {
    return p.FindCode(t, code);
  };
  std::vector<uint8_t> codes;
  for (const auto& info : PooledCollectionSerializationExtension::FindSerializable(*c, find))
    codes.push_back(info.Code);
  EXPECT_EQ(codes, (std::vector<uint8_t>{1, 2, 1}));
  // Starts with three entries on purpose: if the call appended instead of replacing, the size
  // would be 6.
  std::vector<PooledCollectionSerializationInfo<Item>> list(3);
  PooledCollectionSerializationExtension::FindSerializable(*c, find, list);
  ASSERT_EQ(list.size(), 3u);
  // This form is expected to have the Flag at index 2, whereas the returned list above follows the
  // collection and has it at index 1.
  EXPECT_EQ(list[2].Code, 2);
  EXPECT_EQ(*list[2].Type, Engyn::TypeOf<Flag>());
}

}  // namespace
