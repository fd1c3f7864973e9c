// Internal to the platform layer: Escape during a callback, and Enter in a
// text entry (operatorkeys.cpp).
#pragma once

class QEventLoop;
class QWidget;

namespace kesto::platform {

// A callback starts: Escape pressed before it does not cancel it.
void forgetOperatorCancel();
// Runs `loop` with the operator's input dropped, Escape noted.
void runHoldingInputBack(QEventLoop &loop);
// Connects every text entry of `window` that names a "defaultButton" to it.
void bindDefaultButtons(QWidget *window);

} // namespace kesto::platform
