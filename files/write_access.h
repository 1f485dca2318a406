#pragma once
// Whether this user can write the folders the program writes (the program folder, the students'
// folder), found before any work is done rather than when the pupil's file is written at the end
// of his session; and what to tell him when he cannot.

#include <string>

namespace abaquix {

// The folder takes a new file: a hidden temporary file is made in it and removed, as a write
// would. A folder that does not exist takes nothing.
bool dossierinscriptible(const std::string& dossier);

// The folder named, and what to do: join the group that may write it (the package's program
// folder is its group abaquix's), then log in again; or, when no group may, be given the right.
// `saut` breaks the lines.
std::string messagedossierfermé(const std::string& dossier, const std::string& saut);

} // namespace abaquix
