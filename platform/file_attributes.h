// The file attribute bits that a listing's mask admits, with the shell's own values.
#pragma once

namespace kestrova {

inline constexpr unsigned kAttributeHidden = 2;
inline constexpr unsigned kAttributeSystem = 4;
inline constexpr unsigned kAttributeDirectory = 16;

}  // namespace kestrova
