// Windows that note the messages they get, for the tests of the window layer.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/dialog.h"
#include "platform/mdi.h"
#include "tests/support/layer_test.h"

// Gives each test a visible window whose procedure logs messages before their default handling.
// The procedure is static and finds the running test through current_, so one fixture at a time
// can be alive.
class RecordingWindowTest : public LayerTest {
protected:
    static constexpr char kClass[] = "Recorder";

    RecordingWindowTest() {
        current_ = this;
        RegisterClass({.name = kClass, .proc = Record, .style = CS_DBLCLKS});
        top = CreateWindow({.className = kClass, .style = WS_VISIBLE, .rect = {0, 0, 400, 300}});
        // Handles what creating the window has queued, so that the test starts with an empty log.
        PumpMessages();
        log.clear();
    }

    ~RecordingWindowTest() override {
        // A test's handler may refer to local variables of the test body, which are gone by now,
        // and DestroyWindow still sends messages.
        handler = {};
        DestroyWindow(top);
        UnregisterClass(kClass);
        // The base destructor destroys the windows that are left; from here on Record passes their
        // messages on without touching this object.
        current_ = nullptr;
    }

    HWND AddChild(const char* className, const RECT& rect, int id = 0, DWORD style = 0) const {
        return CreateWindow({className, "", WS_CHILD | WS_VISIBLE | style, rect, top, id});
    }

    // One field of the noted messages of the given kinds.
    template <typename Field>
    std::vector<Field> Logged(std::initializer_list<UINT> kinds, Field MSG::*field) const {
        std::vector<Field> values;
        for (const MSG& msg : log)
            if (std::ranges::count(kinds, msg.message)) values.push_back(msg.*field);
        return values;
    }

    static LRESULT Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (current_) current_->log.push_back({hwnd, message, wParam, lParam});
        // The handler runs after the message is logged and before DefWindowProc acts on it.
        if (current_ && current_->handler) current_->handler({hwnd, message, wParam, lParam});
        return DefWindowProc(hwnd, message, wParam, lParam);
    }

    HWND top{};
    std::vector<MSG> log;
    std::function<void(const MSG&)> handler;

private:
    static inline RecordingWindowTest* current_;
};
