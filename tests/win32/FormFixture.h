#pragma once

#include "app/MainWinDefinition.h"
#include "platform/win32/Win32Form.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>

namespace glimmox::win32::testing {

// The program's own window, built from its definition, with the thread's messages handled when
// a test asks.
class FormTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(form->created()); }

    void TearDown() override
    {
        form.reset();
        pump();
    }

    // Handles every waiting message; the exit code if the quit message was among them.
    static std::optional<int> pump()
    {
        std::optional<int> quit;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = static_cast<int>(message.wParam);
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return quit;
    }

    void load()
    {
        form->raise(Name::MainWin, Event::Load);
        pump();
    }

    HWND window() const { return form->window().handle(); }
    HWND control(Name name) const { return form->control(name); }

    static void click(HWND target, UINT down, UINT up, int x = 4, int y = 4)
    {
        SendMessageW(target, down, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(target, up, 0, MAKELPARAM(x, y));
    }

    std::unique_ptr<Win32Form> form = std::make_unique<Win32Form>(MainWinDefinition());
};

} // namespace glimmox::win32::testing
