// Host reflection over Qt's meta-object system: the published properties of a QObject are its
// Q_PROPERTYs, those of its class and of its ancestors.
#pragma once

#include <QObject>

#include "engine/ExpEval.h"

class TQtReflection final : public IReflection {
 public:
  std::string ClassName(const void* instance) const override;
  std::optional<TPropInfo> FindProperty(const void* instance, std::string_view name) const override;
  std::int64_t ReadOrdinal(const void* instance, const TPropInfo& prop) const override;
  double ReadFloat(const void* instance, const TPropInfo& prop) const override;
  std::string ReadString(const void* instance, const TPropInfo& prop) const override;
  TObjectRef ReadObject(const void* instance, const TPropInfo& prop) const override;
};

// The engine's reference to a QObject, which the caller keeps alive while a tree reads it.
TObjectRef QtObjectRef(const QObject* object);
