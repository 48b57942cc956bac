// The help topics. Their texts are in resources/help/, which the build copies beside the program.
#include "resources/ids/help.h"

#include "resources/resources.h"

ResourceSet HelpResources() {
    return {.helpTopics = {
                {kHelpContents, "contents.md"},
                {kHelpBasics, "basics.md"},
                {kHelpMenus, "menus.md"},
                {kHelpFormulas, "formulas.md"},
                {kHelpObjects, "objects.md"},
                {kHelpLinks, "links.md"},
            }};
}
