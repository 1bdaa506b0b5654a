#include "table/ReplayScreen.h"

#include "ui/ScreenRequests.h"

namespace {

class ReplayScreen : public Screen {
 public:
  void Draw() override {}
  int Update() override {
    Requests().mainMenu = true;
    return 1;
  }
  int HandleMessage(uint32_t, MessageParam, MessageLong) override { return 0; }
};

}  // namespace

std::unique_ptr<Screen> MakeReplayScreen() { return std::make_unique<ReplayScreen>(); }
