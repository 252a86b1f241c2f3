/*
 * Checks at compile time which Handle conversions exist, and at run time that HandleCast goes by
 * the target's actual type. A failed cast gives an empty handle, and handles turn empty when their
 * target is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {
namespace {

class Base : public Object {};
class Derived : public Base {};
class Other : public Base {};

// A handle widens to its base on its own; narrowing is never implicit.
static_assert(std::is_convertible_v<Handle<Derived>, Handle<Base>>);
static_assert(!std::is_convertible_v<Handle<Base>, Handle<Derived>>);
// Constructibility is checked as well, because is_convertible alone would still allow an explicit
// narrowing constructor.
static_assert(!std::is_constructible_v<Handle<Derived>, Handle<Base>>);
static_assert(!std::is_convertible_v<Handle<Other>, Handle<Derived>>);

TEST(HandleTest, UpwardsImplicitlyDownwardsCheckedByType) {
  auto derived = std::make_unique<Derived>();
  auto other = std::make_unique<Other>();
  const Handle<Base> toDerived = Handle<Derived>(derived.get());
  const Handle<Base> toOther = Handle<Other>(other.get());
  EXPECT_EQ(toDerived, derived.get());

  EXPECT_EQ(HandleCast<Derived>(toDerived), derived.get());
  EXPECT_FALSE(HandleCast<Derived>(toOther)) << "an Other is not a Derived";
  EXPECT_EQ(HandleCast<Other>(toOther), other.get());
  EXPECT_FALSE(HandleCast<Derived>(Handle<Base>()));

  const Handle<Derived> cast = HandleCast<Derived>(toDerived);
  // Both handles must notice this: the one made by the cast, and the wider one that is cast again
  // afterwards.
  derived.reset();
  EXPECT_FALSE(cast) << "a cast handle still follows its target's life";
  EXPECT_FALSE(HandleCast<Derived>(toDerived));
}

}  // namespace
}  // namespace engine
