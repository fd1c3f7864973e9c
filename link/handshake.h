#pragma once

// Discards what is waiting on the open port com_port, greets the analyser
// there and waits up to 25 polls of 0.1 s for its answer. On "Connect" at the
// start of the reply: sets Connected_flag, enables sending and returns true.
// The port stays open either way.
bool Handshake();
