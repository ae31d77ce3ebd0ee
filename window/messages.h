// Every text that the window shows in a box, in the user's language: the one place where the
// reasons that the layers below return become words.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/places/app_data_places.h"
#include "platform/text/translation.h"

namespace kestrova {

// The boxes' texts in English; they are shown in the user's language.
inline constexpr std::string_view kAccountNotFound =
    N_("That account could not be found on this computer!");
inline constexpr std::string_view kNoWinks = N_("No Winks exist for this user!");
inline constexpr std::string_view kStraySpace =
    N_("The sign-in name begins or ends with a space.");

// The no-Winks text, the confirmation text for `shown` Winks, and the success text.
std::string NoWinksText();
std::string ConfirmationText(int shown);
std::string WinksDeletedText();

// The not-found text for the name the user typed, and after an empty line what there is to say
// of the places searched: the Wine prefixes (at most ten, then how many more) or that there
// were none, and those that could not be read. Nothing is said of them when a place named at
// start was refused (the user was told then), nor for a search of places without names
// (Windows' one profile). When the name begins or ends with a space, an empty line and a
// sentence saying so close the text.
std::string NotFoundText(std::string_view typed_name, const PlaceList& searched,
                         bool refused_at_start);

// Why a place named at start was refused, and on the next line the folder when there is one;
// for a folder that could not be read, the system's reason on the line after.
std::string RefusedPlaceText(const RefusedPlace& refused);

// The data folder of `messenger` (a Messenger's name: "MSN Messenger"), or a Winks folder, at
// `folder` could not be read, and why.
std::string MessengerUnreadableText(std::string_view messenger, std::string_view folder,
                                    const std::error_code& error);
std::string WinksUnreadableText(std::string_view folder, const std::error_code& error);

// After a delete: `count` Winks stayed, the first at `first_path` for `error`; or, with none
// left to name, the Winks folder `folder` could not be read.
std::string WinksLeftText(int count, std::string_view first_path, const std::error_code& error);
std::string WinksNotDeletedText(std::string_view folder, const std::error_code& error);

// The web site could not be opened, and why.
std::string WebsiteFailureText(std::string_view address, const std::error_code& error);

// A reason in the user's words: Kestrova's own reasons from the catalogue, the system's as the
// system says them (without the line break some systems end them with).
std::string ReasonText(const std::error_code& error);

}  // namespace kestrova
