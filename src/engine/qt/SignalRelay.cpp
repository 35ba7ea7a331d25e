/*
 * Relays a QML signal to C++ by connecting it to a method index that no generated code knows. For
 * returns the sender's relay or makes one, and qt_metacall turns an emission's arguments into
 * values for the listeners of fired.
 */
#include "engine/qt/SignalRelay.h"

#include "engine/qt/Variants.h"

namespace engine {

SignalRelay::SignalRelay(QObject& sender, QMetaMethod signal) : QObject(&sender), signal_(signal) {
    // The slot one past QObject's own exists only in qt_metacall.
    QMetaObject::connect(&sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount());
}

SignalRelay* SignalRelay::For(QObject& sender, const char* signal) {
    for (QObject* child : sender.children())
        if (auto* relay = dynamic_cast<SignalRelay*>(child); relay && relay->signal_.name() == signal)
            return relay;

    const QMetaObject& type = *sender.metaObject();
    // Searched from the highest index down, so a derived type's signal is found before an
    // inherited one of that name.
    for (int index = type.methodCount() - 1; index >= 0; --index)
        if (const auto method = type.method(index);
            method.methodType() == QMetaMethod::Signal && method.name() == signal)
            return new SignalRelay(sender, method);
    return nullptr;
}

int SignalRelay::qt_metacall(QMetaObject::Call call, int id, void** arguments) {
    // QObject takes its own methods off the id, which leaves 0 for the constructor's connection.
    id = QObject::qt_metacall(call, id, arguments);
    if (id != 0 || call != QMetaObject::InvokeMetaMethod)
        return id;

    Value::List values;
    for (int index = 0; index < signal_.parameterCount(); ++index) {
        const QMetaType type = signal_.parameterMetaType(index);
        // The array's first entry is kept for a return value, so parameter 0 is at arguments[1].
        void* argument = arguments[index + 1];
        values.push_back(FromVariant(type.id() == QMetaType::QVariant ? *static_cast<QVariant*>(argument)
                                                                      : QVariant(type, argument)));
    }
    fired.Emit(values);
    return -1;
}

} // namespace engine
