// What screen readers learn of the dialog's controls through Active Accessibility, where the
// system's standard objects would not tell it right: the link, which they would take for plain
// text, and the text box, which they would name after the label made before it.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include "window/win/dialog_controls.h"

namespace kestrova::win {

// The link's object: `standard`, the standard object of the link's window, made a link (its
// role; linked, and neither read-only nor focusable, as it takes no focus; its address as its
// name, its tooltip as its description, "Jump" as its default action, which clicks it unless
// the window is disabled while a box is up). Takes over the caller's reference to `standard`
// and comes with one reference of its own.
IAccessible* LinkObject(HWND link, IAccessible* standard);

// The text box's object: `standard`, named by "Sign-In Name:". References as LinkObject's.
IAccessible* TextBoxObject(HWND text_box, IAccessible* standard);

// Makes the link and the text box answer WM_GETOBJECT with their objects above; every other
// control keeps its standard object. Call once the controls exist, on the window's thread,
// which this joins to a COM apartment so that other processes can reach the objects.
void ServeAccessibleObjects(const DialogControls& dialog);

}  // namespace kestrova::win
