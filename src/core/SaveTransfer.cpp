/*
 * Carries the preference store to a JSON file and back. Import passes the text through a size
 * limit, the parser and Check before it hands the entries to the store in a single call. Check
 * gives each entry to CheckOne, which gets a rule from RuleFor and tests the value's type first,
 * then its content. No state is kept between calls; a reason for refusal travels up through the
 * why string into Result.
 */
#include "core/SaveTransfer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"

namespace tt {
namespace {

using Entries = eng::PrefArchive::Entries;

// Int values are stored as numbers and the other kinds as texts; CheckOne relies on this split.
enum class Kind { Int, Money, Decimal, Ownership, Language, Outfit };

// The key is a view: in a rule built by RuleFor it points into the entry's own key, so such a rule
// must not outlive the entry.
struct Rule {
  std::string_view key;
  Kind kind;
  int64_t lo = 0, hi = 0;  // Int: the allowed range; Decimal: lo 1 means above zero
};

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Every key the game writes. A save with any other key is from another game or version.
constexpr Rule kRules[] = {
    {"level", Kind::Int, 1, kInt32Max},
    {"weekday", Kind::Int, 1, 6},
    {"longmoney", Kind::Money},
    {"btcAmount", Kind::Decimal, 0},
    {"btcRate", Kind::Decimal, 1},
    {"savedTime", Kind::Int, 0, kInt32Max},
    {"miningStart", Kind::Int, 0, kInt32Max},
    {"firstrun", Kind::Int, 0, 1},
    {"charChosen", Kind::Int, 0, 1},
    {"review", Kind::Int, 0, 1},
    {"haptics", Kind::Int, 0, 1},
    {"music", Kind::Int, 0, 1},
    {"sfx", Kind::Int, 0, 1},
    {"btctutorial", Kind::Int, 0, 1},
    {"gift", Kind::Int, 0, 100},
    {"mining", Kind::Int, 0, 1000},
    {"btcPriceUplift", Kind::Int, 0, 1000000},
    {"language", Kind::Language},
    {"notation", Kind::Int, 0, 2},
    {"palette", Kind::Int, 0, 1},
};

// Ownership strings and their selection keys ("car", "carselected").
constexpr std::string_view kOwnership[] = {"pc",   "char",  "car",      "house", "plane",     "boat",
                                           "watch", "ring", "necklace", "glass", "realestate"};
// Longest ownership row. The highest selection follows from it, since 64 places are numbered 0 to
// 63.
constexpr size_t kMaxOwnership = 64;
constexpr int64_t kMaxSelection = static_cast<int64_t>(kMaxOwnership) - 1;

// A character's outfit: "outfit<N>" for catalogue position N.
constexpr std::string_view kOutfit = "outfit";
constexpr size_t kMaxOutfit = 256;

// Looks in the fixed table first, then builds a rule in the caller's scratch for the key families,
// so the result lasts no longer than that scratch. A new preference key needs a rule here, or
// Import refuses saves that hold it; Export does not run these rules.
const Rule* RuleFor(std::string_view key, Rule& scratch) {
  for (const Rule& r : kRules)
    if (r.key == key) return &r;
  // One or two digits must follow: "outfit7" and "outfit12" match, "outfit" and "outfit123" do
  // not.
  if (key.size() > kOutfit.size() && key.size() <= kOutfit.size() + 2 && key.starts_with(kOutfit) &&
      key.substr(kOutfit.size()).find_first_not_of("0123456789") == std::string_view::npos) {
    scratch = {key, Kind::Outfit};
    return &scratch;
  }
  for (std::string_view o : kOwnership) {
    if (key == o) {
      scratch = {key, Kind::Ownership};
      return &scratch;
    }
    // 8 is the length of "selected". The exact size rules out anything in between: "carselected"
    // has 3 + 8 = 11 characters.
    if (key.size() == o.size() + 8 && key.starts_with(o) && key.ends_with("selected")) {
      scratch = {key, Kind::Int, -1, kMaxSelection};
      return &scratch;
    }
  }
  return nullptr;
}

// from_chars must use up the whole text, so "12 " and "+5" fail, as does a number beyond int64;
// "-5" passes.
bool WholeText(std::string_view t) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

// from_chars also reads "inf" and "nan" as doubles, hence the finite test.
bool DecimalText(std::string_view t, bool aboveZero) {
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return !t.empty() && ec == std::errc() && end == t.data() + t.size() && std::isfinite(v) &&
         (aboveZero ? v > 0 : v >= 0);
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

bool CheckOne(const eng::PrefStore::Entry& e, std::string* why) {
  Rule scratch{};
  const Rule* r = RuleFor(e.key, scratch);
  if (!r) {
    *why = "it holds the unknown key " + Quoted(e.key);
    return false;
  }
  const int64_t* i = std::get_if<int64_t>(&e.value);
  const std::string* s = std::get_if<std::string>(&e.value);
  const bool wantsInt = r->kind == Kind::Int;
  // Comes before the switch so that the Int case can dereference i.
  if (wantsInt != (i != nullptr)) {
    *why = Quoted(e.key) + " should be " + (wantsInt ? "a whole number" : "a text");
    return false;
  }
  bool ok = true;
  std::string what;
  switch (r->kind) {
    case Kind::Int:
      ok = *i >= r->lo && *i <= r->hi;
      what = "from " + std::to_string(r->lo) + " to " + std::to_string(r->hi);
      break;
    case Kind::Money:
      ok = WholeText(*s);
      what = "an amount in whole dollars";
      break;
    case Kind::Decimal:
      ok = DecimalText(*s, r->lo == 1);
      what = r->lo == 1 ? "a number above 0" : "a number of 0 or more";
      break;
    case Kind::Ownership:
      // An empty row passes; the limit keeps a row within the places a selection can name.
      ok = s->size() <= kMaxOwnership && s->find_first_not_of("01") == std::string::npos;
      what = "a row of 0s and 1s";
      break;
    case Kind::Outfit: {
      // Slots "style.colour" apart by commas, each a pair of whole numbers.
      ok = s->size() <= kMaxOutfit;
      std::string_view rest = *s;
      // "3.1,0.2" gives the slots "3.1" and "0.2". "1.2.3" fails, because the split is at the
      // first dot and "2.3" is not whole. An empty text has no slots and passes.
      while (ok && !rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view slot = rest.substr(0, comma);
        const size_t dot = slot.find('.');
        ok = dot != std::string_view::npos && WholeText(slot.substr(0, dot)) && WholeText(slot.substr(dot + 1));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // A trailing comma leaves nothing to read, which would end the loop as a success, so
        // "3.1," is turned down here.
        if (comma != std::string_view::npos && rest.empty()) ok = false;
      }
      what = "a row of style.colour pairs";
      break;
    }
    case Kind::Language:
      // islower is undefined for a negative char, hence the casts; the size test comes first so
      // that both characters exist.
      ok = s->size() == 2 && std::islower(static_cast<unsigned char>((*s)[0])) &&
           std::islower(static_cast<unsigned char>((*s)[1]));
      what = "a language code";
      break;
  }
  if (!ok) *why = Quoted(e.key) + " should be " + what;
  return ok;
}

}  // namespace

bool SaveTransfer::Check(const Entries& entries, std::string* why) {
  for (const auto& e : entries)
    if (!CheckOne(e, why)) return false;
  return true;
}

std::string SaveTransfer::DefaultPath(const eng::PrefStore& store) {
  if (store.FilePath().empty()) return "";
  return (std::filesystem::path(store.FilePath()).parent_path() / kFileName).string();
}

SaveTransfer::Result SaveTransfer::Export(const eng::PrefStore& store, const std::string& path) {
  if (path.empty()) return {false, "Save not exported: no file to write to."};
  std::string why;
  if (!eng::PrefArchive::WriteFileAtomic(path, eng::PrefArchive::Write(store.Entries(), kFormat, kVersion), &why)) {
    eng::Log::Warn("save export to {} failed: {}", path, why);
    return {false, "Save not exported: " + why + ".", why};
  }
  eng::Log::Info("save exported to {} ({} keys)", path, store.Size());
  return {true, "Save exported to " + path};
}

SaveTransfer::Result SaveTransfer::Import(eng::PrefStore& store, const std::string& path) {
  std::string text, why;
  Entries entries;
  // Each step runs only if the one before passed, so why holds the first failure. An empty path
  // stops the chain before anything fills why, so its reason is set separately.
  const bool good = !path.empty() && eng::PrefArchive::ReadFileBounded(path, kMaxFileBytes, text, &why) &&
                    eng::PrefArchive::Read(text, kFormat, kVersion, entries, &why) && Check(entries, &why);
  if (path.empty()) why = "no file was given";
  if (!good) {
    eng::Log::Warn("save import from {} refused: {}", path, why);
    return {false, "Save not imported: " + why + ". Your save is unchanged.", why};
  }
  const std::string backup = store.FilePath().empty() ? "" : store.FilePath() + kBackupSuffix;
  if (!store.ReplaceAll(entries, backup, &why)) {
    eng::Log::Warn("save import from {} failed: {}", path, why);
    return {false, "Save not imported: " + why + ". Your save is unchanged.", why};
  }
  eng::Log::Info("save imported from {} ({} keys); the old one is kept at {}", path, entries.size(), backup);
  return {true, backup.empty() ? "Save imported from " + path
                               : "Save imported from " + path + "; the old save is kept at " + backup};
}

int SaveTransfer::RunCommandLine(eng::PrefStore& store, const std::string& exportPath, const std::string& importPath) {
  if (exportPath.empty() && importPath.empty()) return -1;
  // Import goes first, so an export in the same run writes the imported save; a failed import
  // returns 1 and skips the export.
  for (const bool importing : {true, false}) {
    const std::string& path = importing ? importPath : exportPath;
    if (path.empty()) continue;
    const Result r = importing ? Import(store, path) : Export(store, path);
    std::fprintf(r.ok ? stdout : stderr, "%s\n", r.message.c_str());
    if (!r.ok) return 1;
  }
  return 0;
}

}  // namespace tt
