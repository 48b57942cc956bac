// The fixture of every test that needs windows: the real platform layer, on no display.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"
#include "tests/support/modal_script.h"
#include "tests/support/user_input.h"
#include "tests/support/window_pixels.h"

// Starts Qt's offscreen platform, once for the process.
void StartOffscreenLayer();

// Starts the layer, loads the resources and stops the clock. At its end it destroys the windows that are
// left, and fails if an expected dialog never came or a message box was shown that TakeBoxes did not take.
class LayerTest : public testing::Test {
protected:
    LayerTest();
    ~LayerTest() override;
};
