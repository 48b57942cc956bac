// The program's resources, a set of tables for each area.
#pragma once

#include "platform/resource.h"

// Hands every table to the platform layer. Further calls do nothing.
void LoadResources();

ResourceSet ClipboardResources();
ResourceSet FileResources();
ResourceSet FormatResources();
ResourceSet FormulaResources();
ResourceSet FrameResources();
ResourceSet GoToResources();
ResourceSet GraphResources();
ResourceSet HelpResources();
ResourceSet ImportResources();
ResourceSet LinkResources();
ResourceSet MenuResources();
ResourceSet PrefsResources();
ResourceSet PrintResources();
ResourceSet SheetResources();
ResourceSet StringResources();
ResourceSet SwatchResources();
ResourceSet ViewResources();
