// The node that reads a published property of a host object through the host's reflection.
#pragma once

#include <string_view>

#include "engine/ExpEval.h"

class TObjectProperty final : public TExpression {
 public:
  // Keeps the object and the property, not objectValue; the host keeps the object alive.
  TObjectProperty(const IValue& objectValue, std::string_view propName);
  const TTypeInfo& TypeInfo() const override;
  std::string AsString() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  bool AsBoolean() const override;
  TObjectRef AsObject() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TObjectProperty"; }

 private:
  TObjectProperty(const IValue& objectValue, std::string_view propName, TObjectRef object);

  const TObjectRef Object;
  const TPropInfo Property;
  const TExprType Kind;
};
