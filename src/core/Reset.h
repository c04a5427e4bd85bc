#pragma once
// The power-on state of the simulated machine (the Reset button's click).
namespace tw {

class PhaseEngine;

// Phase counter 3, MCAR 0, random registers, flags, MAR and next address,
// every display of the data path, the clock and edit controls enabled, the
// peripheral buses, interrupt requests, I2C registers and chip outputs cleared.
void Init_Grundzustand(PhaseEngine& engine);

}  // namespace tw
