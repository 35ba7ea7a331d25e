/*
 * Removes the QML item with its component, but only when `Create` made both.
 */
#include "ui/ItemComponent.h"

ItemComponent::~ItemComponent() {
    if (ownsRoot_)
        root_.Destroy();
}
