#pragma once

#include "platform/FormDefinition.h"

#include <QPixmap>

class QWidget;

namespace glimmox::qt {

// The picture the program carries as ASSET; a null pixmap for Asset::None.
QPixmap ReadAsset(Asset asset);

// Gives WINDOW the application's icon once it has painted its first frame.
void SetIconAfterFirstFrame(QWidget* window);

} // namespace glimmox::qt
