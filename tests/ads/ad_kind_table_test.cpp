// The kind tables: a kind runs its row's step; a kind without a row, or with a row that
// is not wired yet, runs nothing; a test's stand-in row is put back as it was.
#include <gtest/gtest.h>

#include "ads/AdDispatchTables.h"
#include "ads/AdKindTable.h"

TEST(AdKindTable, RunsOnlyWiredRowsAndRestoresOverriddenOnes) {
  int ran = 0;
  AdKindTable table{{0, [&] { ++ran; }}, {1, {}}};
  for (int kind : {1, 2, -1}) table.run(kind);
  EXPECT_EQ(ran, 0) << "unwired and unknown kinds continue nothing";
  table.run(0);
  EXPECT_EQ(ran, 1);
  {
    AdKindTable::Override a(table, 1, [&] { ran += 10; });
    AdKindTable::Override b(table, 7, [&] { ran += 100; });
    table.run(1);
    table.run(7);
    EXPECT_EQ(ran, 111);
  }
  table.run(1);
  table.run(7);
  EXPECT_EQ(ran, 111);
  EXPECT_TRUE(table.hasRow(1));
  EXPECT_FALSE(table.hasRow(7));
}

TEST(AdKindTable, TheGameDefinesInterstitialKindsZeroToFourAndRewardKindsZeroToFive) {
  for (int kind = 0; kind <= 4; ++kind) EXPECT_TRUE(interstitialKinds().hasRow(kind)) << kind;
  EXPECT_FALSE(interstitialKinds().hasRow(5));
  for (int kind = 0; kind <= 5; ++kind) EXPECT_TRUE(rewardKinds().hasRow(kind)) << kind;
  EXPECT_FALSE(rewardKinds().hasRow(6));
}
