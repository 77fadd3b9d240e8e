// Nodes and helpers for the engine tests: values that log their reads and count their instances, a
// resolver that hands them out by name, and a classifier of the engine's errors.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ExpEval.h"

// What was read, in order: "A" for a value read of A, "A?" for a question after A's kind.
struct TReadLog {
  std::vector<std::string> Entries;
  // The whole log, or only the value reads.
  std::string Joined(bool withKinds = true) const {
    std::string text;
    for (const std::string& entry : Entries)
      if (withKinds || entry.back() != '?') text += (text.empty() ? "" : " ") + entry;
    return text;
  }
  std::string Reads() const { return Joined(false); }
};

// The value a probe gives, by its kind.
struct TProbeValue {
  TExprType Kind = ttInteger;
  std::string Text;
  double Number = 0;
  std::int32_t Integer = 0;
  bool Boolean = false;
  TObjectRef Object;
};

// A leaf that supplies only the read its kind needs, as a literal does, and logs each read.
class TProbe final : public TExpression {
 public:
  TProbe(std::string name, TProbeValue value, TReadLog& log)
      : Name(std::move(name)), Value(std::move(value)), Log(log) {
    ++Live;
  }
  ~TProbe() override { --Live; }
  TProbe(const TProbe&) = delete;
  TProbe& operator=(const TProbe&) = delete;

  std::string AsString() const override {
    if (Value.Kind != ttString) return TExpression::AsString();
    Log.Entries.push_back(Name);
    return Value.Text;
  }
  double AsFloat() const override {
    if (Value.Kind != ttFloat) return TExpression::AsFloat();
    Log.Entries.push_back(Name);
    return Value.Number;
  }
  std::int32_t AsInteger() const override {
    if (Value.Kind != ttInteger) return TExpression::AsInteger();
    Log.Entries.push_back(Name);
    return Value.Integer;
  }
  bool AsBoolean() const override {
    if (Value.Kind != ttBoolean) return TExpression::AsBoolean();
    Log.Entries.push_back(Name);
    return Value.Boolean;
  }
  TObjectRef AsObject() const override {
    if (Value.Kind != ttObject) return TExpression::AsObject();
    Log.Entries.push_back(Name);
    return Value.Object;
  }
  TExprType ExprType() const override {
    Log.Entries.push_back(Name + "?");
    return Value.Kind;
  }

  static inline int Live = 0;

 protected:
  const char* ClassName() const override { return "TProbe"; }

 private:
  const std::string Name;
  const TProbeValue Value;
  TReadLog& Log;
};

// Names A, B, C... as the test defines them; every occurrence in a text becomes a probe of its own.
class TProbes {
 public:
  void Define(const std::string& name, TProbeValue value) { Values[name] = std::move(value); }
  TIdentifierFunction Resolver() {
    return [this](const std::string& name, TParameterListPtr&) -> IValueRef {
      const auto found = Values.find(name);
      if (found == Values.end()) return nullptr;
      auto probe = std::make_shared<TProbe>(name, found->second, Log);
      Made.push_back(probe);
      return probe;
    };
  }
  TReadLog Log;
  std::vector<std::weak_ptr<TProbe>> Made;

 private:
  std::map<std::string, TProbeValue> Values;
};

inline TProbeValue IntegerValue(std::int32_t value) {
  return {ttInteger, {}, 0, value, false, {}};
}
inline TProbeValue FloatValue(double value) {
  return {ttFloat, {}, value, 0, false, {}};
}
inline TProbeValue StringValue(std::string value) {
  return {ttString, std::move(value), 0, 0, false, {}};
}
inline TProbeValue BooleanValue(bool value) {
  return {ttBoolean, {}, 0, 0, value, {}};
}
inline TProbeValue ObjectValue(TObjectRef value) {
  return {ttObject, {}, 0, 0, false, value};
}

// The engine's error classes by name, most derived first.
inline std::string ErrorClass(const std::exception& error) {
  if (dynamic_cast<const EExpression*>(&error)) return "EExpression";
  if (dynamic_cast<const EDivByZero*>(&error)) return "EDivByZero";
  if (dynamic_cast<const EZeroDivide*>(&error)) return "EZeroDivide";
  if (dynamic_cast<const EInvalidOp*>(&error)) return "EInvalidOp";
  if (dynamic_cast<const EIntOverflow*>(&error)) return "EIntOverflow";
  if (dynamic_cast<const EOverflow*>(&error)) return "EOverflow";
  if (dynamic_cast<const EConvertError*>(&error)) return "EConvertError";
  if (dynamic_cast<const EListError*>(&error)) return "EListError";
  return "other";
}

// "Class: message" of what the action raises, or "no error".
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return ErrorClass(error) + ": " + error.what();
  }
  return "no error";
}
