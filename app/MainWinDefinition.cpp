/*
 * Describes the main window as one table: its settings, its controls with their places and
 * pictures, and the handlers bound to their events. Nothing here runs a handler or creates a
 * window. The table is built on the first request and then shared by later callers.
 */
#include "MainWinDefinition.h"

#include "LoadSequence.h"
#include "chrome/ChromeHandlers.h"
#include "mirror/MirrorHandlers.h"

namespace glimmox {

namespace {

constexpr int kNoBorder = 0;
constexpr int kScalePixels = 3;

// Places and sizes in twips; at 15 twips per pixel the client area is 269 by 106 pixels.
WindowDefinition build()
{
    using enum Name;
    using enum ControlKind;
    // Control rows are positional, so their values must keep this order. InputBox at 510, 450 and
    // sized 3015 by 315 twips is 201 by 21 pixels at 34, 30. MinHolder and CloseHolder carry the
    // pressed pictures that the press handlers copy onto the buttons; TempHolder starts without
    // one because a press stores the button's current picture there.
    return WindowDefinition{
        .caption = u"Glimmox",
        .left = 1530,
        .top = 1950,
        .width = 4035,
        .height = 1590,
        .borderStyle = kNoBorder,
        .maxButton = false,
        .minButton = false,
        .scaleMode = kScalePixels,
        .picture = Asset::Skin,
        .controls =
            {
                {InputBox, TextBox, 510, 450, 3015, 315, true, false, 0, Asset::None,
                 MessageId::InputBoxName},
                {OutputBox, TextBox, 510, 810, 3015, 315, true, true, 1, Asset::None,
                 MessageId::OutputBoxName},
                {Min, Image, 3015, 150, 240, 210, true, false, -1, Asset::MinNormal,
                 MessageId::MinName},
                {CloseB, Image, 3285, 150, 240, 210, true, false, -1, Asset::CloseNormal,
                 MessageId::CloseName},
                {MinHolder, Image, 240, 240, 240, 210, false, false, -1, Asset::MinPressed,
                 std::nullopt},
                {CloseHolder, Image, 600, 120, 240, 210, false, false, -1, Asset::ClosePressed,
                 std::nullopt},
                {TempHolder, Image, 360, 120, 255, 255, false, false, -1, Asset::None,
                 std::nullopt},
            },
        .bindings =
            {
                {MainWin, Event::Load, MainWinLoad},
                {MainWin, Event::MouseDown, MainWinMouseDown},
                {InputBox, Event::Change, InputBoxChange},
                {OutputBox, Event::Click, OutputBoxClick},
                {Min, Event::MouseDown, MinMouseDown},
                {Min, Event::MouseUp, MinMouseUp},
                {CloseB, Event::MouseDown, CloseBMouseDown},
                {CloseB, Event::MouseUp, CloseBMouseUp},
            },
    };
}

} // namespace

const WindowDefinition& MainWinDefinition()
{
    // Initialised once, on the first call, so the returned reference stays valid until static
    // destruction.
    static const WindowDefinition definition = build();
    return definition;
}

} // namespace glimmox
