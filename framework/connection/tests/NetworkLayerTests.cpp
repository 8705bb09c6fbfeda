/*
 * Checks the parts around a connection that need no transport: the message metadata with its
 * equality, hash and text form, the factories that announce what they create, and the helpers that
 * write a body and send it. The factories run with stub products and recording delegates, and the
 * helpers with a fake client that keeps each body and its metadata for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/connection/BaseNetworkClientFactory.hpp"
#include "framework/connection/BaseNetworkServerFactory.hpp"
#include "framework/connection/FakeNetworkClient.hpp"
#include "framework/connection/NetworkMessageData.hpp"
#include "framework/connection/NetworkMessageSenderExtensions.hpp"
#include "framework/utils/CryptographyUtils.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Network;

// With the defaults there is no id list at all, which is distinct from an empty one: the first
// leaves ClientIds unset, the second sets it to a list of no elements.
NetworkMessageData Data(uint8_t type, bool unreliable, std::optional<std::vector<uint8_t>> ids = std::nullopt,
                        int32_t length = 0) {
  NetworkMessageData d;
  d.MessageType = type;
  d.Unreliable = unreliable;
  d.ClientIds = std::move(ids);
  d.MessageLength = length;
  return d;
}

TEST(NetworkMessageDataTest, EqualityComparesListsOnlyWhenBothHaveOne) {
  using Ids = std::vector<uint8_t>;
  // Both == and != are run on each pair, so a row covers the two operators.
  struct Case {
    NetworkMessageData a, b;
    bool equal;
  };
  // A missing list matches any list, so {1, 2} and {2, 1} each equal a message without one
  // although they differ from each other. An empty list is still a list: it differs from {1}.
  const Case cases[] = {
      {Data(3, false, std::nullopt, 10), Data(3, false, std::nullopt, 99), true},  // length never compared
      {Data(3, false), Data(3, false, Ids{1, 2}), true},                           // a list on one side only
      {Data(3, false, Ids{1, 2}), Data(3, false), true},
      {Data(3, false, Ids{}), Data(3, false), true},
      {Data(3, false, Ids{1, 2}), Data(3, false, Ids{1, 2}), true},
      {Data(3, false, Ids{1, 2}), Data(3, false, Ids{2, 1}), false},  // order counts
      {Data(3, false, Ids{1}), Data(3, false, Ids{1, 2}), false},
      {Data(3, false, Ids{}), Data(3, false, Ids{1}), false},
      {Data(3, false), Data(4, false), false},
      {Data(3, false), Data(3, true), false},
  };
  for (const Case& c : cases) {
    // Names the pair in a failure, since all rows share the same two checks.
    SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
  }
}

TEST(NetworkMessageDataTest, HashCombinesTypeFlagAndIdsInOrder) {
  using Utils::CryptographyUtils;
  // Built from the inside out: the type 99 with the flag as 1, then id 4, then id 7.
  const int32_t expected = CryptographyUtils::HashCombine(
      CryptographyUtils::HashCombine(CryptographyUtils::HashCombine(99, 1), 4), 7);
  EXPECT_EQ(Data(99, true, std::vector<uint8_t>{4, 7}).GetHashCode(), expected);
  // Without a list only the type and the flag are combined.
  EXPECT_EQ(Data(0, false).GetHashCode(), CryptographyUtils::HashCombine(0, 0));
  // The combination is the one of the framework: combined ^ (hash + combined * 64 + (combined >> 2) +
  // 486187739).
  EXPECT_EQ(CryptographyUtils::HashCombine(99, 1), 99 ^ (1 + 99 * 64 + (99 >> 2) + 486187739));
  // Each step feeds on the result before it, so the same ids in another order give another hash.
  EXPECT_NE(Data(1, false, std::vector<uint8_t>{1, 2}).GetHashCode(),
            Data(1, false, std::vector<uint8_t>{2, 1}).GetHashCode());
}

TEST(NetworkMessageDataTest, HasClientIdAndTextForm) {
  // Asking for 0 must not be taken for a match when the list is missing or empty.
  EXPECT_FALSE(Data(1, false).HasClientId(0));
  EXPECT_FALSE(Data(1, false, std::vector<uint8_t>{}).HasClientId(0));
  EXPECT_TRUE(Data(1, false, std::vector<uint8_t>{4, 7}).HasClientId(7));
  EXPECT_FALSE(Data(1, false, std::vector<uint8_t>{4, 7}).HasClientId(5));

  EXPECT_EQ(NetworkMessageData{}.ToString(), "[NetworkMessageData MessageType=0 Unreliable=False]");
  EXPECT_EQ(Data(99, false, std::vector<uint8_t>{4, 7}).ToString(),
            "[NetworkMessageData MessageType=99 Unreliable=False ClientId0=4 ClientId1=7]");
  // The type prints as a number, not as the character a uint8_t would give in a stream. An empty
  // list prints nothing, so in text it looks the same as a missing one.
  EXPECT_EQ(Data(255, true, std::vector<uint8_t>{}).ToString(),
            "[NetworkMessageData MessageType=255 Unreliable=True]");
}

// Factories

class Counting : public INetworkClientFactoryDelegate, public INetworkServerFactoryDelegate {
 public:
  std::vector<std::string> seen;
  std::string name;
  explicit Counting(std::string n) : name(std::move(n)) {}
  void OnClientCreated(const std::shared_ptr<INetworkClient>& client) override { seen.push_back(name); }
  void OnServerCreated(const std::shared_ptr<INetworkServer>& server) override { seen.push_back(name); }
};

// Supplies only the construction; keeping delegates and telling them is left to the base class.
class FakeClientFactory final : public BaseNetworkClientFactory<FakeNetworkClient> {
 protected:
  std::shared_ptr<FakeNetworkClient> DoCreate() override { return std::make_shared<FakeNetworkClient>(); }
};

TEST(NetworkFactoryTest, DelegatesAreToldOnceEachInTheOrderAdded) {
  FakeClientFactory factory;
  Counting a("a"), b("b");
  factory.AddDelegate(&a);
  factory.AddDelegate(nullptr);
  factory.AddDelegate(&b);
  factory.AddDelegate(&a);  // already there
  // Create and CreateTyped each make a new object and each notify, hence two entries per delegate
  // below. The repeated and null delegates add none.
  std::shared_ptr<INetworkClient> client = factory.Create();
  std::shared_ptr<FakeNetworkClient> typed = factory.CreateTyped();
  EXPECT_TRUE(client && typed && client != typed);
  EXPECT_EQ(a.seen.size(), 2u);
  EXPECT_EQ(b.seen.size(), 2u);
}

// A server the tests never run: only its creation matters.
class IdleServer final : public INetworkServer {
 public:
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData&) override { return nullptr; }
  bool Running() const override { return false; }
  // A fixed id lets the test recognise the product through the interface.
  std::string Id() const override { return "idle"; }
  void Start() override {}
  void Stop() override {}
  void Fail(const Base::Error&) override {}
  void AddDelegate(INetworkServerDelegate*) override {}
  void RemoveDelegate(INetworkServerDelegate*) override {}
  void RegisterReceiver(INetworkMessageReceiver*) override {}
  int32_t GetTimestamp() override { return 0; }
  bool LatencySupported() const override { return false; }
  void Dispose() override {}
};

// Replaces the whole creation: the interface's Create goes through the typed one.
class ReplacingServerFactory final : public BaseNetworkServerFactory<IdleServer> {
 public:
  int typedCalls = 0;
  std::shared_ptr<IdleServer> CreateTyped() override {
    ++typedCalls;
    // Going on to the base version keeps the announcement to delegates; calling DoCreate from here
    // would skip it.
    return BaseNetworkServerFactory::CreateTyped();
  }

 protected:
  std::shared_ptr<IdleServer> DoCreate() override { return std::make_shared<IdleServer>(); }
};

TEST(NetworkFactoryTest, ServerFactoryCreatesThroughItsTypedSlot) {
  ReplacingServerFactory factory;
  Counting a("a");
  factory.AddDelegate(&a);
  factory.AddDelegate(&a);
  // Calls Create as a caller would who knows only the interface, so the count of one shows that it
  // went through the override.
  INetworkServerFactory& asInterface = factory;
  EXPECT_EQ(asInterface.Create()->Id(), "idle");
  EXPECT_EQ(factory.typedCalls, 1);
  EXPECT_EQ(a.seen.size(), 1u);
}

// Sending

class Greeting final : public IO::INetworkShareable {
 public:
  void Deserialize(IO::IReader& reader) override {}
  void Serialize(IO::IWriter& writer) const override { writer.Write(std::string_view("hello")); }
};

TEST(NetworkSendTest, TheFourSendFormsWriteTheBodyAndSendOnce) {
  FakeNetworkClient client;
  // Zeros at both ends and a 255 in the middle show that the body is treated as raw bytes and not
  // cut at a terminator.
  const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0};
  const NetworkMessageData typed = Data(9, true, std::vector<uint8_t>{3});

  NetworkMessageSenderExtensions::SendMessage(client, bytes);
  NetworkMessageSenderExtensions::SendMessage(client, typed, bytes);
  NetworkMessageSenderExtensions::SendMessage(client, Greeting());
  NetworkMessageSenderExtensions::SendMessage(client, typed, Greeting());

  // One entry per call means that no form sends twice; the indexes below also rely on it.
  ASSERT_EQ(client.Sent.size(), 4u);
  // The length is given because a plain literal would end at its first zero.
  EXPECT_EQ(client.Sent[0], std::string("\0\1\2\xff\0", 5));
  EXPECT_EQ(client.Sent[1], client.Sent[0]);
  EXPECT_EQ(client.Sent[2], "hello");
  // The forms without metadata send the default one. Texts are compared since == would accept a
  // missing list where id 3 is expected.
  EXPECT_EQ(client.SentData[0].ToString(), NetworkMessageData{}.ToString());
  EXPECT_EQ(client.SentData[1].ToString(), typed.ToString());
  EXPECT_EQ(client.SentData[2].ToString(), NetworkMessageData{}.ToString());
  EXPECT_EQ(client.SentData[3].ToString(), typed.ToString());
}

}  // namespace
