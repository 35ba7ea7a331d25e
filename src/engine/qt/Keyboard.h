#pragma once

#include <QPointF>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

/// What the keyboard does beside the back key. Internal to the engine.
///
/// Tab and Shift+Tab move a focus ring over the controls that a tap could reach; Enter or Space presses the control
/// that has it. Otherwise the digits, the arrows, Enter and Space go to the handlers of `Input::OnKey`, and Enter or
/// Space that none takes presses the main button that a tap could reach; Up and Down (and Page Up and Page Down)
/// scroll the frontmost list that a tap could reach. A text field that is being written in keeps
/// every key but Tab and the back key.
namespace engine::Keyboard {

/// False lets Qt deliver the key as usual.
bool Press(QQuickWindow& window, const QKeyEvent& key);
/// A press of the pointer puts the focus ring away.
void PointerPressed(QQuickWindow& window);

/// The item that a press at this point of the window goes to, if any. The driver reads the screen by it too.
QQuickItem* Receiver(QQuickItem& item, QPointF point);
/// Whether a tap on some part of the item would reach it: a control itself, anything else within.
bool IsReachable(QQuickItem& item);
/// Gives the control the focus ring, or to a field the cursor, scrolling its list to it if need be.
void Focus(QQuickItem& control);
/// The control that has the focus ring or the cursor, if it can still be reached.
QQuickItem* FocusedControl(QQuickWindow& window);

} // namespace engine::Keyboard
