// What screen readers learn of the dialog's controls through Active Accessibility, where the
// system's standard objects would not tell it right: the link, which they would take for plain
// text, and the text box, which they would name after the label made before it.
#pragma once

#include "window/win/dialog_controls.h"

namespace kestrova::win {

// Makes the link answer WM_GETOBJECT with the standard object of its window made a link (its
// role, linked and focusable, its address as its name, its tooltip as its description, "Jump"
// as its default action, which clicks it) and the text box with its standard object named by
// "Sign-In Name:". Every other control keeps its standard object. Call once the controls exist,
// on the window's thread, which this joins to a COM apartment so that other processes can
// reach the objects.
void ServeAccessibleObjects(const DialogControls& dialog);

}  // namespace kestrova::win
