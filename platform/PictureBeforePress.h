#pragma once

#include "WindowingServices.h"

namespace glimmox {

// The program remembers what a picture button showed before its press in the hidden TempHolder
// (chrome/ChromeHandlers.cpp). The release gives it back from there, and so does a press the
// windowing system ends any other way: no layer keeps a memory of its own.
inline void ShowPictureBeforePress(WindowingServices& services, Name button)
{
    services.setImagePicture(button, services.imagePicture(Name::TempHolder));
}

} // namespace glimmox
