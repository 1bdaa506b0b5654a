#include "gfx/SpriteSheet.h"

#include <cmath>

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"
#include "gfx/TextureManager.h"

void SpriteSheet::Setup(const std::string& name, int width, int height, int gridColumns, int gridRows,
                        float passDuration, bool loops) {
  textureName = name;
  frameWidth = width;
  frameHeight = height;
  columns = gridColumns;
  rows = gridRows;
  duration = passDuration;
  loop = loops;
}

void SpriteSheet::SetScale(float x, float y, float z) {
  scaleX = x;
  scaleY = y;
  scaleZ = z;
}

void SpriteSheet::Advance() {
  int total = columns * rows;
  if (total <= 0) return;
  if (duration > 0) {
    double steps = std::trunc(timer.Elapsed() * total / duration);
    if (std::isfinite(steps) && steps >= 1) {
      // Done in double: a timer that was never started reports a huge time, and whole passes
      // only change the count of a looping sprite, not the frame shown.
      double next = double(frame) + steps;
      if (next > total - 1) next = loop ? std::fmod(next, double(total)) : double(total - 1);
      frame = unsigned(next);
      timer.Restart();
    }
  }
  if (frame > unsigned(total - 1)) {
    if (loop) frame %= unsigned(total);
    else frame = unsigned(total - 1);
  }
}

SpriteSheet::Cell SpriteSheet::CellOf(unsigned frameNumber) const {
  int column = int(frameNumber % unsigned(columns));
  int row = int(frameNumber / unsigned(columns));
  Cell c;
  c.s0 = float(column) / float(columns);
  c.s1 = c.s0 + 1.0f / float(columns);
  c.t0 = 1.0f - float(row) / float(rows) - 1.0f / float(rows);
  c.t1 = c.t0 + 1.0f / float(rows);
  return c;
}

void SpriteSheet::Draw2D(int x, int y) {
  Advance();
  if (columns <= 0 || rows <= 0) return;
  Cell c = CellOf(frame);
  int halfW = frameWidth / 2;
  int halfH = frameHeight / 2;
  RenderBackend& r = Renderer();
  r.PushMatrix();
  r.LoadIdentity();
  r.Translate(-0.375f, -0.375f, 0);
  r.Translate(float(x + halfW), float(y + halfH), 0);
  r.Scale(scaleX, scaleY, scaleZ);
  r.BindTexture(TheTextureManager().Get(textureName));
  r.Begin(Primitive::Quads);
  r.TexCoord(c.s0, c.t1);
  r.Vertex(float(-halfW), float(-halfH));
  r.TexCoord(c.s0, c.t0);
  r.Vertex(float(-halfW), float(halfH));
  r.TexCoord(c.s1, c.t0);
  r.Vertex(float(halfW), float(halfH));
  r.TexCoord(c.s1, c.t1);
  r.Vertex(float(halfW), float(-halfH));
  r.End();
  r.PopMatrix();
}

void SpriteSheet::Draw3D(float x, float y, float z, float sx, float sy, float sz, float angleX, float angleY,
                         float angleZ) {
  Advance();
  if (columns <= 0 || rows <= 0) return;
  Cell c = CellOf(frame);
  RenderBackend& r = Renderer();
  r.PushMatrix();
  r.LoadIdentity();
  ApplyCamera();
  r.Translate(x, y, z);
  r.Translate(-0.375f, -0.375f, 0);
  r.Rotate(angleZ, 0, 0, 1);
  r.Rotate(angleY, 0, 1, 0);
  r.Rotate(angleX, 1, 0, 0);
  r.Scale(sx, sy, sz);
  SetColor(color);
  r.BindTexture(TheTextureManager().Get(textureName));

  float w = float(frameWidth), h = float(frameHeight);
  // The camera looks along +z, which mirrors the scene left to right: the front takes the cell
  // mirrored so the face reads the right way round.
  r.Begin(Primitive::Quads);
  r.TexCoord(c.s1, c.t0);
  r.Vertex(-w / 2, -h / 2, 0);
  r.TexCoord(c.s1, c.t1);
  r.Vertex(-w / 2, h / 2, 0);
  r.TexCoord(c.s0, c.t1);
  r.Vertex(w / 2, h / 2, 0);
  r.TexCoord(c.s0, c.t0);
  r.Vertex(w / 2, -h / 2, 0);
  r.End();

  frame = unsigned(columns * rows - 1);
  Cell back = CellOf(frame);
  r.Begin(Primitive::Quads);
  r.TexCoord(back.s0, back.t0);
  r.Vertex(-w / 2, -h / 2, 0);
  r.TexCoord(back.s1, back.t0);
  r.Vertex(w / 2, -h / 2, 0);
  r.TexCoord(back.s1, back.t1);
  r.Vertex(w / 2, h / 2, 0);
  r.TexCoord(back.s0, back.t1);
  r.Vertex(-w / 2, h / 2, 0);
  r.End();
  r.PopMatrix();
}
