// For the fault tests: a press by a user whom a folder's mode binds.
#pragma once

#include <vector>

#include "tests/faults/account_snapshot.h"

namespace kestrova::faults {

// Presses Delete Winks in a child process that runs as the unprivileged user nobody, whom a
// folder's mode binds as it does not bind root, and gives back the boxes it showed.
std::vector<ShownBox> PressAsNobody(AccountFixture& account);

// The boxes of one press that a folder's mode binds: as nobody when running as root,
// otherwise in this process.
std::vector<ShownBox> PressBoundByModes(AccountFixture& account);

}  // namespace kestrova::faults
