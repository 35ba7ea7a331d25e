#pragma once

#include "engine/views/Value.h"

#include <QVariant>

namespace engine {

/// Our values as Qt's variants, for the properties and calls of QML items, and back.
QVariant ToVariant(const Value& value);
QVariantMap ToVariantMap(const Value::Record& record);
Value FromVariant(const QVariant& variant);

} // namespace engine
