// A save on storage that turned read-only (or full) is still read: the game plays on from it,
// writes report failure and keep their values, and once the storage takes writes again every
// change made meanwhile reaches the disk. Needs a read-only bind mount (root); skipped without.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include "PrefTestUtil.h"
#include "engine/prefs/PrefStore.h"

using eng::PrefStore;
using namespace prefs_test;

namespace {
bool Remount(const std::string& dir, bool readOnly) {
  const unsigned long flags = MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0);
  return ::mount(nullptr, dir.c_str(), nullptr, flags, nullptr) == 0;
}
}  // namespace

TEST(PrefStoreReadOnly, PlaysOnFromAReadOnlySaveAndWritesOnceItCan) {
  eng::Log::SetQuiet(true);
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    s.SetInt("level", 8);
    s.SetString("longmoney", "22222");
  }
  if (::mount(dir.path().c_str(), dir.path().c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "no bind mounts here (needs root)";
  struct Unmount {
    std::string d;
    ~Unmount() { ::umount(d.c_str()); }
  } unmount{dir.path()};
  ASSERT_TRUE(Remount(dir.path(), true));

  PrefStore s;
  EXPECT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.GetInt("level"), 8);
  EXPECT_EQ(s.GetString("longmoney"), "22222");
  EXPECT_TRUE(s.SavesFailing());
  EXPECT_FALSE(s.SetInt("level", 9));  // not saved, but kept
  EXPECT_EQ(s.GetInt("level"), 9);

  ASSERT_TRUE(Remount(dir.path(), false));
  EXPECT_TRUE(s.SetString("longmoney", "30000"));
  EXPECT_FALSE(s.SavesFailing());
  s.Close();
  PrefStore after;
  ASSERT_TRUE(after.Open(dir.path()));
  EXPECT_EQ(after.GetInt("level"), 9);  // the change made while it was read-only
  EXPECT_EQ(after.GetString("longmoney"), "30000");
}
