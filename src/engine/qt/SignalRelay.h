#pragma once

#include "engine/core/Signal.h"
#include "engine/views/Value.h"

#include <QMetaMethod>
#include <QObject>

namespace engine {

/// Hands one signal of a QML object, whatever its parameters, to C++ listeners. It is a child of that object.
class SignalRelay : public QObject {
public:
    /// Null when the object has no such signal.
    static SignalRelay* For(QObject& sender, const char* signal);

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

    Signal<const Value::List&> fired;

private:
    SignalRelay(QObject& sender, QMetaMethod signal);

    QMetaMethod signal_;
};

} // namespace engine
