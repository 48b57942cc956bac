// The pens and brushes that the whole user interface shares.
#pragma once

#include "platform/types.h"

extern HBRUSH BlkBr, WhtBr, GryBr, LtGBr, NulBr;  // stock: black, white, grey, light grey, none
extern HBRUSH BkgBr, STxBr;                       // the system's window and window text colours
extern HBRUSH BFcBr, BShBr, BTxBr;                // its button face, shadow and text
extern HBRUSH HLtBr, HTxBr;                       // its highlight and highlighted text
extern HBRUSH FzVFBr;                             // the flag of fuzzy values, in FzVFColor
extern HBRUSH Ck1Br, Ck2Br;                       // checkers; the first draws the grid
extern HBRUSH Mq1Br, Mq2Br;                       // the two phases of the marquee

extern HPEN BlkPn, NulPn, WhtPn;   // stock
extern HPEN DotPn;                 // page breaks
extern HPEN StdPn, ThinPn, FatPn;  // black, 1, 0 and 3 wide
extern HPEN BdrPn;                 // stays inside its frame

// Needs InitColCtrl and the general preferences.
void MakeDrawTools();
void KillDrawTools();
