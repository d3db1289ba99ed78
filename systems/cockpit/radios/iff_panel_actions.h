// The knobs, switches and code wheels of the IFF/transponder panel, called
// by the custom-event dispatcher. The momentary switches take the release
// flag of the click (true for the release).
#pragma once

void IffM4CodeKnobDec();
void IffM4CodeKnobInc();
void IffM4ReplyBrtDec();
void IffM4ReplyBrtInc();
void IffRadTestBrtDec();
void IffRadTestBrtInc();
void IffMasterKnobDec();
void IffMasterKnobInc();
void IffM4MonSwitchInc();
void IffM4MonSwitchDec();
void IffMode1SwitchInc(bool release);
void IffMode1SwitchDec();
void IffMode2SwitchInc(bool release);
void IffMode2SwitchDec();
void IffMode3ASwitchInc(bool release);
void IffMode3ASwitchDec();
void IffModeCSwitchInc(bool release);
void IffModeCSwitchDec();
void IffRadTestSwitchInc(bool release);
void IffRadTestSwitchDec();
void IffMode4SwitchToggle();
void IffMode1CodeTensDec();
void IffMode1CodeTensInc();
void IffMode1CodeUnitsDec();
void IffMode1CodeUnitsInc();
void IffMode3CodeThousandsDec();
void IffMode3CodeThousandsInc();
void IffMode3CodeHundredsDec();
void IffMode3CodeHundredsInc();
void IffMode3CodeTensDec();
void IffMode3CodeTensInc();
void IffMode3CodeUnitsDec();
void IffMode3CodeUnitsInc();
void IffIdentSwitchInc(bool release);
void IffIdentSwitchDec();
