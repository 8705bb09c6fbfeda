/*
 * Checks that values written through an AttrWriter become typed elements of an AttrList and that
 * an AttrReader over the same list gives them back in order. The list is the only link between the
 * two sides, so the tests look at its element count and kinds as well as at the values read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/io/AttrReader.hpp"
#include "framework/io/AttrWriter.hpp"
#include "framework/io/IReaderExtensions.hpp"
#include "framework/io/IWriterExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::IO;
using namespace Lanternfold::Attributes;

TEST(AttrWriter, EachValueIsOneElementOfItsKind) {
  auto list = MakeAttr<AttrList>();
  AttrWriter writer(list);
  writer.Write(true);
  writer.Write(int32_t{7});
  writer.Write("x");
  writer.Write(int64_t{1} << 40);
  // The largest uint64_t is stored as LONG like the signed values, and the read below must still
  // give it back unchanged.
  writer.Write(std::numeric_limits<uint64_t>::max());
  // 4294967295 does not fit an int32_t, so the value widens to LONG and is read back below with
  // ReadInt64.
  writer.Write(std::numeric_limits<uint32_t>::max());
  writer.Write(uint8_t{200});
  // The character is held as the number of its UTF-16 code unit, which is why ReadUInt16 gives
  // 0x20AC.
  writer.Write(u'\u20AC');
  writer.Write(1.5f);
  writer.Write(2.25);
  // An assertion that stops the test, because the loop below indexes the ten kinds by the list's
  // count.
  ASSERT_EQ(list->Count(), 10);
  const AttrValueType kinds[] = {AttrValueType::BOOL,  AttrValueType::INT,  AttrValueType::STRING,
                                 AttrValueType::LONG,  AttrValueType::LONG, AttrValueType::LONG,
                                 AttrValueType::INT,   AttrValueType::INT,  AttrValueType::FLOAT,
                                 AttrValueType::DOUBLE};
  for (int32_t i = 0; i < list->Count(); ++i) EXPECT_EQ(list->GetValue(i)->AttrValueType(), kinds[i]) << i;

  AttrReader reader(list);
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_EQ(reader.ReadInt32(), 7);
  EXPECT_EQ(reader.ReadString(), "x");
  EXPECT_EQ(reader.ReadInt64(), int64_t{1} << 40);
  EXPECT_EQ(reader.ReadUInt64(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(reader.ReadInt64(), int64_t{std::numeric_limits<uint32_t>::max()});
  EXPECT_EQ(reader.ReadByte(), 200);
  EXPECT_EQ(reader.ReadUInt16(), 0x20AC);
  EXPECT_EQ(reader.ReadSingle(), 1.5f);
  EXPECT_EQ(reader.ReadDouble(), 2.25);
  EXPECT_TRUE(reader.Finished());
  // Reading past the last element throws instead of giving a default value.
  EXPECT_THROW(reader.ReadInt32(), Engyn::OutOfRangeError);
}

TEST(AttrWriter, CountedCollectionsAndByteRunsRoundTrip) {
  auto list = MakeAttr<AttrList>();
  AttrWriter writer(list);
  IWriterExtensions::WriteStringList(writer, std::vector<std::string>{"a", "b"});
  IWriterExtensions::WriteByteArray(writer, std::vector<uint8_t>{1, 255});
  writer.WriteShortFloat(2.5f);
  EXPECT_EQ(list->Count(), 3 + 3 + 1);  // count, items; count, bytes; encoded short
  AttrReader reader(list);
  EXPECT_EQ(IReaderExtensions::ReadStringList(reader), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(IReaderExtensions::ReadByteArray(reader), (std::vector<uint8_t>{1, 255}));
  // 2.5 is a multiple of 1/64, so the short encoding returns it exactly.
  EXPECT_EQ(reader.ReadShortFloat(), 2.5f);
  EXPECT_TRUE(reader.Finished());

  // A count larger than the list fails when the elements run out.
  auto corrupt = MakeAttr<AttrList>();
  // The count promises 2^30 strings and one follows.
  corrupt->AddValue(int32_t{1} << 30);
  corrupt->AddValue("only one");
  AttrReader bad(corrupt);
  EXPECT_THROW(IReaderExtensions::ReadStringList(bad), Engyn::OutOfRangeError);
}

}  // namespace
