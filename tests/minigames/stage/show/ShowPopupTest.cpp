/*
 * Checks the final score's star and title thresholds and the crop that lets a picture fill its
 * frame, both through static functions that need no popup on screen.
 */
#include <gtest/gtest.h>

#include "minigames/stage/show/ShowFinalUIPopupViw.h"
#include "minigames/stage/show/ShowPicture.h"

namespace nuvo {
namespace {

TEST(ShowFinalScore, StarsAndTitleChangeExactlyAtTheirThresholds) {
  struct Case {
    int total, stars;
    std::string_view title;
  };
  // Stars and titles have separate steps: 600 adds a star but keeps the title of 599.
  for (const Case& c : {Case{0, 1, "txt_theate_do_better"}, Case{599, 1, "txt_theate_do_better"},
                        Case{600, 2, "txt_theate_do_better"}, Case{1000, 3, "txt_theate_good_show"},
                        Case{1900, 4, "txt_theate_awesome_show"}, Case{2800, 5, "txt_theate_perfect_show"}}) {
    EXPECT_EQ(ShowFinalUIPopupViw::StarsFor(c.total), c.stars) << c.total;
    EXPECT_EQ(ShowFinalUIPopupViw::TitleFor(c.total), c.title) << c.total;
  }
}

TEST(ShowPicture, ATallerPictureKeepsItsWidthAndAWiderOneItsHeight) {
  // The crop is in fractions of the picture: 100 of 200 rows fit, so height is 0.5 and y is (1 -
  // 0.5) / 2 = 0.25.
  const Rect tall = ShowPicture::FillCrop({100, 200}, {100, 100});
  EXPECT_FLOAT_EQ(tall.width, 1);
  EXPECT_FLOAT_EQ(tall.height, 0.5f);
  EXPECT_FLOAT_EQ(tall.y, 0.25f);

  const Rect wide = ShowPicture::FillCrop({683, 384}, {350, 350});
  EXPECT_FLOAT_EQ(wide.height, 1);
  EXPECT_NEAR(wide.width, 384.f / 683, 1e-5);
  EXPECT_NEAR(wide.x, (1 - 384.f / 683) / 2, 1e-5);
}

}  // namespace
}  // namespace nuvo
