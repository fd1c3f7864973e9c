#pragma once

// Greets the analyser on the open port com_port and waits up to 25 polls of
// 0.1 s for its answer. On "Connect" at the start of the reply: sets
// Connected_flag, enables sending and returns true. The port stays open
// either way.
bool Handshake();
