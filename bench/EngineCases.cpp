#include "EngineCases.h"

namespace {

// Terms in both spellings joined by "+" until the text reaches the length.
TEngineCase Repeated(std::string label, const std::string& velmoraTerm, const std::string& muParserTerm,
                     std::size_t bytes) {
  TEngineCase result{std::move(label), velmoraTerm, muParserTerm};
  while (result.Velmora.size() < bytes) {
    result.Velmora += '+' + velmoraTerm;
    result.MuParser += '+' + muParserTerm;
  }
  return result;
}

std::string Repeat(const std::string& piece, std::size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

}  // namespace

std::vector<TEngineCase> SideBySideCases() {
  const std::string sum = SumOfLength(10 * 1024);
  return {
      {"number", "2.5", "2.5"},
      {"length factor", "2.5*1000/0.0254", "2.5*1000/0.0254"},
      {"temperature", "(373.15-273.15)*9/5+32", "(373.15-273.15)*9/5+32"},
      {"functions", "SIN(PI/6)+SQRT(2)^2", "sin(_pi/6)+sqrt(2)^2"},
      {"power", "POWER(2,10)", "2^10"},
      {"incomplete", "(373.15-273.15)*9/", "(373.15-273.15)*9/"},
      Repeated("200 characters", "(12.5*3-4/8+SQRT(2)*SIN(0.5))", "(12.5*3-4/8+sqrt(2)*sin(0.5))", 200),
      {"10 KB sum", sum, sum},
  };
}

std::string SumOfLength(std::size_t bytes) {
  const std::string term = "12.75";
  std::string text = term;
  while (text.size() < bytes) text += '+' + term;
  return text;
}

std::string NestedParentheses(std::size_t depth) {
  return Repeat("(", depth) + "1" + Repeat(")", depth);
}

std::string NestedUnaryMinus(std::size_t depth) {
  return Repeat("-", depth) + "1";
}

std::string NestedSin(std::size_t depth) {
  return Repeat("SIN(", depth) + "1" + Repeat(")", depth);
}
