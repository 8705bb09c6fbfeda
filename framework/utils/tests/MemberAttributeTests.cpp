/*
 * Runs MemberAttributeConfiguration over small described classes and checks how observers rewrite
 * the values of members annotated with Scale. Sheet and Canvas attach the annotations in
 * DescribeMembers, ScaleInts multiplies an int by the annotation's factor, and KeepShapes returns
 * its shape as it came. ScaleInts and its clones write to one shared Journal, which is how a test
 * can count observers that the configuration creates and holds itself. The expected numbers depend
 * on which annotation instance sits on which member, so change the two together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/BaseMemberAttributeObserver.hpp"
#include "framework/utils/MemberAttributeConfiguration.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Members.hpp"

namespace {

using Lanternfold::Utils::BaseMemberAttributeObserver;
using Lanternfold::Utils::IMemberAttributeObserver;
using Lanternfold::Utils::MemberAttributeConfiguration;

struct Scale : Engyn::Object {
  explicit Scale(int f) : factor(f) {}
  int factor;
};
// A derived annotation kind: observers of Scale must accept it as well.
struct StrongScale : Scale {
  using Scale::Scale;
};
struct Unrelated : Engyn::Object {};

struct Shape {
  virtual ~Shape() = default;
};
struct Square : Shape {};

// Counts what happens to it and to its clones.
struct Journal {
  int clones = 0;
  int disposed = 0;
  // Holds the address of the observer each clone was made from, which shows that clones come from
  // the prototype and not from earlier clones.
  std::vector<const void*> cloneOf;
};

class ScaleInts : public BaseMemberAttributeObserver<int, Scale> {
 public:
  explicit ScaleInts(std::shared_ptr<Journal> j) : _journal(std::move(j)) {}
  std::shared_ptr<IMemberAttributeObserver<Scale>> Clone() const override {
    ++_journal->clones;
    _journal->cloneOf.push_back(this);
    // The clone gets the same journal, otherwise its disposal would not be counted.
    return std::make_shared<ScaleInts>(_journal);
  }
  void Dispose() override { ++_journal->disposed; }

 protected:
  int ApplyType(int v, const Scale& a) override { return v * a.factor; }

 private:
  std::shared_ptr<Journal> _journal;
};

class KeepShapes : public BaseMemberAttributeObserver<std::shared_ptr<Shape>, Scale> {
 public:
  std::shared_ptr<IMemberAttributeObserver<Scale>> Clone() const override {
    return std::make_shared<KeepShapes>();
  }

 protected:
  std::shared_ptr<Shape> ApplyType(std::shared_ptr<Shape> v, const Scale&) override { return v; }
};

// One instance sits on _inherited, _a, _b and _shape. Clones are cached by annotation instance, so
// a separate Scale(2) for each member would raise the clone count.
const auto kTwice = std::make_shared<Scale>(2);
const auto kThrice = std::make_shared<StrongScale>(3);

class Base : public Engyn::Object {
 public:
  static void DescribeMembers(Engyn::MemberDescriptor<Base>& d) {
    d.Field("_inherited", &Base::_inherited, Engyn::Access::NonPublic, {kTwice});
  }
  int _inherited = 5;
};

class Sheet : public Base {
 public:
  static void DescribeMembers(Engyn::MemberDescriptor<Sheet>& d) {
    d.Base<Base>();
    d.Field("_a", &Sheet::_a, Engyn::Access::NonPublic, {kTwice});
    // Unrelated stands between the two Scale kinds to show that it is passed over: 10 * 2 * 3 =
    // 60.
    d.Field("_b", &Sheet::_b, Engyn::Access::Public, {kTwice, std::make_shared<Unrelated>(), kThrice});
    d.Field("_plain", &Sheet::_plain);
    // The property has no field entry of its own, so _height changes through SetHeight: 100 * 3 =
    // 300.
    d.Property("Height", &Sheet::Height, &Sheet::SetHeight, Engyn::Access::Public, {kThrice});
  }
  int Height() const { return _height; }
  void SetHeight(int h) { _height = h; }
  int _a = 1, _b = 10, _plain = 4, _height = 100;
};

class Canvas : public Engyn::Object {
 public:
  static void DescribeMembers(Engyn::MemberDescriptor<Canvas>& d) {
    d.Field("_shape", &Canvas::_shape, Engyn::Access::NonPublic, {kTwice});
  }
  std::shared_ptr<Shape> _shape;
};

TEST(MemberAttributeConfiguration, AppliesEachAnnotationOnOwnPropertiesThenFields) {
  auto journal = std::make_shared<Journal>();
  auto prototype = std::make_shared<ScaleInts>(journal);
  MemberAttributeConfiguration<Scale> config;
  config.AddObserver(prototype);
  Engyn::MembersOf<Sheet>();
  Sheet s;
  config.Apply(&s);
  EXPECT_EQ(s._height, 300);
  EXPECT_EQ(s._a, 2);
  EXPECT_EQ(s._b, 60) << "both Scale annotations, the derived kind too";
  EXPECT_EQ(s._plain, 4);
  EXPECT_EQ(s._inherited, 5) << "inherited members are not walked";
  // Same instance: one clone shared by _a and _b; the other instance: a second clone.
  EXPECT_EQ(journal->clones, 2);
  EXPECT_EQ(journal->cloneOf, (std::vector<const void*>{prototype.get(), prototype.get()}));
  // The second run scales the values again, but only the clone count matters here: both annotation
  // instances already have an observer.
  config.Apply(&s);
  EXPECT_EQ(journal->clones, 2) << "cached by annotation instance";
  // A null target must come back without an exception, which would end the test.
  config.Apply(nullptr);

  config.Dispose();
  EXPECT_EQ(journal->disposed, 3) << "the prototype and the two cached observers";
  EXPECT_TRUE(config.Prototypes()->empty());
}

TEST(MemberAttributeConfiguration, PrototypeListIsKeptAsGivenWithoutDuplicates) {
  auto list = std::make_shared<MemberAttributeConfiguration<Scale>::ObserverList>();
  MemberAttributeConfiguration<Scale> config(list);
  auto observer = std::make_shared<ScaleInts>(std::make_shared<Journal>());
  config.AddObserver(observer);
  config.AddObserver(observer);
  // Compares pointers: the configuration must work on the caller's list, not on a copy.
  EXPECT_EQ(config.Prototypes(), list);
  EXPECT_EQ(list->size(), 1u);
  try {
    config.AddObserver(nullptr);
    ADD_FAILURE();
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "observer");
  }
}

TEST(MemberAttributeConfiguration, UnsupportedTypesFailWithTheFullTypeName) {
  MemberAttributeConfiguration<Scale> config;
  config.AddObserver(std::make_shared<KeepShapes>());
  Engyn::MembersOf<Canvas>();
  Canvas c;
  c._shape = std::make_shared<Square>();
  // The member is declared as a shared_ptr<Shape>: supported exactly.
  EXPECT_NO_THROW(config.Apply(&c));
  try {
    // Square derives from Shape, yet the lookup goes by the exact declared type. A
    // shared_ptr<Square> therefore finds no observer, although the same object passed as a
    // shared_ptr<Shape> member just above.
    config.Apply(std::any(std::make_shared<Square>()), Engyn::TypeOf<std::shared_ptr<Square>>(), kThrice);
    ADD_FAILURE();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_EQ(std::string(e.what()), "Could not find any way to manage object of type '" +
                                         Engyn::TypeOf<std::shared_ptr<Square>>().FullName() + "'.");
  }
  KeepShapes direct;
  EXPECT_FALSE(direct.Supports({}, Engyn::TypeOf<std::shared_ptr<Square>>(), *kTwice));
  try {
    // The value is an empty std::any, so the expected message has to come from the check of the
    // type argument.
    direct.Apply({}, Engyn::TypeOf<int>(), *kTwice);
    ADD_FAILURE();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Argument needs to be of type " + Engyn::TypeOf<std::shared_ptr<Shape>>().FullName());
  }
  // The texts expected above are built with FullName() itself, so this makes sure that the name
  // really mentions the type.
  EXPECT_NE(Engyn::TypeOf<std::shared_ptr<Shape>>().FullName().find("Shape"), std::string::npos);
}

}  // namespace
