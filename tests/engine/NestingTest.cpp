// Nesting as deep as the parser takes it, on the small stacks that hosts give their worker threads: the
// deepest text it accepts is read and released without exhausting the stack, one level more is refused
// with the engine's own error, and how deep that is follows the stack the thread really has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallStack.h"
#include "engine/ExpEval.h"
#include "engine/Platform.h"

namespace {

// A text nested depth times: Open depth times, the middle, Close depth times; it reads as Value at any depth.
struct TNesting {
  std::string Open;
  std::string Middle;
  std::string Close;
  std::string Value;

  std::string Text(std::size_t depth) const {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += Open;
    text += Middle;
    for (std::size_t i = 0; i < depth; ++i) text += Close;
    return text;
  }
};

const TNesting Nestings[] = {
    {"(", "1", ")", "1"},          {"--", "1", "", "1"},        {"NOT NOT ", "TRUE", "", "TRUE"},
    {"ABS(", "1", ")", "1"},       {"UPPER(", "'a'", ")", "A"}, {"STRING(", "1", ")", "1"},
    {"IF(TRUE,", "1", ",2)", "1"}, {"POWER(", "1", ",1)", "1"}, {"(0+", "1", ")", "1"},
};

// What became of the deepest text accepted and of the one a level deeper.
struct TLimit {
  std::size_t Depth = 0;
  std::string Deepest;
  std::string Deeper;
};

std::string Outcome(const std::string& text) {
  try {
    IValueRef root = CreateExpression(text);
    std::string value = root->AsString();
    root.reset();
    return value;
  } catch (const std::exception& error) {
    return error.what();
  }
}

bool Accepted(const std::string& text) {
  try {
    CreateExpression(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The deepest nesting accepted, by doubling and then halving the step.
TLimit FindLimit(const TNesting& nesting) {
  std::size_t accepted = 0;
  std::size_t refused = 1;
  while (Accepted(nesting.Text(refused))) accepted = std::exchange(refused, refused * 2);
  while (refused - accepted > 1) {
    const std::size_t middle = accepted + (refused - accepted) / 2;
    (Accepted(nesting.Text(middle)) ? accepted : refused) = middle;
  }
  return {accepted, Outcome(nesting.Text(accepted)), Outcome(nesting.Text(accepted + 1))};
}

std::vector<TLimit> LimitsOnStack(std::size_t stackBytes) {
  std::vector<TLimit> limits;
  EXPECT_TRUE(RunOnStack(stackBytes, [&] {
    for (const TNesting& nesting : Nestings) limits.push_back(FindLimit(nesting));
  }));
  return limits;
}

void ExpectReadAtTheLimit(const std::vector<TLimit>& limits, std::size_t least) {
  ASSERT_EQ(limits.size(), std::size(Nestings));
  for (std::size_t i = 0; i < limits.size(); ++i) {
    SCOPED_TRACE(Nestings[i].Open + " x " + std::to_string(limits[i].Depth));
    EXPECT_GE(limits[i].Depth, least);
    EXPECT_EQ(limits[i].Deepest, Nestings[i].Value);
    EXPECT_EQ(limits[i].Deeper, "Expression too deeply nested");
  }
}

TEST(Nesting, ToTheLimitOnA1MiBStack) {
  // Frames of unoptimised and sanitizer builds are several times those of an optimised one, and on
  // Windows every call reserves 32 bytes more for its callee.
#if !defined(NDEBUG)
  constexpr std::size_t least = 200;
#elif defined(_WIN32)
  constexpr std::size_t least = 1500;
#else
  constexpr std::size_t least = 2000;
#endif
  ExpectReadAtTheLimit(LimitsOnStack(1 << 20), least);
}

TEST(Nesting, ToTheLimitOnA128KiBStack) {
  ExpectReadAtTheLimit(LimitsOnStack(128 << 10), 20);
}

TEST(Nesting, LimitGrowsWithTheStack) {
  std::size_t room = 0;
  ASSERT_TRUE(RunOnStack(256 << 10, [&] {
    const char here = 0;
    room = StackRoom(&here);
  }));
  // Wine, for one, gives every thread at least 1 MiB.
  if (room > (256 << 10))
    GTEST_SKIP() << "threads get " << room / 1024 << " KiB of stack where 256 were asked";
  const std::vector<TLimit> small = LimitsOnStack(256 << 10);
  const std::vector<TLimit> large = LimitsOnStack(1 << 20);
  ASSERT_EQ(small.size(), large.size());
  for (std::size_t i = 0; i < small.size(); ++i) {
    SCOPED_TRACE(Nestings[i].Open);
    EXPECT_GT(large[i].Depth, small[i].Depth * 3);
  }
}

}  // namespace
