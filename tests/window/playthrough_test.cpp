// A whole game typed into the window with the real engine, to one ending.
#include "tests/window/window_fixture.h"

namespace {

using PlayThrough = WindowTest;

TEST_F(PlayThrough, TypedRouteToTheSacrificeEnding) {
  Type("take plasma torch");
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (1): plasma torch");
  for (const char* line : {"take fragments", "use plasma torch", "south"}) Type(line);
  EXPECT_EQ(window->lblStatus()->text(), "Location: Corridor");
  for (const char* line :
       {"west", "take toolkit", "use keycard fragments", "east", "use encrypted keycard", "go bridge", "go escape"}) {
    Type(line);
  }
  EXPECT_EQ(window->lblStatus()->text(), "Location: Escape bay");
  ASSERT_TRUE(window->txtCommandInput()->isEnabled());

  Type("stabilize reactor");

  const QString out = Output();
  EXPECT_TRUE(out.contains(QString::fromUtf8("> stabilize reactor\n\n\U0001F31F SACRIFICE ENDING")));
  EXPECT_TRUE(out.contains("\n\n\n=== GAME OVER ===\n"));
  EXPECT_FALSE(window->txtCommandInput()->isEnabled());
  EXPECT_FALSE(window->btnSubmit()->isEnabled());
  // The ending's reply was quick-saved, after the game had ended.
  ASSERT_TRUE(QFile::exists(QuickSavePath()));
  EXPECT_EQ(WithoutTimestamp(ReadFile(QuickSavePath())), SaveTextOf(*WinMainProbe::Game(*window)));
  EXPECT_TRUE(WinMainProbe::Game(*window)->IsGameEnded());
}

}  // namespace
