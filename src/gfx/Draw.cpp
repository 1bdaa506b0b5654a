#include "gfx/Draw.h"

#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"
#include "gfx/TextureManager.h"

namespace {
ColorWord Current = OpaqueWhite;
}

void SetColor(ColorWord rgba) {
  Current = rgba;
  Renderer().Color(RedOf(rgba) / 255.0f, GreenOf(rgba) / 255.0f, BlueOf(rgba) / 255.0f, AlphaOf(rgba) / 255.0f);
}

ColorWord CurrentColor() { return Current; }

void DrawQuad(float x, float y, float w, float h, unsigned texture) {
  RenderBackend& r = Renderer();
  r.PushMatrix();
  r.LoadIdentity();
  r.BindTexture(texture);
  r.Begin(Primitive::Quads);
  r.TexCoord(0, 1);
  r.Vertex(x, y);
  r.TexCoord(0, 0);
  r.Vertex(x, y + h);
  r.TexCoord(1, 0);
  r.Vertex(x + w, y + h);
  r.TexCoord(1, 1);
  r.Vertex(x + w, y);
  r.End();
  r.PopMatrix();
}

void DrawRotatedQuad(float cx, float cy, float w, float h, float angle, unsigned texture) {
  RenderBackend& r = Renderer();
  r.PushMatrix();
  r.LoadIdentity();
  r.BindTexture(texture);
  r.Translate(cx, cy, 0);
  r.Rotate(angle, 0, 0, 1);
  r.Begin(Primitive::Quads);
  r.TexCoord(0, 1);
  r.Vertex(-w / 2, -h / 2);
  r.TexCoord(0, 0);
  r.Vertex(-w / 2, h / 2);
  r.TexCoord(1, 0);
  r.Vertex(w / 2, h / 2);
  r.TexCoord(1, 1);
  r.Vertex(w / 2, -h / 2);
  r.End();
  r.PopMatrix();
}

void DrawImage(float x, float y, float w, float h, const std::string& name) {
  DrawQuad(x, y, w, h, TheTextureManager().Get(name));
}

void DrawFramedQuad(float x, float y, float w, float h, ColorWord fillColour, ColorWord lineColour,
                    unsigned fillTexture, unsigned lineTexture) {
  SetProjectionMode(1);
  SetColor(fillColour);
  DrawQuad(x, y, w, h, fillTexture);
  SetColor(lineColour);
  RenderBackend& r = Renderer();
  r.BindTexture(lineTexture);
  r.Enable(Capability::LineSmooth);
  r.LineWidth(2);
  r.Begin(Primitive::LineLoop);
  r.Vertex(x, y);
  r.Vertex(x + w, y);
  r.Vertex(x + w, y + h);
  r.Vertex(x, y + h);
  r.End();
}
