// Every picture, icon and mouse pointer of the program. Each is made once and then
// only handed out; nothing here is drawn again while the program runs.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace luventa::assets {

// Main window.
const QImage& openSwitch();   // 49 x 41, picture 1 of imlR
const QImage& closedSwitch(); // 49 x 41, picture 2 of imlR
const QImage& darkLamp();     // 33 x 33, picture 1 of imlL
const QImage& litLamp();      // 33 x 33, picture 2 of imlL
const QImage& hintBubble();   // 128 x 95, the start hint
QCursor handPointer();        // over the switch pictures; hot spot at the centre (16, 16)

// Shared by all three windows.
QIcon windowIcon(); // 16 x 16 and 32 x 32, fully opaque

// Information windows.
const QImage& explanationsPicture(); // 505 x 261, background of frmHelp
const QImage& emblemPicture();       // 385 x 229, background of frmAbout
QCursor linkCursor();                // over the About window's link; hot spot (12, 1)

// The images inside the cursors and the icon.
const QImage& handPointerImage();        // 32 x 32, transparent around the hand
const QImage& linkCursorImage();         // 32 x 32, transparent around the hand
const QImage& windowIconImage(int size); // size 16 gives the 16 x 16 image, else 32 x 32

} // namespace luventa::assets
