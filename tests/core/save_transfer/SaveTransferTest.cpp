// Carrying a save by file: what is exported comes back identical, and a damaged or foreign file
// is refused whole, with the store (in memory and on disk) exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/SaveTransfer.h"
#include "engine/prefs/PrefArchive.h"
#include "engine/prefs/PrefStore.h"
#include "tests/app/ProcessUtil.h"
#include "tests/engine/prefs/PrefTestUtil.h"

namespace tt {
namespace {

using eng::PrefStore;
using nlohmann::json;
using prefs_test::TempDir;

// A save deep into a game: every kind of key the game writes.
void FillRich(PrefStore& s) {
  s.SetInt("level", 57);
  s.SetInt("weekday", 4);
  s.SetString("longmoney", "9876543210");
  s.SetString("btcAmount", "12.375");
  s.SetString("btcRate", "1.08");
  s.SetInt("savedTime", 1798700000);
  s.SetInt("firstrun", 1);
  s.SetInt("charChosen", 1);
  s.SetInt("haptics", 0);
  s.SetInt("music", 0);
  s.SetInt("sfx", 1);
  s.SetInt("gift", 60);
  s.SetInt("mining", 7);
  s.SetString("pc", "11100");
  s.SetInt("pcselected", 2);
  s.SetString("char", "1101");
  s.SetInt("charselected", 3);
  s.SetString("car", "0010000000");
  s.SetInt("carselected", -1);
  s.SetString("realestate", "110000");
  s.SetString("watch", "");
  s.SetString("language", "de");
  s.SetInt("notation", 2);
  s.SetInt("palette", 1);
  s.SetString("outfit1", "0.0,3.0,1.0,1.0,0.0,1.2,0.0,1.0,0.0");
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The entries as a second store reads them from disk.
PrefStore::Value ValueOnDisk(const std::string& dir, const std::string& key) {
  PrefStore s;
  s.Open(dir);
  for (const auto& e : s.Entries())
    if (e.key == key) return e.value;
  return PrefStore::Value(std::string("<missing>"));
}

TEST(SaveTransfer, ARichSaveComesBackIdenticalInAnotherStore) {
  TempDir from, to;
  std::vector<PrefStore::Entry> exported;
  const std::string file = from / "carried.json";
  {
    PrefStore a;
    ASSERT_TRUE(a.Open(from.path()));
    FillRich(a);
    exported = a.Entries();
    const auto r = SaveTransfer::Export(a, file);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.message.find(file), std::string::npos) << "says where: " << r.message;
  }
  PrefStore b;
  ASSERT_TRUE(b.Open(to.path()));
  b.SetInt("level", 3);
  b.SetString("house", "1");  // a key the carried save does not have: it must go
  const auto old = b.Entries();
  const auto r = SaveTransfer::Import(b, file);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(b.Entries(), exported);
  b.Close();
  PrefStore reopened;
  ASSERT_TRUE(reopened.Open(to.path()));
  EXPECT_EQ(reopened.Entries(), exported) << "the import reached the disk";

  // The store it replaced is kept whole beside it.
  const std::string backup = to / (std::string("prefs.sqlite3") + SaveTransfer::kBackupSuffix);
  ASSERT_TRUE(std::filesystem::exists(backup));
  TempDir restored;
  std::filesystem::copy_file(backup, restored / "prefs.sqlite3");
  PrefStore previous;
  ASSERT_TRUE(previous.Open(restored.path()));
  EXPECT_EQ(previous.Entries(), old);
}

// The good file's document, changed by `edit`; the checksum is made right again unless the
// edit is about the checksum, so each case trips exactly the check it names.
std::string Edited(const std::string& good, const std::function<void(json&)>& edit, bool resum = true) {
  json doc = json::parse(good);
  edit(doc);
  if (resum) doc["checksum"] = eng::PrefArchive::Checksum(doc["keys"].dump());
  return doc.dump(1);
}

void SetKey(json& doc, const std::string& key, json value) {
  for (json& k : doc["keys"])
    if (k["key"] == key) k["value"] = std::move(value);
}

TEST(SaveTransfer, ADamagedOrForeignFileIsRefusedAndTheStoreStaysAsItWas) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  FillRich(s);
  const std::string goodPath = dir / "good.json";
  ASSERT_TRUE(SaveTransfer::Export(s, goodPath).ok);
  const std::string good = ReadAll(goodPath);
  s.SetInt("level", 12);  // the store now differs from the file, so a wrong import would show
  const auto before = s.Entries();

  struct Case {
    const char* name;
    std::function<std::string()> file;  // writes the file, returns its path
    const char* says;                   // part of the message
  };
  auto text = [&](const char* name, std::string body) {
    return [&dir, name, body] {
      WriteAll(dir / name, body);
      return dir / name;
    };
  };
  const Case cases[] = {
      {"truncated", text("cut.json", good.substr(0, good.size() / 2)), "cut short"},
      {"not JSON at all", text("junk.json", "PK\x03\x04 this is a zip"), "not a complete save"},
      {"wrong checksum",
       text("sum.json", Edited(good, [](json& d) { SetKey(d, "gift", 61); }, /*resum=*/false)), "checksum"},
      {"wrong version", text("ver.json", Edited(good, [](json& d) { d["version"] = 2; })), "version 2"},
      {"another game's file", text("fmt.json", Edited(good, [](json& d) { d["format"] = "other"; })),
       "not a save of this game"},
      {"level -5", text("lvl.json", Edited(good, [](json& d) { SetKey(d, "level", -5); })), "\"level\""},
      {"weekday 7", text("wd.json", Edited(good, [](json& d) { SetKey(d, "weekday", 7); })), "\"weekday\""},
      {"money abc", text("money.json", Edited(good, [](json& d) { SetKey(d, "longmoney", "abc"); })),
       "\"longmoney\""},
      {"money as a number", text("money2.json", Edited(good, [](json& d) {
                                   for (json& k : d["keys"])
                                     if (k["key"] == "longmoney") k = {{"key", "longmoney"}, {"type", "int"}, {"value", 5}};
                                 })),
       "\"longmoney\" should be a text"},
      {"ownership with letters", text("own.json", Edited(good, [](json& d) { SetKey(d, "car", "01x0"); })),
       "\"car\""},
      {"outfit that is not style.colour pairs",
       text("outfit.json", Edited(good, [](json& d) { SetKey(d, "outfit1", "0.0,3.x"); })), "\"outfit1\""},
      {"bitcoin not a number", text("btc.json", Edited(good, [](json& d) { SetKey(d, "btcAmount", "1e999"); })),
       "\"btcAmount\""},
      {"value of the wrong type", text("type.json", Edited(good, [](json& d) { SetKey(d, "level", "57"); })),
       "not of its type"},
      {"extra unknown key", text("extra.json", Edited(good, [](json& d) {
                                   d["keys"].push_back({{"key", "cheat"}, {"type", "int"}, {"value", 1}});
                                 })),
       "unknown key \"cheat\""},
      {"key twice", text("twice.json", Edited(good, [](json& d) { d["keys"].push_back(d["keys"][0]); })),
       "twice"},
      {"50 MB file",
       [&dir] {
         const std::string p = dir / "huge.json";
         { std::ofstream(p) << "{"; }
         std::filesystem::resize_file(p, 50u << 20);  // sparse: big to ask for, cheap to make
         return p;
       },
       "too big"},
      {"a folder", [&dir] { std::filesystem::create_directory(dir / "folder.json"); return dir / "folder.json"; },
       "not a plain file"},
      {"no such file", [&dir] { return dir / "missing.json"; }, "no file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = SaveTransfer::Import(s, c.file());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("unchanged"), std::string::npos) << r.message;
    EXPECT_EQ(s.Entries(), before);
    EXPECT_EQ(ValueOnDisk(dir.path(), "level"), PrefStore::Value(int64_t{12}));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / (std::string("prefs.sqlite3") + SaveTransfer::kBackupSuffix)))
      << "a refused file leaves no backup behind either";
}

// The command line does the same, outside any window: a save goes from one data folder to
// another, and a refused file ends the run with an error and the message.
TEST(SaveTransfer, CommandLineCarriesASaveBetweenDataFolders) {
  const std::string a = test::FreshDir("export-a"), b = test::FreshDir("export-b");
  const std::string file = a + "/out.json";
  auto out = test::RunGame("--data-dir " + a + " --pref-int level=23 --pref-str longmoney=4500 --export-save " + file);
  ASSERT_EQ(out.exitCode, 0) << out.output;
  EXPECT_NE(out.output.find("Save exported to " + file), std::string::npos) << out.output;
  out = test::RunGame("--data-dir " + b + " --import-save " + file);
  ASSERT_EQ(out.exitCode, 0) << out.output;
  EXPECT_EQ(ValueOnDisk(b, "level"), PrefStore::Value(int64_t{23}));
  EXPECT_EQ(ValueOnDisk(b, "longmoney"), PrefStore::Value(std::string("4500")));

  const std::string bad = test::WriteFile(a, "bad.json", "{\"format\": \"ticker-tycoon-save\"");
  out = test::RunGame("--data-dir " + b + " --pref-int level=24 --import-save " + bad);
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_NE(out.output.find("Save not imported"), std::string::npos) << out.output;
  EXPECT_EQ(ValueOnDisk(b, "level"), PrefStore::Value(int64_t{24}));
  std::filesystem::remove_all(a);
  std::filesystem::remove_all(b);
}

}  // namespace
}  // namespace tt
