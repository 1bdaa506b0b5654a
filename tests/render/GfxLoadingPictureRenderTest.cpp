#include "gfx/GLRenderBackend.h"
#include "gfx/TextureManager.h"
#include "GfxRenderFixture.h"
#include "support/RenderTestFiles.h"

namespace {

constexpr uint32_t Magenta = 0xffff00ff;

// Reads the frame just before it is presented.
class CapturingBackend : public GLRenderBackend {
 public:
  explicit CapturingBackend(GlTestWindow& window) : window_(window) {}
  void SwapBuffers() override {
    captured = window_.Capture();
    GLRenderBackend::SwapBuffers();
  }
  bool captured = false;

 private:
  GlTestWindow& window_;
};

class GfxLoadingPictureRenderTest : public GfxRenderTest {
 protected:
  ~GfxLoadingPictureRenderTest() override {
    SetRenderer(nullptr);
    TheTextureManager().TexturesByName["LoadingWait"] = 0;
  }
};

TEST_F(GfxLoadingPictureRenderTest, ShownAtFullSizeAfterALoadAndGoneASecondLater) {
  WriteTestFileWithFolders("Data/Graphics/Interface/loadwait.bmp", MakeSolidBmp(64, 32, 32, Magenta));
  CapturingBackend capturing(window);
  SetRenderer(&capturing);
  ASSERT_NE(LoadLoadingPicture(), 0u);

  ClearFrame();
  EndFrame();
  ASSERT_TRUE(capturing.captured);
  // 512 by 256 centred on (512, 320): x 256 to 768, y 192 to 448.
  ExpectPixel(512, 320, Magenta);
  ExpectPixel(258, 194, Magenta);
  ExpectPixel(765, 445, Magenta);
  ExpectPixel(252, 320, Background);
  ExpectPixel(512, 452, Background);
  ExpectPixel(512, 188, Background);

  clock.Advance(1.0);
  capturing.captured = false;
  EndFrame();
  ASSERT_TRUE(capturing.captured);
  ExpectPixel(512, 320, Background);
  ExpectPixel(300, 200, Background);
}

}  // namespace
