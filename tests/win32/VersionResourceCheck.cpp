// version_resource_check PROGRAM VERSION COPYRIGHT: reads PROGRAM's version resource back through
// the version API, as Windows' file properties do, and the version its manifest gives the
// program's own assembly, and says which differ from what the build wrote into them. Exits 0
// when all agree.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Path to one language and code page block of the string table; strings stored under another block
// come back as missing.
constexpr wchar_t kStrings[] = L"\\StringFileInfo\\040904B0\\";

struct Expected {
    const wchar_t* field;
    std::wstring value;
};

// Converts UTF-8 in two calls, the first for the size and the second for the text. Empty input and
// a failed conversion both give an empty string.
std::wstring widen(const char* text)
{
    // With a length of -1 the count includes the terminator, so "abc" gives 4 and the string gets
    // 3 characters.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(size > 0 ? size - 1 : 0), L'\0');
    if (size > 1)
        MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    return wide;
}

// Looks up one string by path. A missing or empty field gives a placeholder, which compare() then
// reports as a mismatch like any other wrong value.
std::wstring stringField(std::vector<char>& block, const wchar_t* field)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(kStrings) + field;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return L"(missing)";
    // The value points into block, so it is copied out here.
    return std::wstring(static_cast<const wchar_t*>(value));
}

// "1.01" as the four numbers of the fixed file version: 1.1.0.0.
std::wstring fixedVersion(std::vector<char>& block, bool product)
{
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return L"(missing)";
    // Each DWORD packs two numbers, the earlier one in the high word: 0x00010001 and 0 read as
    // 1.1.0.0.
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    const DWORD high = product ? fixed->dwProductVersionMS : fixed->dwFileVersionMS;
    const DWORD low = product ? fixed->dwProductVersionLS : fixed->dwFileVersionLS;
    return std::to_wstring(HIWORD(high)) + L'.' + std::to_wstring(LOWORD(high)) + L'.' +
           std::to_wstring(HIWORD(low)) + L'.' + std::to_wstring(LOWORD(low));
}

std::wstring asFourNumbers(const std::wstring& version)
{
    std::wstring numbers;
    size_t start = 0;
    int parts = 0;
    while (start <= version.size() && parts < 4) {
        const size_t dot = version.find(L'.', start);
        const std::wstring part =
            version.substr(start, dot == std::wstring::npos ? std::wstring::npos : dot - start);
        // Going through a number strips leading zeros, which the binary version fields cannot
        // hold.
        numbers += (parts > 0 ? L"." : L"") + std::to_wstring(std::stoul(part));
        ++parts;
        if (dot == std::wstring::npos)
            break;
        start = dot + 1;
    }
    for (; parts < 4; ++parts)
        numbers += L".0";
    return numbers;
}

// The version attribute of the manifest's first assemblyIdentity: the program's own.
std::wstring manifestVersion(const std::wstring& program)
{
    constexpr char kAttribute[] = "version=\"";
    // Loaded as data only: the resources can be read without running any of the program's code.
    const HMODULE module = LoadLibraryExW(
        program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return L"(cannot be loaded)";
    std::wstring version = L"(missing)";
    // Resource 1 of type 24 (RT_MANIFEST) is where an executable keeps its manifest.
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        // A resource has no terminator to rely on, so its size sets the length. The copy also lets
        // the text be used without regard to the module's lifetime.
        const std::string manifest(data, SizeofResource(module, found));
        // The search for the attribute starts at this element because an XML declaration ahead of
        // it has a version attribute of its own.
        const size_t identity = manifest.find("<assemblyIdentity");
        const size_t start = manifest.find(kAttribute, identity);
        if (identity != std::string::npos && start != std::string::npos) {
            // sizeof counts the terminator of kAttribute, hence the -1 to land just after the
            // opening quote.
            const size_t from = start + sizeof kAttribute - 1;
            version = widen(manifest.substr(from, manifest.find('"', from) - from).c_str());
        }
    }
    FreeLibrary(module);
    return version;
}

// Prints the outcome and returns 0 or 1, so that the caller can add the results up as a failure
// count.
int compare(const wchar_t* field, const std::wstring& actual, const std::wstring& expected)
{
    if (actual == expected) {
        std::wprintf(L"ok: %ls is \"%ls\"\n", field, actual.c_str());
        return 0;
    }
    std::wprintf(L"FAIL: %ls is \"%ls\", expected \"%ls\"\n", field, actual.c_str(),
                 expected.c_str());
    return 1;
}

} // namespace

// Runs every comparison even after one fails, so a single run lists all differences. Exits 2 on
// wrong usage, and 1 on a mismatch or when there is no version resource.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: version_resource_check PROGRAM VERSION COPYRIGHT\n", stderr);
        return 2;
    }
    const std::wstring program = widen(argv[1]);
    const std::wstring version = widen(argv[2]);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, block.data())) {
        std::wprintf(L"FAIL: %ls has no version resource\n", program.c_str());
        return 1;
    }
    // The two version strings must match the argument as typed, "1.01", while the fixed fields and
    // the manifest are held against its four-number form.
    const Expected strings[] = {
        {L"FileVersion", version},
        {L"ProductVersion", version},
        {L"ProductName", L"Glimmox"},
        {L"FileDescription", L"Glimmox"},
        {L"OriginalFilename", L"glimmox.exe"},
        {L"LegalCopyright", widen(argv[3])},
    };
    int failures = 0;
    for (const Expected& expected : strings)
        failures += compare(expected.field, stringField(block, expected.field), expected.value);
    failures +=
        compare(L"the fixed file version", fixedVersion(block, false), asFourNumbers(version));
    failures +=
        compare(L"the fixed product version", fixedVersion(block, true), asFourNumbers(version));
    failures +=
        compare(L"the manifest's version", manifestVersion(program), asFourNumbers(version));
    return failures == 0 ? 0 : 1;
}
