// The program's pictures are XPM text among its resources. They are read
// here directly: through QPixmap's file loading, Qt would first load every
// image format plugin installed, to ask each whether it reads the picture,
// which costs more at start-up than all three pictures together.
#pragma once

#include <QPixmap>

// The XPM picture stored under `resource` (for instance ":/MAINICON"); a null
// pixmap when there is none or its text is no complete XPM picture. The
// layouts name it as their pixmap function, so that their button pictures
// are read this way too.
QPixmap XpmPicture(const char *resource);
