#pragma once

#include "engine/views/Value.h"

#include <QVariant>

namespace engine {

QVariant ToVariant(const Value& value);
QVariantMap ToVariantMap(const Value::Record& record);
Value FromVariant(const QVariant& variant);

} // namespace engine
