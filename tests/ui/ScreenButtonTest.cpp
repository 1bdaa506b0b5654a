#include "base/ByteStream.h"
#include "ui/ScreenButton.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenButtonTest, StoredFormHasTheFixedOffsets) {
  ScreenButton b;
  b.name = "RaisePlus2";
  b.disabled = true;
  b.visible = false;
  b.added = true;
  b.x = -5;
  b.y = 700;
  b.right = 123;
  b.bottom = 764;
  b.picture = "ShortButton";
  b.caption = "All-in $1000";
  b.textColor = 0x11223344u;
  b.hoverTextColor = 0xAABBCCDDu;
  b.textSize = 24;
  b.hitWidth = -128;
  b.hitHeight = 64;

  ByteWriter out;
  b.Write(out);
  const auto& d = out.Data();
  ASSERT_EQ(d.size(), ScreenButton::StoredSize);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[0])), "RaisePlus2");
  EXPECT_EQ(d[255], 1);
  EXPECT_EQ(d[256], 0);
  EXPECT_EQ(d[257], 1);
  EXPECT_EQ(d[260], 0xFB);  // x = -5, little-endian
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[276])), "ShortButton");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d[531])), "All-in $1000");
  EXPECT_EQ(d[786], 0x44) << "colours are stored red first";
  EXPECT_EQ(d[793], 0xAA);
  EXPECT_EQ(d[796], 24);
  EXPECT_EQ(d[800], 0x80);
  EXPECT_EQ(d[802], 64);

  ByteReader in(d);
  ScreenButton back;
  back.Read(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(back, b);
}

TEST(ScreenButtonTest, TextWithoutTerminatorFailsTheRead) {
  ScreenButton b;
  ByteWriter out;
  b.Write(out);
  for (int i = 0; i < 255; ++i) out.Data()[i] = 'x';
  ByteReader in(out.Data());
  ScreenButton back;
  back.Read(in);
  EXPECT_TRUE(in.Failed());
}

}  // namespace
