#include "TextUnits.h"
#include "Translate.h"
#include "Win32Form.h"
#include "platform/FormsRuntime.h"

#include <windows.h>

#include <commctrl.h>
#include <cstdlib>

namespace glimmox {

namespace {

void loadCommonControls()
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

// Until the window is gone. The dialog manager gives the window Tab and Shift+Tab between its
// text boxes.
int runMessageLoop(HWND window)
{
    MSG message{};
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        // A message the dialog manager has handled must not be dispatched again.
        if (IsWindow(window) && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // GetMessageW gives 0 for WM_QUIT, whose wParam is the exit code, and -1 for an error.
    return got == 0 ? static_cast<int>(message.wParam) : EXIT_FAILURE;
}

} // namespace

int RunForms(const WindowDefinition& definition, int, char**)
{
    loadCommonControls();
    win32::Win32Form form(definition);
    if (!form.created()) {
        const std::wstring title = win32::ToWide(definition.caption);
        const std::wstring message = win32::ToWide(win32::Translate(MessageId::WindowNotCreated));
        MessageBoxW(nullptr, message.c_str(), title.c_str(), MB_ICONERROR | MB_OK);
        return EXIT_FAILURE;
    }
    form.raise(Name::MainWin, Event::Load);
    return runMessageLoop(form.window().handle());
}

} // namespace glimmox
