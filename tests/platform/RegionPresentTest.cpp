#include "platform/RegionPresent.h"

#include <gtest/gtest.h>

namespace {

struct JoinCase {
  const char* name;
  std::vector<RegionBox> boxes;
  size_t copies;
};

bool Inside(const RegionBox& inner, const RegionBox& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

class JoinBoxes : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinBoxes, NearBoxesShareACopyAndEveryBoxIsCopied) {
  const JoinCase& c = GetParam();
  const std::vector<RegionBox> copies = JoinBoxesForCopy(c.boxes.data(), int(c.boxes.size()));
  EXPECT_EQ(copies.size(), c.copies);
  for (const RegionBox& box : c.boxes) {
    if (box.width <= 0 || box.height <= 0) continue;
    bool covered = false;
    for (const RegionBox& copy : copies) covered = covered || Inside(box, copy);
    EXPECT_TRUE(covered) << box.x << "," << box.y << " " << box.width << "x" << box.height;
  }
  long copied = 0, damaged = 0;
  for (const RegionBox& copy : copies) copied += long(copy.width) * copy.height;
  for (const RegionBox& box : c.boxes)
    if (box.width > 0 && box.height > 0) damaged += long(box.width) * box.height;
  EXPECT_LE(copied, damaged + long(c.boxes.size()) * CopyOverheadPixels) << "no copy of much more than changed";
}

INSTANTIATE_TEST_SUITE_P(
    Copies, JoinBoxes,
    ::testing::Values(JoinCase{"Nothing", {}, 0}, JoinCase{"EmptyBoxesAreLeftOut", {{10, 10, 0, 5}, {3, 3, 4, 0}}, 0},
                      JoinCase{"OneBox", {{100, 100, 64, 32}}, 1},
                      // A moving pile of chips: the rows of cells it crosses, one above the other.
                      JoinCase{"AStaircaseOfCellsIsOneCopy", {{96, 64, 64, 32}, {64, 96, 96, 32}, {64, 128, 64, 32}}, 1},
                      JoinCase{"SmallChangesNearEachOtherShareACopy", {{0, 0, 32, 32}, {250, 200, 32, 32}}, 1},
                      // Two large changes in opposite corners: one copy would take the whole window.
                      JoinCase{"FarApartLargeBoxesStayApart", {{0, 0, 200, 200}, {824, 568, 200, 200}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
