#pragma once
// Graphics tests run on a fresh recording null backend with a manual clock in a temporary
// working directory.
#include <gtest/gtest.h>

#include <vector>

#include "base/Clock.h"
#include "gfx/NullRenderBackend.h"
#include "support/TempDir.h"

class NullRendererTest : public ::testing::Test {
 protected:
  NullRendererTest() : clockScope(clock) { SetRenderer(&backend); }
  ~NullRendererTest() override { SetRenderer(nullptr); }

  std::vector<RenderCall> CallsOf(RenderOp op) const {
    std::vector<RenderCall> out;
    for (const RenderCall& c : backend.Calls())
      if (c.op == op) out.push_back(c);
    return out;
  }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope;
  NullRenderBackend backend;
};
