#include <gtest/gtest.h>

#include <vector>

#include "framework/cryptography/UnmanagedMarshaledObject.hpp"
#include "framework/cryptography/XorCryptographer.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Lanternfold::Cryptography::XorCryptographer;
using Bytes = std::vector<uint8_t>;

TEST(XorCryptographer, KeyRepeatsAndRestartsEveryCall) {
  XorCryptographer xor12(Bytes{0x01, 0x02});
  Bytes data = {0x00, 0x00, 0x00};
  xor12.Encrypt(data);
  EXPECT_EQ(data, (Bytes{0x01, 0x02, 0x01}));
  Bytes one = {0x00};
  xor12.Encrypt(one);
  EXPECT_EQ(one, Bytes{0x01});

  const Bytes plain = {'s', 'h', 'a', '2', '5', '6', '/', '/', 0xFF};
  XorCryptographer byText("k\xC3\xA9y");  // é is outside ASCII
  EXPECT_EQ(byText.Keys(), (Bytes{'k', 0x3F, 'y'}));
  for (auto apply : {&XorCryptographer::Decrypt, &XorCryptographer::Encrypt}) {
    Bytes data2 = plain;
    byText.Encrypt(data2);
    EXPECT_NE(data2, plain);
    (byText.*apply)(data2);
    EXPECT_EQ(data2, plain);
  }
}

TEST(XorCryptographer, KeyComesFromSettingsAndMustNotBeEmpty) {
  EXPECT_EQ(XorCryptographer().Keys(), XorCryptographer(XorCryptographer::SettingsData{}).Keys());
  EXPECT_EQ(XorCryptographer().Keys().size(), 8u);
  XorCryptographer::SettingsData custom;
  custom.Key = "abc";
  EXPECT_EQ(XorCryptographer(custom).Keys(), (Bytes{'a', 'b', 'c'}));

  XorCryptographer empty(Bytes{});
  Bytes nothing;
  EXPECT_NO_THROW(empty.Encrypt(nothing));
  Bytes some = {1, 2};
  EXPECT_THROW(empty.Encrypt(some), Engyn::ArgumentError);
  EXPECT_EQ(some, (Bytes{1, 2}));
}

struct Plain {
  int32_t id;
  double weight;
};

TEST(UnmanagedMarshaledObject, HoldsACopyUntilDisposed) {
  Lanternfold::Base::UnmanagedMarshaledObject<Plain> holder(Plain{7, 2.5});
  void* address = holder;
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(static_cast<Plain*>(address)->id, 7);
  EXPECT_EQ(static_cast<Plain*>(address)->weight, 2.5);
  holder.Dispose();
  EXPECT_EQ(static_cast<void*>(holder), nullptr);
  holder.Dispose();
  EXPECT_EQ(holder.Get(), nullptr);
}

}  // namespace
