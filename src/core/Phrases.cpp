/*
 * Forwards both name and fallback to the localization service.
 */
#include "core/Phrases.h"

#include "services/Services.h"

namespace tt {

std::string Phrase(const char* name, const char* fallback) { return Services::loc().Get(name, fallback); }

}  // namespace tt
