// The expressions the engine is measured on, each with its muparser spelling.
#pragma once

#include <string>
#include <vector>

struct TEngineCase {
  std::string Label;
  std::string Velmora;
  std::string MuParser;
};

std::vector<TEngineCase> SideBySideCases();

// A sum of float literals of at least the given length.
std::string SumOfLength(std::size_t bytes);

// Deeply nested texts: the parser's recursion, not its speed, is what they try.
std::string NestedParentheses(std::size_t depth);
std::string NestedUnaryMinus(std::size_t depth);
std::string NestedSin(std::size_t depth);
