/*
 * Writes a line to `log` for each service call, reads included, and then answers from public
 * fields that a test can set. Setters also store what they are given, so a later read sees it:
 * setText feeds text, and setImagePicture feeds imagePicture. Region calls share a set of live
 * handles, which shows what the code under test has neither deleted nor handed to the window.
 */
#include "RecordingServices.h"

#include <sstream>

namespace glimmox::testing {

namespace {

// Joins the numbers with commas and no spaces, as in "0,0,270,106"; tests that match log lines
// depend on this form.
std::string format(std::initializer_list<long long> values)
{
    std::ostringstream out;
    const char* separator = "";
    for (long long v : values) {
        out << separator << v;
        separator = ",";
    }
    return out.str();
}

} // namespace

const char* nameOf(Name name)
{
    switch (name) {
    case Name::MainWin: return "MainWin";
    case Name::InputBox: return "InputBox";
    case Name::OutputBox: return "OutputBox";
    case Name::Min: return "Min";
    case Name::CloseB: return "CloseB";
    case Name::MinHolder: return "MinHolder";
    case Name::CloseHolder: return "CloseHolder";
    case Name::TempHolder: return "TempHolder";
    }
    // Reached only by a value that is none of the names above.
    return "?";
}

// Matches at the start of a line only: "setText" finds the calls for both boxes, "setText
// InputBox" those for one, and "width" does not find "screenWidth". An empty prefix returns the
// whole log.
std::vector<std::string> RecordingServices::callsNamed(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& call : log)
        if (call.rfind(prefix, 0) == 0)
            found.push_back(call);
    return found;
}

WindowHandle RecordingServices::hWnd()
{
    log.push_back("hWnd");
    return kWindow;
}

double RecordingServices::width()
{
    log.push_back("width");
    return windowW;
}

double RecordingServices::height()
{
    log.push_back("height");
    return windowH;
}

void RecordingServices::setLeft(double twips)
{
    // The cast drops the fraction, so 7582.5 is logged as "setLeft 7582".
    log.push_back("setLeft " + format({static_cast<long long>(twips)}));
}

void RecordingServices::setTop(double twips)
{
    log.push_back("setTop " + format({static_cast<long long>(twips)}));
}

void RecordingServices::show()
{
    log.push_back("show");
}

void RecordingServices::setAutoRedraw(bool on)
{
    log.push_back(on ? "setAutoRedraw true" : "setAutoRedraw false");
}

PictureHandle RecordingServices::picture()
{
    log.push_back("picture");
    return kSkin;
}

int RecordingServices::scaleWidth()
{
    log.push_back("scaleWidth");
    return clientW;
}

int RecordingServices::scaleHeight()
{
    log.push_back("scaleHeight");
    return clientH;
}

void RecordingServices::paintPicture(PictureHandle picture, int x, int y, int width, int height)
{
    log.push_back("paintPicture " + format({static_cast<long long>(picture), x, y, width, height}));
}

void RecordingServices::setWindowState(WindowState state)
{
    log.push_back("setWindowState " + format({static_cast<int>(state)}));
    // Follows the latest call, so any other state clears it again.
    minimized = state == WindowState::Minimized;
}

void RecordingServices::unload()
{
    log.push_back("unload");
    // Only a flag: calls made after it are still logged and answered.
    unloaded = true;
}

double RecordingServices::screenWidth()
{
    log.push_back("screenWidth");
    return screenW;
}

double RecordingServices::screenHeight()
{
    log.push_back("screenHeight");
    return screenH;
}

double RecordingServices::twipsPerPixelX()
{
    log.push_back("twipsPerPixelX");
    return tppX;
}

double RecordingServices::twipsPerPixelY()
{
    log.push_back("twipsPerPixelY");
    return tppY;
}

std::u16string RecordingServices::text(Name box)
{
    log.push_back(std::string("text ") + nameOf(box));
    // A box that was given no text answers with an empty string, and the lookup adds it to
    // `texts`.
    return texts[box];
}

void RecordingServices::setText(Name box, std::u16string_view text)
{
    // The log names the box but not the text; look in `texts` for that.
    log.push_back(std::string("setText ") + nameOf(box));
    texts[box] = text;
}

void RecordingServices::setSelStart(Name box, std::int32_t start)
{
    log.push_back(std::string("setSelStart ") + nameOf(box) + " " + format({start}));
    // One value serves all boxes, so the last call wins; only the log tells which box it was for.
    selStart = start;
}

void RecordingServices::setSelLength(Name box, std::int32_t length)
{
    log.push_back(std::string("setSelLength ") + nameOf(box) + " " + format({length}));
    selLength = length;
}

PictureHandle RecordingServices::imagePicture(Name image)
{
    log.push_back(std::string("imagePicture ") + nameOf(image));
    // An image without a picture answers 0 and gains an entry in `pictures`.
    return pictures[image];
}

void RecordingServices::setImagePicture(Name image, PictureHandle picture)
{
    log.push_back(std::string("setImagePicture ") + nameOf(image) + " " +
                  format({static_cast<long long>(picture)}));
    pictures[image] = picture;
}

// Handles count up and are not used again, so a log line such as "CreateRectRgn 0,0,10,10 -> 100"
// identifies one region for the object's whole life.
RegionHandle RecordingServices::newRegion(std::string call)
{
    const RegionHandle handle = nextRegion_++;
    liveRegions.insert(handle);
    log.push_back(std::move(call) + " -> " + format({static_cast<long long>(handle)}));
    return handle;
}

RegionHandle RecordingServices::CreateRectRgn(int left, int top, int right, int bottom)
{
    return newRegion("CreateRectRgn " + format({left, top, right, bottom}));
}

RegionHandle RecordingServices::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return newRegion("CreateEllipticRgn " + format({left, top, right, bottom}));
}

RegionHandle RecordingServices::CreateRoundRectRgn(int left, int top, int right, int bottom, int cw,
                                                   int ch)
{
    return newRegion("CreateRoundRectRgn " + format({left, top, right, bottom, cw, ch}));
}

// Combining neither makes nor frees a handle: all three regions stay as live as they were, and the
// caller still has to delete its sources.
int RecordingServices::CombineRgn(RegionHandle dest, RegionHandle src1, RegionHandle src2, int mode)
{
    log.push_back("CombineRgn " +
                  format({static_cast<long long>(dest), static_cast<long long>(src1),
                          static_cast<long long>(src2), mode}));
    return 3;
}

bool RecordingServices::DeleteObject(RegionHandle region)
{
    log.push_back("DeleteObject " + format({static_cast<long long>(region)}));
    // False for a handle that is unknown, already deleted or already given to the window.
    return liveRegions.erase(region) != 0;
}

int RecordingServices::SetWindowRgn(WindowHandle window, RegionHandle region, bool redraw)
{
    log.push_back("SetWindowRgn " +
                  format({static_cast<long long>(window), static_cast<long long>(region), redraw}));
    windowRegion = region;
    // Windows owns a region once it is set on a window, so it leaves the live set here without a
    // DeleteObject, and a later attempt to delete it returns false.
    liveRegions.erase(region);
    return 1;
}

bool RecordingServices::ReleaseCapture()
{
    log.push_back("ReleaseCapture");
    return true;
}

std::intptr_t RecordingServices::SendMessageA(WindowHandle window, unsigned message,
                                              std::uintptr_t wParam, std::intptr_t lParam)
{
    // A nonzero lParam is read as the address of a 32-bit integer, so it must point to one. The
    // log says "&0" when that integer is zero and "?" otherwise, null included, which keeps
    // addresses that vary from run to run out of it.
    const bool pointsToZero = lParam != 0 && *reinterpret_cast<const std::int32_t*>(lParam) == 0;
    log.push_back(
        "SendMessageA " +
        format({static_cast<long long>(window), message, static_cast<long long>(wParam)}) +
        (pointsToZero ? " &0" : " ?"));
    return 0;
}

} // namespace glimmox::testing
