/*
 * Paints every picture and encodes it in memory, pairing each file name with its finished bytes;
 * nothing is written to disk here. The icon is painted anew at each size instead of being scaled,
 * and one painting can feed several encoders.
 */
#include "asset_set.h"

#include "bmp_writer.h"
#include "button_painter.h"
#include "ico_writer.h"
#include "icon_painter.h"
#include "png_writer.h"
#include "skin_painter.h"

namespace glimmox::drawing {

std::vector<AssetFile> paintAssets()
{
    using enum ButtonSymbol;
    using enum ButtonState;

    const IconPicture icon16 = paintIcon(16);
    const IconPicture icon32 = paintIcon(32);
    const IconPicture icon48 = paintIcon(48);
    // Size 32 goes in twice, in two colours and in sixteen; size 48 appears only as a PNG.
    const Bytes ico =
        encodeIco({toMonochromeIconImage(icon32), toVgaIconImage(icon32), toVgaIconImage(icon16)});

    return {
        {"skin.bmp", encodeBmp(paintSkin())},
        {"close_normal.bmp", encodeBmp(paintButton(Close, Normal))},
        {"close_pressed.bmp", encodeBmp(paintButton(Close, Pressed))},
        {"min_normal.bmp", encodeBmp(paintButton(Minimise, Normal))},
        {"min_pressed.bmp", encodeBmp(paintButton(Minimise, Pressed))},
        {"glimmox.ico", ico},
        {"glimmox-16.png", encodePng(toRgbaImage(icon16))},
        {"glimmox-32.png", encodePng(toRgbaImage(icon32))},
        {"glimmox-48.png", encodePng(toRgbaImage(icon48))},
    };
}

} // namespace glimmox::drawing
