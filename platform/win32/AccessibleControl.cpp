/*
 * Answers WM_GETOBJECT by wrapping the accessible object Windows makes for a control and replacing
 * some of its answers. Both entry points go through answer(), which leaves requests it does not
 * serve to DefWindowProcW, creates the standard object, wraps it and hands the wrapper over with
 * LresultFromObject. From then on the wrapper lives by its reference count and owns one reference
 * to the standard object. A nonzero press message is the switch between the two kinds of control:
 * with it the object reports a push button, and its default action posts that message back to the
 * control.
 */
#include "AccessibleControl.h"

#include "TextUnits.h"

#include <windows.h>

// The interface ids are taken with __uuidof: oleacc's import library also names IID_IAccessible,
// as a function, and the linker may pick that.
#include <oleacc.h>

#include <atomic>
#include <string>
#include <utility>

namespace glimmox::win32 {

namespace {

constexpr wchar_t kPressAction[] = L"Press";

// A caller names either the object itself or a part of it; only the integer CHILDID_SELF, which is
// 0, means the control. The overrides that test this leave other children to the standard object,
// so a part never gets the control's own name or role.
bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

std::wstring windowText(HWND window)
{
    // The length leaves out the terminating null, so one more unit is allotted: for "Play" that is
    // 4 + 1 = 5, GetWindowTextW returns 4, and the string is cut to that. A window without text
    // gives an empty string, for which answer() falls back to the standard object.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A control's standard object with its name, and for a button its role and action, put right. It
// holds the control's window handle only, so a tool that keeps it after the control is gone asks
// a window that answers nothing.
class AccessibleControl final : public IAccessible {
  public:
    // A press message of 0: the control is no button.
    AccessibleControl(HWND control, IAccessible* standard, std::wstring name, unsigned pressMessage)
        : control_(control), standard_(standard), name_(std::move(name)),
          pressMessage_(pressMessage)
    {}
    // A copy would release the standard object a second time: the constructor takes over the
    // caller's reference without an AddRef of its own.
    AccessibleControl(const AccessibleControl&) = delete;
    AccessibleControl& operator=(const AccessibleControl&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three ids.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries its own reference, which the caller gives back with
            // Release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local because references_ may be changed by another thread
        // straight after, and no longer exists once the object is deleted.
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch: tools reach the object through IAccessible itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    // The count of 0 above already says there is no type information, so late-bound calls are
    // refused here and not passed to the standard object.
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // The name was fixed when this object was made, so a later change of the window text shows
        // only in the object made for a later request. The caller owns the string and frees it.
        if (!isSelf(child))
            return standard_->get_accName(child, name);
        *name = SysAllocString(name_.c_str());
        return S_OK;
    }

    // What makes an image a push button.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!button() || !isSelf(child))
            return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_PUSHBUTTON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (!button() || !isSelf(child))
            return standard_->get_accDefaultAction(child, action);
        *action = SysAllocString(kPressAction);
        return S_OK;
    }
    // Posted, as Windows' own buttons do it, so the tool is not kept waiting while it runs.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!button() || !isSelf(child))
            return standard_->accDoDefaultAction(child);
        // S_OK says that the message was queued, not that the press has been handled. Once the
        // window is gone the post fails and the tool gets E_FAIL.
        return PostMessageW(control_, pressMessage_, 0, 0) ? S_OK : E_FAIL;
    }
    // An image is never in the tab order.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The standard object answers first and only two bits are taken away, so the other states
        // come through: 0x00108000, focusable and invisible, becomes 0x00008000. A failed result,
        // or a state that is not an integer, is passed on untouched.
        const HRESULT result = standard_->get_accState(child, state);
        if (button() && SUCCEEDED(result) && state->vt == VT_I4)
            state->lVal &= ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
        return result;
    }

    // The rest: as for any window of its kind.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return standard_->accHitTest(x, y, child);
    }
    // Neither setter is forwarded, so a tool cannot rename the control or set its value through
    // this object.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    // Private, so the object cannot be deleted from outside or put on the stack: it ends through
    // its last Release, which also gives back the standard object.
    ~AccessibleControl() { standard_->Release(); }
    bool button() const { return pressMessage_ != 0; }

    HWND control_;
    IAccessible* standard_;
    std::wstring name_;
    unsigned pressMessage_;
    // Starts at 1 for the creator's own reference, which answer() drops after handing the object
    // over.
    std::atomic<ULONG> references_{1};
};

// Handing an object across is COM's work, started on this thread only when a tool first asks.
bool comReady()
{
    // Static, so COM is started once and later calls repeat the first result. S_FALSE, meaning COM
    // was already running here in the same mode, counts as success; a thread already in the other
    // mode makes this false, and requests then get the standard answer.
    static const bool ready = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    return ready;
}

std::intptr_t answer(HWND control, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                     unsigned pressMessage)
{
    // OBJID_CLIENT is -4, or 0xFFFFFFFC, and may reach a 64-bit process widened with or without
    // its sign, so only the low 32 bits are compared. COM comes last in the test, so that a
    // request refused for its id or for an empty name does not start it.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT) || name.empty() ||
        !comReady())
        return DefWindowProcW(control, WM_GETOBJECT, wParam, lParam);
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return DefWindowProcW(control, WM_GETOBJECT, wParam, lParam);
    auto* object = new AccessibleControl(control, standard, name, pressMessage);
    // LresultFromObject takes the references it needs, so the creator's is dropped right after,
    // and the object goes when the tool lets go of it. On failure the result is an error code,
    // returned as it is, and the Release frees the object.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return result;
}

} // namespace

std::intptr_t AnswerAccessibleButton(WindowRef control, std::uintptr_t wParam, std::intptr_t lParam,
                                     unsigned pressMessage)
{
    // The window text is read anew for each request, so the name follows changes to it.
    return answer(control, wParam, lParam, windowText(control), pressMessage);
}

std::intptr_t AnswerAccessibleNamed(WindowRef control, std::uintptr_t wParam, std::intptr_t lParam,
                                    std::u16string_view name)
{
    // A press message of 0 keeps the role, state and default action that Windows reports.
    return answer(control, wParam, lParam, ToWide(name), 0);
}

} // namespace glimmox::win32
