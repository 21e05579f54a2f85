#pragma once

class QWidget;

namespace orvex {

// The program's icon for all its windows (from its 48, 128 and 256 px images), set once
// `window` has first been exposed and painted. Decoding the images and handing them to the
// window system took about a tenth of the start-up; the window manager shows the icon a moment
// after the window itself.
void SetProgramIconWhenShown(QWidget& window);

// The program's icon at once.
void SetProgramIcon();

}  // namespace orvex
