#include "core/key_letters.h"

#include <gtest/gtest.h>

#include <string>

namespace quarrion {
namespace {

TEST(KeyLetters, EveryLetterIsWrittenBackAsItself) {
  for (char letter : std::string(".UDLRudlrF")) {
    KeyFlags keys;
    ASSERT_TRUE(KeyFlagsOf(letter, keys));
    EXPECT_EQ(KeyLetterOf(keys), letter);
  }
  KeyFlags keys;
  EXPECT_FALSE(KeyFlagsOf('x', keys));
}

// Keys held together are written as the direction the player takes: right, left, down, up.
TEST(KeyLetters, SeveralDirectionsAreWrittenAsTheOneThePlayerFollows) {
  KeyFlags keys;
  keys.keyUp = keys.keyLeft = 1;
  EXPECT_EQ(KeyLetterOf(keys), 'L');
  keys.keyRight = keys.keyFire = 1;
  EXPECT_EQ(KeyLetterOf(keys), 'r');
  keys = KeyFlags{};
  keys.keyUp = keys.keyDown = 1;
  EXPECT_EQ(KeyLetterOf(keys), 'D');
}

}  // namespace
}  // namespace quarrion
