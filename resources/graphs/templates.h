// The templates of the graph dialogs, and what their files share.
#pragma once

#include "platform/dialog.h"
#include "platform/resource.h"
#include "resources/ids/graphs.h"

// The place of a control that the dialog creates as it opens.
constexpr ControlTemplate HiddenFrame(int id, DialogRect rect) {
    return {ControlKind::Frame, id, "", rect, 0, true};
}

inline void AddControls(DialogTemplate& dialog, const std::vector<ControlTemplate>& controls) {
    dialog.controls.insert(dialog.controls.end(), controls.begin(), controls.end());
}

std::vector<DialogTemplate> GraphObjectDialogs();
std::vector<DialogTemplate> GraphLineDialogs();
std::vector<DialogTemplate> GalleryDialogs();
