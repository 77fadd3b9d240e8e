#include <gtest/gtest.h>

#include "ExpEval.h"

TEST(Parser, Smoke) {
  EXPECT_EQ(CreateExpression("1+2*3")->AsString(), "7");
  EXPECT_EQ(CreateExpression("(373.15-273.15)*9/5+32")->AsString(), "212");
  EXPECT_EQ(CreateExpression("SIN(PI/6)+SQRT(2)^2")->AsString(), "2.5");
}
