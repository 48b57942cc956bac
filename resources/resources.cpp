/*
 * Registers the resource tables of every area with the platform layer, by calling one function for
 * each area and passing on the set it builds.
 */
#include "resources/resources.h"

#include <utility>

void LoadResources() {
    static bool loaded = false;
    // The flag is set before the loop starts, so even a nested call returns at once.
    if (std::exchange(loaded, true)) return;
    for (const auto tables :
         {ClipboardResources, FileResources, FormatResources, FormulaResources, FrameResources, GoToResources,
          GraphResources, HelpResources, ImportResources, LinkResources, MenuResources, PrefsResources,
          PrintResources, SheetResources, StringResources, SwatchResources, ViewResources}) {
        AddResources(tables());
    }
}
