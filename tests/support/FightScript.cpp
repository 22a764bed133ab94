/*
 * Builds input scripts as text: Press writes one held touch, Sweep turns a range of offsets into a
 * Press, and FirstLevel joins the lobby prologue, sweeps and a long hold into a whole run.
 */
#include "support/FightScript.h"

#include <fmt/format.h>

namespace zm::test::FightScript {

const char* const kToTheFight =
    "until LobbyState\nwait 1.2\ntap StartButton\nuntil MergeState\nwait 1\ntap BuyButton\nwait 0.5\n"
    "drag Cell1 Cell0 0.4\nwait 1.5\ntap CloseButton0\nwait 0.7\ntap PlayButton\nuntil ShootState\nwait 0.5\n";

std::string Press(int dy, const std::vector<int>& dxs, float hold) {
    std::string script = "down 270 600\nframes 2\n";
    for (int dx : dxs) {
        script += fmt::format("move {} {}\nhold {}\n", 270 + dx, 600 + dy, hold);
    }
    return script + "move 270 600\nframes 3\nup 270 600\nframes 2\n";
}

// The offsets go from -230 to 100 in steps of 22, 16 stops, then back over the same 16, so the
// finger moves from x 40 to x 370 and the 32 holds of 0.35 add up to 11.2.
std::string Sweep(int sweep) {
    std::vector<int> dxs;
    for (int dx = -230; dx <= 100; dx += 22) {
        dxs.push_back(dx);
    }
    for (int dx = 100; dx >= -230; dx -= 22) {
        dxs.push_back(dx);
    }
    // Sweeps 0, 1 and 2 run at y 456, 426 and 486, then repeat; the number must not be negative.
    const int pitches[] = {-144, -174, -114};
    return Press(pitches[sweep % 3], dxs, 0.35f);
}

std::string FirstLevel(int lane, const std::string& afterFirstStage) {
    std::string script = std::string(kToTheFight) + Sweep(0) + Sweep(1);
    script += afterFirstStage + "until ShootState 30\nwait 0.3\n";
    script += Press(-44, {-lane}, 8.0f);
    for (int sweep = 0; sweep < 3; ++sweep) {
        script += Sweep(sweep);
    }
    return script;
}

}  // namespace zm::test::FightScript
