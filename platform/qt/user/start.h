// Readies Qt for the layer.
#pragma once

namespace platform {

// To be called once, as soon as there is a QApplication.
void StartLayer();

}  // namespace platform
