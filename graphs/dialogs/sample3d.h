// The wire-frame preview of the orientation dialog.
#pragma once

// A window of this class shows the ViewAngles that are its window data, with the tilt as the dialog shows it.
constexpr const char* kSample3DClass = "Sample3D";

// Registers the class.
bool Init3DCtrl();
