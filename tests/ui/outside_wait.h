#pragma once

// How long a check waits for what another program does: an X server, a
// window manager or compositor that maps, frames, activates or draws a
// window, Wine that starts a program. Long enough for a 2-core machine busy
// with other builds; only a check whose awaited event never comes waits it
// out, and it then says what did not come.
inline constexpr int outsideWaitMs = 60'000;
