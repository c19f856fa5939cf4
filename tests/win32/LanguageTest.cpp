/*
 * Checks what the window says in one interface language per run. GLIMMOX_LANGUAGE picks the row of
 * kLanguages to expect, while the language in use comes from the system, so the two have to agree.
 * The first test checks that they do; the second compares the accessible names with the row, then
 * brings up the notice for text that is too long and checks its words, reading direction, width
 * and font size.
 */
#include "FormFixture.h"
#include "mirror/ReverseText.h"

#include <oleacc.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace glimmox::win32::testing {
namespace {

// What the window says in one interface language.
struct Translated {
    std::vector<std::wstring> names; // the upper and lower box, Minimise, Close
    std::wstring notice;
    bool rightToLeft = false;
};

// By GLIMMOX_LANGUAGE: the primary language that Wine takes from LANG or LC_ALL, with the region
// where the row is about the region's number format.
const std::map<std::string, Translated> kLanguages{
    {"en",
     {{L"Text", L"Reversed text", L"Minimise", L"Close"}, L"Too long to mirror (limit 32,767)"}},
    {"sv", // English words, Swedish numbers
     {{L"Text", L"Reversed text", L"Minimise", L"Close"},
      L"Too long to mirror (limit 32\u00a0767)"}},
    {"de",
     {{L"Text", L"Umgekehrter Text", L"Minimieren", L"Schlie\u00dfen"},
      L"Zu lang (max. 32.767 Zeichen)"}},
    {"ja",
     {{L"\u30c6\u30ad\u30b9\u30c8", L"\u9006\u9806\u306b\u3057\u305f\u30c6\u30ad\u30b9\u30c8",
       L"\u6700\u5c0f\u5316", L"\u9589\u3058\u308b"},
      L"\u9006\u9806\u306b\u3067\u304d\u308b\u306e\u306f 32,767 \u6587\u5b57\u307e\u3067"}},
    {"es_MX",
     {{L"Texto", L"Texto invertido", L"Minimizar", L"Cerrar"},
      L"Demasiado largo (m\u00e1x. 32,767)"}},
    {"de_CH",
     {{L"Text", L"Umgekehrter Text", L"Minimieren", L"Schlie\u00dfen"},
      L"Zu lang (max. 32\u2019767 Zeichen)"}},
    {"fr_CA",
     {{L"Texte", L"Texte invers\u00e9", L"R\u00e9duire", L"Fermer"},
      L"Trop long \u00e0 inverser (\u2264 32\u00a0767)"}},
    {"ar_MA",
     {{L"\u0627\u0644\u0646\u0635",
       L"\u0627\u0644\u0646\u0635 \u0627\u0644\u0645\u0639\u0643\u0648\u0633",
       L"\u0635\u063a\u0651\u0631", L"\u0623\u063a\u0644\u0642"},
      L"\u0623\u0637\u0648\u0644 \u0645\u0646 \u0623\u0646 \u064a\u064f\u0639\u0643\u064e\u0633 "
      L"(\u0627\u0644\u062d\u062f 32.767)",
      true}},
    {"ar",
     {{L"\u0627\u0644\u0646\u0635",
       L"\u0627\u0644\u0646\u0635 \u0627\u0644\u0645\u0639\u0643\u0648\u0633",
       L"\u0635\u063a\u0651\u0631", L"\u0623\u063a\u0644\u0642"},
      L"\u0623\u0637\u0648\u0644 \u0645\u0646 \u0623\u0646 "
      L"\u064a\u064f\u0639\u0643\u064e\u0633 "
      L"(\u0627\u0644\u062d\u062f 32,767)",
      true}},
};

// Smaller than this, a notice is too hard to read.
constexpr LONG kSmallestReadablePixels = 10;

// The key into kLanguages, such as de_CH. Only an unset variable falls back to en; a set one is
// used as it stands.
std::string expectedLanguage()
{
    const char* named = std::getenv("GLIMMOX_LANGUAGE");
    return named != nullptr ? named : "en";
}

// The system gives the language as a number; a locale identifier made from it yields a name such
// as de-DE, of which de is kept.
std::string interfaceLanguage()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                     LOCALE_NAME_MAX_LENGTH, 0);
    const std::wstring locale(name);
    return std::string(locale.begin(), locale.begin() + locale.find(L'-'));
}

// The name a screen reader is given for the control, asked through oleacc.
std::wstring accessibleName(HWND control)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return L"(no accessible object)";
    // CHILDID_SELF asks for the name of the object itself, not of one of its child elements.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring text;
    // The call can succeed and still give no name, so the pointer is tested too; the text then
    // stays empty.
    if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr)
        text = name;
    SysFreeString(name);
    object->Release();
    return text;
}

std::wstring windowText(HWND window)
{
    // The extra character makes room for the terminating null, which the resize to the copied
    // length cuts off again so that the text compares equal to a plain string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// How wide the control draws its text in the font it was given.
int drawnWidth(HWND control, const std::wstring& text)
{
    HDC dc = GetDC(control);
    // A fresh device context holds the system font, so the control's own font is selected for
    // measuring, and the old one is put back before the context is released.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return size.cx;
}

using LanguageTest = FormTest;

TEST_F(LanguageTest, WineGivesTheInterfaceLanguageTheTestIsFor)
{
    const std::string expected = expectedLanguage();
    // Only the language is compared, not the region: de_CH is cut to de, while sv has no
    // underscore and stays whole.
    EXPECT_EQ(interfaceLanguage(), expected.substr(0, expected.find('_')));
}

TEST_F(LanguageTest, TheNamesAndTheNoticeAreInTheInterfaceLanguage)
{
    const Translated& translated = kLanguages.at(expectedLanguage());
    load();
    std::vector<std::wstring> names;
    // The order must match Translated::names, as the vectors are compared element by element.
    for (const Name name : {Name::InputBox, Name::OutputBox, Name::Min, Name::CloseB})
        names.push_back(accessibleName(control(name)));
    EXPECT_EQ(names, translated.names);

    // One character past the limit is enough to bring up the notice.
    form->setText(Name::InputBox, std::u16string(kMaxMirrorLength + 1, u'x'));
    const HWND notice = form->window().notice().handle();
    EXPECT_TRUE(form->window().notice().shown());
    EXPECT_EQ(windowText(notice), translated.notice);
    EXPECT_EQ((GetWindowLongPtrW(notice, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0,
              translated.rightToLeft)
        << "the notice reads in its language's direction";
    // A client rectangle starts at 0, 0, so its right edge is the width.
    RECT line;
    GetClientRect(notice, &line);
    EXPECT_LE(drawnWidth(notice, translated.notice), line.right) << "the notice fits its line";
    // lfHeight is negative for a character height and positive for a cell height, so the sign is
    // dropped: -13 counts as 13. If the font cannot be read, the zeroed structure leaves 0, which
    // fails the check.
    LOGFONTW face{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(notice, WM_GETFONT, 0, 0)), sizeof face, &face);
    EXPECT_GE(face.lfHeight < 0 ? -face.lfHeight : face.lfHeight, kSmallestReadablePixels)
        << "the notice is drawn no smaller than it can be read";
}

} // namespace
} // namespace glimmox::win32::testing
