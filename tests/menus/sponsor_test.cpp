// The promotion button of the main menu: the first game for TIME seconds, then the
// second, and so on, with exactly one swap pending at any time; a press opens the game
// on show.
#include "MenuSession.h"
#include "menus/SponserUrls.h"
#include "scenes/menus/GameLinks.h"

using namespace menus_testing;

TEST_F(MenuSession, ThePromotionButtonSwapsItsGameEveryTimeSeconds) {
  const scenes::GameLinks& links = scenes::gameLinks(*e);
  play({"net none", "load MainMenu"});
  auto* sponsor = e->findBehaviour<SponserUrls>();
  ASSERT_NE(sponsor, nullptr);
  ASSERT_GT(sponsor->TIME, 0.5f);
  auto pending = [&] {
    return std::pair{sponsor->isInvoking("ChangeOneFunction"), sponsor->isInvoking("ChangeTwoFunction")};
  };
  auto showing = [&](const std::string& url, const std::string& sprite) {
    play({"click SponsorBtn"});
    EXPECT_EQ(urls(), std::vector<std::string>{url});
    EXPECT_EQ(get("SponsorBtn")["sprite"], sprite);
  };

  showing(links.GameOneURL, links.GameOneImage);
  EXPECT_EQ(pending(), std::pair(false, true));
  play({"seconds " + std::to_string(sponsor->TIME - 0.2f)});
  showing(links.GameOneURL, links.GameOneImage);
  play({"seconds 0.3"});
  showing(links.GameTwoURL, links.GameTwoImage);
  EXPECT_EQ(pending(), std::pair(true, false));
  play({"seconds " + std::to_string(sponsor->TIME)});
  showing(links.GameOneURL, links.GameOneImage);
  EXPECT_EQ(pending(), std::pair(false, true));
}
