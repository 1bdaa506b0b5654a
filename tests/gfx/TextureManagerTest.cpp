#include "gfx/TextureManager.h"

#include "gfx/Frame.h"
#include "gfx/Texture.h"
#include "NullRendererFixture.h"
#include "support/RenderTestFiles.h"

namespace {

class TextureManagerTest : public NullRendererTest {
 protected:
  TextureManager textures;
  TextureList list;
};

TEST_F(TextureManagerTest, NamesOfOnePathShareOneUpload) {
  WriteTestFile("x.bmp", MakeSolidBmp(4, 4, 24, 0xff0000ff));
  textures.Load(list, "A", "x.bmp");
  textures.Load(list, "B", "x.bmp");
  EXPECT_EQ(backend.TexturesCreated(), 1u);
  EXPECT_NE(textures.Get("A"), 0u);
  EXPECT_EQ(textures.Get("A"), textures.Get("B"));
  EXPECT_EQ(textures.TexturesByPath["x.bmp"], textures.Get("A"));
  // The second name came through the path: only the loaded one is appended to the list.
  EXPECT_EQ(list.Names(), std::vector<std::string>{"A"});
}

TEST_F(TextureManagerTest, KnownNameKeepsItsTextureAndDoesNotLoadAnotherPath) {
  WriteTestFile("x.bmp", MakeSolidBmp(4, 4, 24, 0xff0000ff));
  WriteTestFile("y.bmp", MakeSolidBmp(4, 4, 24, 0xff00ff00));
  textures.Load(list, "A", "x.bmp");
  unsigned first = textures.Get("A");
  textures.Load(list, "A", "y.bmp");
  EXPECT_EQ(textures.Get("A"), first);
  EXPECT_EQ(backend.TexturesCreated(), 1u);
  EXPECT_EQ(textures.TexturesByPath["y.bmp"], 0u);
}

TEST_F(TextureManagerTest, FailedLoadIsRetriedAtTheNextRegistration) {
  WriteTestFile("x.bmp", MakeSolidBmp(4, 4, 16, 0));
  textures.Load(list, "A", "x.bmp");
  EXPECT_EQ(textures.Get("A"), 0u);
  EXPECT_EQ(backend.TexturesCreated(), 0u);

  WriteTestFile("x.bmp", MakeSolidBmp(4, 4, 24, 0xffffffff));
  textures.Load(list, "A", "x.bmp");
  EXPECT_EQ(backend.TexturesCreated(), 1u);
  EXPECT_NE(textures.Get("A"), 0u);
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"A", "A"}));
}

TEST_F(TextureManagerTest, UnknownNameGivesZeroAndIsAdded) {
  EXPECT_EQ(textures.Get("Nothing"), 0u);
  EXPECT_EQ(textures.TexturesByName.count("Nothing"), 1u);
}

TEST_F(TextureManagerTest, EveryLoadFirstPresentsALoadingFrame) {
  clock.Advance(5.0);
  LoadingTimer().Start(0);
  clock.Advance(3.0);
  backend.SetRecording(true);
  EXPECT_EQ(LoadBitmapTexture("missing.bmp", false), 0u);
  EXPECT_DOUBLE_EQ(LoadingTimer().Elapsed(), 0.0);
  EXPECT_EQ(CallsOf(RenderOp::SwapBuffers).size(), 1u);
}

TEST_F(TextureManagerTest, MipmapsReachTheBackend) {
  WriteTestFile("x.bmp", MakeSolidBmp(8, 2, 32, 0x80ffffff));
  backend.SetRecording(true);
  LoadBitmapTexture("x.bmp", true);
  auto created = CallsOf(RenderOp::CreateTexture);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].args[0], 4);  // components
  EXPECT_EQ(created[0].args[1], 8);
  EXPECT_EQ(created[0].args[2], 2);
  EXPECT_EQ(created[0].args[3], 1);
}

}  // namespace

namespace {

// A picture that cannot be used is said on standard error (the log may be off) and gives texture 0.
TEST_F(TextureManagerTest, UnusablePicturesAreReportedOnStandardError) {
  std::string good = MakeSolidBmp(4, 4, 24, 0xff0000ff);
  WriteTestFile("cut.bmp", good.substr(0, good.size() / 2));
  WriteTestFile("garbage.bmp", "not a picture");
  for (const char* path : {"cut.bmp", "garbage.bmp", "missing.bmp"}) {
    testing::internal::CaptureStderr();
    textures.Load(list, path, path);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(textures.Get(path), 0u) << path;
    EXPECT_NE(err.find(std::string("Texture not loaded: ") + path), std::string::npos) << path << ": " << err;
  }
}

}  // namespace
