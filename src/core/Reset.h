#pragma once
// The power-on state of the simulated machine (the Reset button's click).
namespace tw {

class PhaseEngine;

// Phase counter 3, MCAR 0, random registers, flags, MAR and next address,
// every display of the data path, the clock and edit controls enabled, the
// peripheral buses, interrupt requests, I2C registers and chip outputs cleared.
void Init_Grundzustand(PhaseEngine& engine);

// The next-address rule text of a word's MCMode and MCNextMode (entries 0 to 6
// of MCNextTexte), -1 for fields that are not binary.
int nextAddressRuleEntry(int mcMode, int mcNextMode);

}  // namespace tw
