// The question before an import.
#include "resources/ids/import.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

ResourceSet ImportResources() {
    using enum ControlKind;
    return {.dialogs = {{kConvertDialog,
                         "",
                         160,
                         58,
                         {
                             {Label, kIdConvertText, "", {6, 8, 148, 9}, SS_CENTER},
                             {Label, kNoId, "'appear in an untitled window.'", {6, 19, 148, 9}, SS_CENTER},
                             {DefPushButton, IDOK, "Ok", {30, 37, 45, 14}},
                             {PushButton, IDCANCEL, "Cancel", {85, 37, 45, 14}},
                         }}}};
}
