#include "systems/cockpit/radios/iff_panel_actions.h"

// The panel's controls move the transponder once it is in place.
void IffM4CodeKnobDec() {}
void IffM4CodeKnobInc() {}
void IffM4ReplyBrtDec() {}
void IffM4ReplyBrtInc() {}
void IffRadTestBrtDec() {}
void IffRadTestBrtInc() {}
void IffMasterKnobDec() {}
void IffMasterKnobInc() {}
void IffM4MonSwitchInc() {}
void IffM4MonSwitchDec() {}
void IffMode1SwitchInc(bool) {}
void IffMode1SwitchDec() {}
void IffMode2SwitchInc(bool) {}
void IffMode2SwitchDec() {}
void IffMode3ASwitchInc(bool) {}
void IffMode3ASwitchDec() {}
void IffModeCSwitchInc(bool) {}
void IffModeCSwitchDec() {}
void IffRadTestSwitchInc(bool) {}
void IffRadTestSwitchDec() {}
void IffMode4SwitchToggle() {}
void IffMode1CodeTensDec() {}
void IffMode1CodeTensInc() {}
void IffMode1CodeUnitsDec() {}
void IffMode1CodeUnitsInc() {}
void IffMode3CodeThousandsDec() {}
void IffMode3CodeThousandsInc() {}
void IffMode3CodeHundredsDec() {}
void IffMode3CodeHundredsInc() {}
void IffMode3CodeTensDec() {}
void IffMode3CodeTensInc() {}
void IffMode3CodeUnitsDec() {}
void IffMode3CodeUnitsInc() {}
void IffIdentSwitchInc(bool) {}
void IffIdentSwitchDec() {}
