#pragma once
// Texts shown to the player, by phrase name, with the English fallback.
#include <string>

namespace tt {

std::string Phrase(const char* name, const char* fallback);

}  // namespace tt
