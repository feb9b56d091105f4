#pragma once
// Opens the GPU on a hidden window for tests that draw.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/host/Gpu.h"
#include "platform/host/Window.h"

class GpuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { openWindow(320, 240); }
    static void TearDownTestSuite() {
        window().close();
        Window::shutdown();
    }
    // Opens the suite's hidden window on a stage of that size.
    static void openWindow(int stageWidth, int stageHeight) {
        std::string why;
        ASSERT_TRUE(Window::initVideo(&why)) << why;
        WindowSettings s;
        s.hidden = true;
        s.stageWidth = stageWidth;
        s.stageHeight = stageHeight;
        window().open(s, &why);
        ASSERT_TRUE(Gpu::isOpen()) << why;
    }
    static Window& window() {
        static Window w;
        return w;
    }
};

// Runs the body with the GPU open on a hidden window, and closes both after it.
inline void withHiddenWindow(const std::function<void()>& body) {
    std::string why;
    ASSERT_TRUE(Window::initVideo(&why)) << why;
    Window window;
    WindowSettings s;
    s.hidden = true;
    ASSERT_TRUE(window.open(s, &why)) << why;
    body();
    window.close();
    Window::shutdown();
}
