/*
 * Recognises an animator by its `fired(QString)` signal, not by its type.
 */
#include "engine/views/Animators.h"

#include <QQuickItem>

bool engine::IsAnimator(const Item& item) {
    return item && item.Native()->metaObject()->indexOfSignal("fired(QString)") >= 0;
}
