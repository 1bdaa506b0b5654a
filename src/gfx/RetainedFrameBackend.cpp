/*
 * Records rendering calls as 32-bit words in frame_ instead of passing them on, and mirrors the
 * state they set in state_. While a target that keeps its frame is in use, drawing calls also
 * become items in items_, with a key of what they depend on and the window rectangle they can
 * touch. SwapBuffers compares the record with the one last shown, then skips the frame, redraws
 * only the damaged boxes, or replays it whole. Calls that need the target at once go through Flush
 * first, which rules out a partial redraw of that frame.
 */
#include "gfx/RetainedFrameBackend.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/Window.h"

namespace {

// A record is one of these words followed by a fixed number of operand words. The recording method
// and Step must agree on that number, as the stream holds no lengths: OpOrtho, with six doubles,
// takes 1 + 12 words.
enum Op : uint32_t {
  OpTextureCreated, OpBind, OpColor, OpBegin, OpEnd, OpTexCoord, OpVertex2, OpVertex3, OpSelectMatrix,
  OpLoadIdentity, OpPush, OpPop, OpTranslate, OpRotate, OpScale, OpOrtho, OpPerspective, OpLookAt, OpEnable,
  OpDisable, OpDepthMask, OpDepthFunc, OpAlphaFunc, OpBlendAlpha, OpPerspectiveHint, OpLineWidth,
  OpPolygonOffset, OpLight0, OpViewport, OpClearColor, OpClear
};

// Floats are stored and compared as bit patterns, so 0.0 and -0.0 count as different and a NaN
// equals itself when its bits match.
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }
float FloatAt(const uint32_t* w) { return std::bit_cast<float>(*w); }
// Low word first, the order in which PutDouble writes.
double DoubleAt(const uint32_t* w) { return std::bit_cast<double>(uint64_t(w[0]) | (uint64_t(w[1]) << 32)); }

}  // namespace

void RetainedFrameBackend::PutFloat(float value) { Put(Bits(value)); }

void RetainedFrameBackend::PutDouble(double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  Put(uint32_t(bits));
  Put(uint32_t(bits >> 32));
}

// The top level of the selected stack, held as the words of the calls that built the matrix and
// not as numbers. Equal words mean equal matrices, which is what the item keys and the Project
// cache rely on. The reference lasts only until the stack is pushed or popped.
std::vector<uint32_t>& RetainedFrameBackend::CurrentLevel() {
  return state_.matrixMode == uint32_t(MatrixStack::Projection) ? state_.projection.back()
                                                                 : state_.modelView.back();
}

// Copies the record that starts at firstWord onto the current level. It takes everything up to the
// end of frame_, so it must run after the last operand is put and before anything else is
// recorded.
void RetainedFrameBackend::AppendToMatrix(size_t firstWord) {
  std::vector<uint32_t>& level = CurrentLevel();
  level.insert(level.end(), frame_.begin() + long(firstWord), frame_.end());
}

// The numeric twin of CurrentLevel, used only to work out window positions. Both must be changed
// together by the matrix calls.
Matrix4& RetainedFrameBackend::CurrentMatrix() {
  return state_.matrixMode == uint32_t(MatrixStack::Projection) ? projectionMatrix_.back()
                                                                 : modelViewMatrix_.back();
}

// Multiplies on the right, as OpenGL does, so the latest call acts on a vertex first.
void RetainedFrameBackend::MultiplyMatrix(const Matrix4& m) {
  CurrentMatrix() = CurrentMatrix() * m;
  transformStale_ = true;
}

// The caller needs the name at once, so the target makes the texture now, after the calls recorded
// before it.
unsigned RetainedFrameBackend::CreateTexture(const TextureImage& image, bool mipmaps) {
  Flush();
  unsigned texture = target_.CreateTexture(image, mipmaps);
  state_.texture = texture;
  Put(OpTextureCreated);
  Put(texture);
  // The target has already done this one; moving past the record keeps Replay from visiting it,
  // while the words still take part in comparing frames.
  replayed_ = frame_.size();
  return texture;
}

void RetainedFrameBackend::BindTexture(unsigned texture) {
  state_.texture = texture;
  Put(OpBind);
  Put(texture);
}

void RetainedFrameBackend::Color(float r, float g, float b, float a) {
  state_.color[0] = Bits(r);
  state_.color[1] = Bits(g);
  state_.color[2] = Bits(b);
  state_.color[3] = Bits(a);
  Put(OpColor);
  for (uint32_t w : state_.color) Put(w);
}

// Opens an item and fixes what it depends on at this point: the state key, and the combined
// transform for its vertices. State set between here and End enters the key with the primitive's
// own words. A Begin inside an open primitive makes the item list unsound, so FindDamage refuses
// it.
void RetainedFrameBackend::Begin(Primitive p) {
  if (inPrimitive_) items_.sound = false;
  inPrimitive_ = true;
  open_ = Item{};
  open_.wordBegin = uint32_t(frame_.size());
  if (recordItems_) {
    open_.keyBegin = uint32_t(items_.keys.size());
    AddStateKey(items_.keys);
    // Rebuilt only after a matrix has changed; many primitives in a row can share one product.
    if (transformStale_) {
      openTransform_ = projectionMatrix_.back() * modelViewMatrix_.back();
      transformStale_ = false;
    }
  }
  // Unrecorded, the primitive's vertices need no window positions.
  open_.everywhere = matricesLost_ || !recordItems_;
  // An inverted, hence empty, rectangle: the first vertex sets both ends through min and max.
  minX_ = minY_ = 1e300;
  maxX_ = maxY_ = -1e300;
  flatQuad_ = recordItems_ && p == Primitive::Quads;
  cornerCount_ = 0;
  Put(OpBegin);
  Put(uint32_t(p));
}

// Closes the item: appends its words to the key, narrows the rectangle where possible, widens it
// by the reach of rasterisation and stores it.
void RetainedFrameBackend::End() {
  Put(OpEnd);
  // An End without a Begin is still recorded for the target, but there is no item to close and the
  // list can no longer be matched.
  if (!inPrimitive_) {
    items_.sound = false;
    return;
  }
  inPrimitive_ = false;
  if (!recordItems_) return;
  Item& item = open_;
  item.wordEnd = uint32_t(frame_.size());
  // The key becomes the state at Begin followed by the words from Begin to End, so a moved vertex
  // or a new colour makes the item differ.
  items_.keys.insert(items_.keys.end(), frame_.begin() + item.wordBegin, frame_.end());
  if (!item.everywhere && minX_ <= maxX_) TrimToVisibleTexels();
  // Tested again because the trimming may have emptied the rectangle.
  if (!item.everywhere && minX_ <= maxX_) {
    // Pixels are covered where their centres fall inside; lines reach out by half their width,
    // smoothed ones by a pixel more. Two pixels more cover what rounding can differ by.
    const bool line = Primitive(frame_[item.wordBegin + 1]) == Primitive::LineLoop;
    // A line loop 2.5 wide reaches 2 + 3 + 1 = 6 pixels; other primitives reach 2.
    const double reach = 2.0 + (line ? std::ceil(std::fabs(double(std::bit_cast<float>(state_.lineWidth)))) + 1.0 : 0.0);
    // Clamping comes before the conversion to int, which is undefined for values out of range.
    constexpr double Far = 1 << 24;
    // Rounded outwards to a half-open box: with a reach of 2, a span from 10.3 to 20.6 becomes 8
    // to 23.
    item.x0 = int(std::clamp(std::floor(minX_ - reach), -Far, Far));
    item.y0 = int(std::clamp(std::floor(minY_ - reach), -Far, Far));
    item.x1 = int(std::clamp(std::ceil(maxX_ + reach), -Far, Far));
    item.y1 = int(std::clamp(std::ceil(maxY_ + reach), -Far, Far));
  }
  FinishItem(item);
}

// Finds the linear map from texture coordinates to positions through the first three corners,
// checks that the fourth obeys it, and sends the visible part of the texture through it. Wherever
// a condition fails it returns with the rectangle as it was, which is larger but still covers the
// quad.
void RetainedFrameBackend::TrimToVisibleTexels() {
  // A blended flat quad of a picture with a transparent margin changes no pixel outside the
  // picture's visible part (drawn without depth writes, its transparent texels leave the frame as
  // it was); the rectangle is then that of the visible part, as the OpenGL backend draws it.
  constexpr uint32_t Needed = (1u << uint32_t(Capability::Texture2D)) | (1u << uint32_t(Capability::Blend));
  // As in OpenGL, the depth buffer is written only while the depth test is on, whatever the mask
  // says.
  const bool depthWrites = (state_.enabled & (1u << uint32_t(Capability::DepthTest))) && state_.depthMask;
  if (!flatQuad_ || cornerCount_ != 4 || (state_.enabled & Needed) != Needed || depthWrites ||
      (state_.enabled & (1u << uint32_t(Capability::Lighting))))
    return;
  float visible[4];
  if (!target_.VisibleTexels(state_.texture, visible)) return;
  const Corner* v = corners_;
  const double ds1 = double(v[1].s) - v[0].s, dt1 = double(v[1].t) - v[0].t;
  const double ds2 = double(v[2].s) - v[0].s, dt2 = double(v[2].t) - v[0].t;
  const double det = ds1 * dt2 - ds2 * dt1;
  // The three corners' texture coordinates lie on one line, or nearly so, and the map cannot be
  // solved.
  if (std::fabs(det) <= 1e-12) return;
  const double dx1 = double(v[1].x) - v[0].x, dx2 = double(v[2].x) - v[0].x;
  const double dy1 = double(v[1].y) - v[0].y, dy2 = double(v[2].y) - v[0].y;
  // Cramer's rule for the change of x per unit of s (bx) and of t (cx). With corners (0,0),
  // (100,0), (100,50) at texture coordinates (0,0), (1,0), (1,1), det is 1, bx 100 and cx 0; the
  // next line gives by 0 and cy 50.
  const double bx = (dx1 * dt2 - dx2 * dt1) / det, cx = (ds1 * dx2 - ds2 * dx1) / det;
  const double by = (dy1 * dt2 - dy2 * dt1) / det, cy = (ds1 * dy2 - ds2 * dy1) / det;
  auto at = [&](double s, double t, double& ox, double& oy) {
    ox = v[0].x + bx * (s - v[0].s) + cx * (t - v[0].t);
    oy = v[0].y + by * (s - v[0].s) + cy * (t - v[0].t);
  };
  double px = 0, py = 0;
  at(v[3].s, v[3].t, px, py);
  // The fourth corner is off the map, so the quad is not one linear image of the texture and the
  // trimmed part could be misplaced.
  if (std::fabs(px - v[3].x) >= 1e-3 || std::fabs(py - v[3].y) >= 1e-3) return;
  const float sMin = std::min({v[0].s, v[1].s, v[2].s, v[3].s}), sMax = std::max({v[0].s, v[1].s, v[2].s, v[3].s});
  const float tMin = std::min({v[0].t, v[1].t, v[2].t, v[3].t}), tMax = std::max({v[0].t, v[1].t, v[2].t, v[3].t});
  // With s and t at an extreme in all four corners, the quad shows an upright rectangle of the
  // texture, and clipping s and t separately is valid.
  for (int i = 0; i < 4; ++i)
    if ((v[i].s != sMin && v[i].s != sMax) || (v[i].t != tMin && v[i].t != tMax)) return;
  // The part of the picture that is both shown by the quad and visible: for a quad over s 0 to 1
  // and visible s 0.25 to 0.75, the example above leaves x 25 to 75.
  const float s0 = std::max(sMin, visible[0]), s1 = std::min(sMax, visible[1]);
  const float t0 = std::max(tMin, visible[2]), t1 = std::min(tMax, visible[3]);
  if (s0 >= s1 || t0 >= t1) {
    // Only transparent texels: it touches nothing.
    minX_ = minY_ = 1e300;
    maxX_ = maxY_ = -1e300;
    return;
  }
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (float s : {s0, s1})
    for (float t : {t0, t1}) {
      double ox = 0, oy = 0, wx = 0, wy = 0;
      at(s, t, ox, oy);
      // A corner without a window position leaves the rectangle of the whole quad in force.
      if (!WindowPoint(ox, oy, 0.0, wx, wy)) return;
      x0 = std::min(x0, wx);
      x1 = std::max(x1, wx);
      y0 = std::min(y0, wy);
      y1 = std::max(y1, wy);
    }
  // Intersected with the rectangle of the vertices, so trimming can only shrink it.
  minX_ = std::max(minX_, x0);
  maxX_ = std::min(maxX_, x1);
  minY_ = std::max(minY_, y0);
  maxY_ = std::min(maxY_, y1);
  // End tests only the x pair, so a rectangle that is empty in y alone must be made empty in x as
  // well.
  if (minX_ > maxX_ || minY_ > maxY_) {
    minX_ = minY_ = 1e300;
    maxX_ = maxY_ = -1e300;
  }
}

// Seals the key, which must be the last thing in items_.keys, and stores the item with its hash.
// The hash only rejects quickly: FindDamage also compares the words, so a collision costs time and
// not a wrong picture.
void RetainedFrameBackend::FinishItem(Item& item) {
  item.keyEnd = uint32_t(items_.keys.size());
  // Four lanes of FNV-1a words, so that the multiplications do not wait on one another.
  uint64_t h[4] = {14695981039346656037ull, 1, 2, 3};
  const uint32_t* k = items_.keys.data();
  uint32_t i = item.keyBegin;
  for (; i + 4 <= item.keyEnd; i += 4)
    for (int lane = 0; lane < 4; ++lane) h[lane] = (h[lane] ^ k[i + uint32_t(lane)]) * 1099511628211ull;
  // Words left over after the groups of four go to the first lane: a key of 10 words makes two
  // rounds and leaves 2.
  for (; i < item.keyEnd; ++i) h[0] = (h[0] ^ k[i]) * 1099511628211ull;
  // Different multipliers keep the lanes from being interchangeable in the result.
  item.hash = h[0] ^ (h[1] * 0x9E3779B97F4A7C15ull) ^ (h[2] * 0xC2B2AE3D27D4EB4Full) ^ (h[3] * 0x165667B19E3779F9ull);
  items_.items.push_back(item);
}

// Writes the state that a primitive's look is judged by. Anything added to State that changes how
// primitives are drawn must be added here too, or items that look different would match. The clear
// colour is left to Clear, the only call whose result depends on it.
void RetainedFrameBackend::AddStateKey(std::vector<uint32_t>& keys) const {
  const State& s = state_;
  keys.push_back(s.texture);
  keys.insert(keys.end(), std::begin(s.color), std::end(s.color));
  keys.insert(keys.end(), std::begin(s.texCoord), std::end(s.texCoord));
  keys.push_back(s.enabled);
  keys.push_back(s.depthMask);
  keys.push_back(s.depthFunc);
  keys.insert(keys.end(), std::begin(s.alphaFunc), std::end(s.alphaFunc));
  keys.push_back(s.lineWidth);
  keys.insert(keys.end(), std::begin(s.polygonOffset), std::end(s.polygonOffset));
  keys.insert(keys.end(), std::begin(s.light), std::end(s.light));
  keys.insert(keys.end(), std::begin(s.viewport), std::end(s.viewport));
  for (const std::vector<uint32_t>* level : {&s.lightModelView, &s.projection.back(), &s.modelView.back()}) {
    // The length goes first so that words cannot pass from one level to the next and still give
    // the same key.
    keys.push_back(uint32_t(level->size()));
    keys.insert(keys.end(), level->begin(), level->end());
  }
}

// Kept in state_ as well, because Vertex pairs a flat quad's corners with the current coordinates.
void RetainedFrameBackend::TexCoord(float s, float t) {
  state_.texCoord[0] = Bits(s);
  state_.texCoord[1] = Bits(t);
  Put(OpTexCoord);
  Put(state_.texCoord[0]);
  Put(state_.texCoord[1]);
}

// Takes a point through the transform of the open primitive and the viewport to window pixels.
// False means that no usable position exists, and the caller must then assume the widest reach.
bool RetainedFrameBackend::WindowPoint(double x, double y, double z, double& wx, double& wy) const {
  const std::array<double, 4> clip = openTransform_.Transform(x, y, z, 1.0);
  // Behind the eye the primitive is cut by the near plane: its rectangle is not that of its
  // corners.
  if (!(clip[3] > 1e-6)) return false;
  // Maps -1..1 onto the viewport: clip x 1 with w 2 gives 0.5, then 0.75, which is pixel 600 in a
  // viewport 800 wide at x 0. The cast to int brings back negative values that were stored as
  // unsigned words.
  wx = double(int(state_.viewport[0])) + (clip[0] / clip[3] * 0.5 + 0.5) * double(int(state_.viewport[2]));
  wy = double(int(state_.viewport[1])) + (clip[1] / clip[3] * 0.5 + 0.5) * double(int(state_.viewport[3]));
  return std::isfinite(wx) && std::isfinite(wy);
}

// Widens the open primitive's rectangle by one vertex. A vertex outside Begin and End belongs to
// no item and makes the list unsound.
void RetainedFrameBackend::ReachVertex(double x, double y, double z) {
  if (!inPrimitive_) {
    items_.sound = false;
    return;
  }
  if (open_.everywhere) return;
  double wx = 0, wy = 0;
  if (!WindowPoint(x, y, z, wx, wy)) {
    // One vertex without a position is enough: the rectangle of the others would not bound the
    // primitive.
    open_.everywhere = true;
    return;
  }
  minX_ = std::min(minX_, wx);
  maxX_ = std::max(maxX_, wx);
  minY_ = std::min(minY_, wy);
  maxY_ = std::max(maxY_, wy);
}

// Collects the corners for TrimToVisibleTexels. A fifth vertex means more than one quad, which a
// single map cannot describe, so the trimming is given up.
void RetainedFrameBackend::Vertex(float x, float y) {
  if (inPrimitive_ && flatQuad_) {
    if (cornerCount_ < 4)
      corners_[cornerCount_++] = {x, y, std::bit_cast<float>(state_.texCoord[0]), std::bit_cast<float>(state_.texCoord[1])};
    else
      flatQuad_ = false;
  }
  ReachVertex(x, y, 0.0);
  Put(OpVertex2);
  PutFloat(x);
  PutFloat(y);
}

void RetainedFrameBackend::Vertex(float x, float y, float z) {
  // The trimming projects its corners at z 0, so a primitive with explicit depths is left out of
  // it.
  flatQuad_ = false;
  ReachVertex(x, y, z);
  Put(OpVertex3);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
}

void RetainedFrameBackend::SelectMatrix(MatrixStack stack) {
  state_.matrixMode = uint32_t(stack);
  Put(OpSelectMatrix);
  Put(uint32_t(stack));
}

// An empty level stands for the identity, so the call itself is not added to the level. Clearing
// here is also what keeps a level from growing from frame to frame.
void RetainedFrameBackend::LoadIdentity() {
  CurrentLevel().clear();
  CurrentMatrix() = Matrix4();
  transformStale_ = true;
  Put(OpLoadIdentity);
}

// Copies the top of both forms of the selected stack. The combined transform stays valid, since
// the new top equals the old one.
void RetainedFrameBackend::PushMatrix() {
  auto& stack = state_.matrixMode == uint32_t(MatrixStack::Projection) ? state_.projection : state_.modelView;
  if (stack.size() < 64) stack.push_back(stack.back());
  auto& matrices = state_.matrixMode == uint32_t(MatrixStack::Projection) ? projectionMatrix_ : modelViewMatrix_;
  // The driver's stacks are 32 deep at the least; beyond that what it does is not followed here.
  if (matrices.size() < 32)
    matrices.push_back(matrices.back());
  else
    matricesLost_ = true;
  Put(OpPush);
}

// The bottom level stays in place, so back() is valid however many pops arrive.
void RetainedFrameBackend::PopMatrix() {
  auto& stack = state_.matrixMode == uint32_t(MatrixStack::Projection) ? state_.projection : state_.modelView;
  if (stack.size() > 1) stack.pop_back();
  auto& matrices = state_.matrixMode == uint32_t(MatrixStack::Projection) ? projectionMatrix_ : modelViewMatrix_;
  if (matrices.size() > 1) matrices.pop_back();
  transformStale_ = true;
  Put(OpPop);
}

void RetainedFrameBackend::Translate(float x, float y, float z) {
  // Taken before the first Put, so that AppendToMatrix copies the operation word along with its
  // operands.
  size_t first = frame_.size();
  Put(OpTranslate);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
  AppendToMatrix(first);
  // The current matrix times a translation: only its last column moves.
  Matrix4& m = CurrentMatrix();
  // After the identity, a translation by (3, 0, 0) leaves (3, 0, 0, 1) in the last column.
  for (int row = 0; row < 4; ++row) m.At(row, 3) += m.At(row, 0) * x + m.At(row, 1) * y + m.At(row, 2) * z;
  transformStale_ = true;
}

void RetainedFrameBackend::Rotate(float degrees, float x, float y, float z) {
  size_t first = frame_.size();
  Put(OpRotate);
  PutFloat(degrees);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
  AppendToMatrix(first);
  MultiplyMatrix(Matrix4::Rotation(degrees, x, y, z));
}

void RetainedFrameBackend::Scale(float x, float y, float z) {
  size_t first = frame_.size();
  Put(OpScale);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
  AppendToMatrix(first);
  Matrix4& m = CurrentMatrix();
  // Multiplying by a scale on the right scales the first three columns and leaves the translation
  // column alone.
  for (int row = 0; row < 4; ++row) {
    m.At(row, 0) *= x;
    m.At(row, 1) *= y;
    m.At(row, 2) *= z;
  }
  transformStale_ = true;
}

void RetainedFrameBackend::Ortho(double left, double right, double bottom, double top, double zNear, double zFar) {
  size_t first = frame_.size();
  Put(OpOrtho);
  // Stored as doubles, two words apiece, so the target gets the very values the caller passed.
  for (double v : {left, right, bottom, top, zNear, zFar}) PutDouble(v);
  AppendToMatrix(first);
  MultiplyMatrix(Matrix4::Ortho(left, right, bottom, top, zNear, zFar));
}

void RetainedFrameBackend::Perspective(double fovY, double aspect, double zNear, double zFar) {
  size_t first = frame_.size();
  Put(OpPerspective);
  for (double v : {fovY, aspect, zNear, zFar}) PutDouble(v);
  AppendToMatrix(first);
  MultiplyMatrix(Matrix4::Perspective(fovY, aspect, zNear, zFar));
}

void RetainedFrameBackend::LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY,
                                  double targetZ, double upX, double upY, double upZ) {
  size_t first = frame_.size();
  Put(OpLookAt);
  for (double v : {eyeX, eyeY, eyeZ, targetX, targetY, targetZ, upX, upY, upZ}) PutDouble(v);
  AppendToMatrix(first);
  MultiplyMatrix(Matrix4::LookAt(eyeX, eyeY, eyeZ, targetX, targetY, targetZ, upX, upY, upZ));
}

// One bit per capability, so the enumerators must stay below 32.
void RetainedFrameBackend::Enable(Capability c) {
  state_.enabled |= 1u << uint32_t(c);
  Put(OpEnable);
  Put(uint32_t(c));
}

void RetainedFrameBackend::Disable(Capability c) {
  state_.enabled &= ~(1u << uint32_t(c));
  Put(OpDisable);
  Put(uint32_t(c));
}

void RetainedFrameBackend::DepthMask(bool write) {
  state_.depthMask = write ? 1 : 0;
  Put(OpDepthMask);
  Put(state_.depthMask);
}

void RetainedFrameBackend::DepthFunc(CompareFunc f) {
  state_.depthFunc = uint32_t(f);
  Put(OpDepthFunc);
  Put(state_.depthFunc);
}

void RetainedFrameBackend::AlphaFunc(CompareFunc f, float reference) {
  state_.alphaFunc[0] = uint32_t(f);
  state_.alphaFunc[1] = Bits(reference);
  Put(OpAlphaFunc);
  Put(state_.alphaFunc[0]);
  Put(state_.alphaFunc[1]);
}

void RetainedFrameBackend::BlendAlpha() { Put(OpBlendAlpha); }
void RetainedFrameBackend::PerspectiveHintNicest() { Put(OpPerspectiveHint); }

void RetainedFrameBackend::LineWidth(float width) {
  state_.lineWidth = Bits(width);
  Put(OpLineWidth);
  Put(state_.lineWidth);
}

void RetainedFrameBackend::PolygonOffset(float factor, float units) {
  state_.polygonOffset[0] = Bits(factor);
  state_.polygonOffset[1] = Bits(units);
  Put(OpPolygonOffset);
  Put(state_.polygonOffset[0]);
  Put(state_.polygonOffset[1]);
}

void RetainedFrameBackend::Light0(const float position[4], const float ambient[4]) {
  for (int i = 0; i < 4; ++i) {
    state_.light[i] = Bits(position[i]);
    state_.light[4 + i] = Bits(ambient[i]);
  }
  // OpenGL places the light by the model-view matrix current at this call, so that level is kept
  // with the light: the same position under another camera gives different lighting.
  state_.lightModelView = state_.modelView.back();
  Put(OpLight0);
  for (uint32_t w : state_.light) Put(w);
}

void RetainedFrameBackend::Viewport(int x, int y, int width, int height) {
  state_.viewport[0] = uint32_t(x);
  state_.viewport[1] = uint32_t(y);
  state_.viewport[2] = uint32_t(width);
  state_.viewport[3] = uint32_t(height);
  Put(OpViewport);
  for (uint32_t w : state_.viewport) Put(w);
}

void RetainedFrameBackend::ClearColor(float r, float g, float b, float a) {
  state_.clearColor[0] = Bits(r);
  state_.clearColor[1] = Bits(g);
  state_.clearColor[2] = Bits(b);
  state_.clearColor[3] = Bits(a);
  Put(OpClearColor);
  for (uint32_t w : state_.clearColor) Put(w);
}

// A clear is an item of its own that reaches everywhere. Its key needs only the call's words and
// the clear colour; if either changes, FindDamage asks for a whole redraw.
void RetainedFrameBackend::Clear(bool color, bool depth) {
  if (inPrimitive_) items_.sound = false;
  Item item;
  item.everywhere = true;
  item.wordBegin = uint32_t(frame_.size());
  Put(OpClear);
  Put(color ? 1 : 0);
  Put(depth ? 1 : 0);
  if (!recordItems_) return;
  item.wordEnd = uint32_t(frame_.size());
  item.keyBegin = uint32_t(items_.keys.size());
  items_.keys.insert(items_.keys.end(), frame_.begin() + item.wordBegin, frame_.end());
  items_.keys.insert(items_.keys.end(), std::begin(state_.clearColor), std::end(state_.clearColor));
  FinishItem(item);
}

// Answers from a cache keyed by the words of both matrices, the viewport and the point. Only a
// miss needs the target, and then the recorded calls must reach it first so that its matrices are
// current.
bool RetainedFrameBackend::Project(double x, double y, double z, const int viewport[4], double& windowX,
                                   double& windowY, double& windowZ) {
  // The target's own arithmetic gives the answer, so a kept answer is the very same numbers.
  std::vector<uint32_t> key = state_.projection.back();
  // Marks where the projection's words end and the model-view's begin.
  key.push_back(~0u);
  key.insert(key.end(), state_.modelView.back().begin(), state_.modelView.back().end());
  key.push_back(~0u);
  for (int i = 0; i < 4; ++i) key.push_back(uint32_t(viewport[i]));
  for (double v : {x, y, z}) {
    uint64_t bits = std::bit_cast<uint64_t>(v);
    key.push_back(uint32_t(bits));
    key.push_back(uint32_t(bits >> 32));
  }
  auto found = projections_.find(key);
  if (found == projections_.end()) {
    // Costly beyond the call itself: the frame counts as handed over and can no longer be redrawn
    // in part.
    Flush();
    Projected p;
    // A failed projection is kept too, so asking again gives the same refusal without a flush.
    p.ok = target_.Project(x, y, z, viewport, p.x, p.y, p.z);
    // A bound on what is kept; the game projects a handful of fixed points.
    if (projections_.size() >= 4096) projections_.clear();
    found = projections_.emplace(std::move(key), p).first;
  }
  windowX = found->second.x;
  windowY = found->second.y;
  windowZ = found->second.z;
  return found->second.ok;
}

// Passes one record to the target and returns the start of the next. Without draw, Begin, End,
// vertices and clears are held back but their operands are still skipped, while state, including
// colour and texture coordinates, goes through so that the target ends up in the right state.
const uint32_t* RetainedFrameBackend::Step(const uint32_t* w, bool draw) {
  RenderBackend& t = target_;
  switch (Op(*w++)) {
    // The texture was made when it was asked for; only its name is skipped.
    case OpTextureCreated: w += 1; break;
    case OpBind: t.BindTexture(w[0]); w += 1; break;
    case OpColor: t.Color(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2), FloatAt(w + 3)); w += 4; break;
    case OpBegin: if (draw) t.Begin(Primitive(w[0])); w += 1; break;
    case OpEnd: if (draw) t.End(); break;
    case OpTexCoord: t.TexCoord(FloatAt(w), FloatAt(w + 1)); w += 2; break;
    case OpVertex2: if (draw) t.Vertex(FloatAt(w), FloatAt(w + 1)); w += 2; break;
    case OpVertex3: if (draw) t.Vertex(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2)); w += 3; break;
    case OpSelectMatrix: t.SelectMatrix(MatrixStack(w[0])); w += 1; break;
    case OpLoadIdentity: t.LoadIdentity(); break;
    case OpPush: t.PushMatrix(); break;
    case OpPop: t.PopMatrix(); break;
    case OpTranslate: t.Translate(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2)); w += 3; break;
    case OpRotate: t.Rotate(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2), FloatAt(w + 3)); w += 4; break;
    case OpScale: t.Scale(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2)); w += 3; break;
    case OpOrtho:
      // Offsets go up by two because a double fills two words.
      t.Ortho(DoubleAt(w), DoubleAt(w + 2), DoubleAt(w + 4), DoubleAt(w + 6), DoubleAt(w + 8), DoubleAt(w + 10));
      w += 12;
      break;
    case OpPerspective:
      t.Perspective(DoubleAt(w), DoubleAt(w + 2), DoubleAt(w + 4), DoubleAt(w + 6));
      w += 8;
      break;
    case OpLookAt:
      t.LookAt(DoubleAt(w), DoubleAt(w + 2), DoubleAt(w + 4), DoubleAt(w + 6), DoubleAt(w + 8), DoubleAt(w + 10),
               DoubleAt(w + 12), DoubleAt(w + 14), DoubleAt(w + 16));
      w += 18;
      break;
    case OpEnable: t.Enable(Capability(w[0])); w += 1; break;
    case OpDisable: t.Disable(Capability(w[0])); w += 1; break;
    case OpDepthMask: t.DepthMask(w[0] != 0); w += 1; break;
    case OpDepthFunc: t.DepthFunc(CompareFunc(w[0])); w += 1; break;
    case OpAlphaFunc: t.AlphaFunc(CompareFunc(w[0]), FloatAt(w + 1)); w += 2; break;
    case OpBlendAlpha: t.BlendAlpha(); break;
    case OpPerspectiveHint: t.PerspectiveHintNicest(); break;
    case OpLineWidth: t.LineWidth(FloatAt(w)); w += 1; break;
    case OpPolygonOffset: t.PolygonOffset(FloatAt(w), FloatAt(w + 1)); w += 2; break;
    case OpLight0: {
      float position[4], ambient[4];
      for (int i = 0; i < 4; ++i) {
        // Position fills the first four words and ambient the next four, as Light0 recorded them.
        position[i] = FloatAt(w + i);
        ambient[i] = FloatAt(w + 4 + i);
      }
      t.Light0(position, ambient);
      w += 8;
      break;
    }
    case OpViewport: t.Viewport(int(w[0]), int(w[1]), int(w[2]), int(w[3])); w += 4; break;
    case OpClearColor: t.ClearColor(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2), FloatAt(w + 3)); w += 4; break;
    case OpClear: if (draw) t.Clear(w[0] != 0, w[1] != 0); w += 2; break;
  }
  return w;
}

// Hands over what is recorded since the last replay. Moving replayed_ to the end keeps a call from
// reaching the target twice when a flush is followed by SwapBuffers.
void RetainedFrameBackend::Replay(bool draw) {
  const uint32_t* w = frame_.data() + replayed_;
  const uint32_t* end = frame_.data() + frame_.size();
  while (w < end) w = Step(w, draw);
  replayed_ = frame_.size();
}

// Draws the frame so far. The flag tells SwapBuffers that the target's picture is already partly
// overwritten.
void RetainedFrameBackend::Flush() {
  Replay(true);
  handedOver_ = true;
}

namespace {

// Boxes as [x0, x1) by [y0, y1) in 64 bits.
struct Span {
  int64_t x0, y0, x1, y1;
  // Needs 64 bits: a side can reach 2^24, and 2^24 by 2^24 is 2^48.
  int64_t Area() const { return (x1 - x0) * (y1 - y0); }
};

// Damage is gathered on a grid of cells this many pixels wide and high: rectangles that overlap
// are cut into disjoint ones along the cells (each pixel must be drawn once per frame), at the
// price of a few pixels around each.
constexpr int64_t CellSize = 32;
// Beyond this many differing calls the frame is redrawn whole.
constexpr int MostEdits = 256;
// More boxes cost a replay of every primitive they touch; beyond this many the cells grow.
constexpr size_t MostBoxes = 24;

// Disjoint boxes that together cover every span: runs of damaged cells along each row of cells,
// runs of equal extent in successive rows joined. Empty when there are too many.
std::vector<Span> CoverSpans(const std::vector<Span>& spans, int64_t cell) {
  // Spans must start at 0 or above, since cells are indexed from the origin; FindDamage clips them
  // so.
  int64_t width = 0, height = 0;
  for (const Span& s : spans) {
    width = std::max(width, s.x1);
    height = std::max(height, s.y1);
  }
  // Rounded up so that a partly covered cell counts: a width of 100 with cells of 32 gives 4
  // columns.
  const int64_t columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
  std::vector<char> damaged(size_t(columns * rows), 0);
  for (const Span& s : spans)
    for (int64_t r = s.y0 / cell; r * cell < s.y1; ++r)
      for (int64_t c = s.x0 / cell; c * cell < s.x1; ++c) damaged[size_t(r * columns + c)] = 1;
  std::vector<Span> boxes;
  std::vector<size_t> open;  // boxes that end at the row above, by their first column
  for (int64_t r = 0; r < rows; ++r) {
    std::vector<size_t> next;
    for (int64_t c = 0; c < columns;) {
      if (!damaged[size_t(r * columns + c)]) {
        ++c;
        continue;
      }
      int64_t end = c;
      while (end < columns && damaged[size_t(r * columns + end)]) ++end;
      const Span run{c * cell, r * cell, end * cell, (r + 1) * cell};
      // The value boxes.size() means that no box was found to join.
      size_t joined = boxes.size();
      for (size_t i : open)
        if (boxes[i].x0 == run.x0 && boxes[i].x1 == run.x1) joined = i;
      if (joined < boxes.size()) {
        // Only boxes that reach the row above are in open, so growing one leaves no gap. Damage in
        // columns 1 and 2 of rows 0 and 1, with cells of 32, becomes one box from 32 to 96 by 0 to
        // 64.
        boxes[joined].y1 = run.y1;
      } else {
        joined = boxes.size();
        boxes.push_back(run);
        // An empty result for a non-empty input tells the caller to try larger cells.
        if (boxes.size() > MostBoxes) return {};
      }
      next.push_back(joined);
      c = end;
    }
    open.swap(next);
  }
  return boxes;
}

}  // namespace

// Compares the items of the shown frame (a) with those of the new one (b). False asks for a whole
// redraw; true with no boxes means that the calls differ but no pixel does; otherwise the boxes
// are disjoint and cover the old and new places of what changed.
bool RetainedFrameBackend::FindDamage(std::vector<RegionBox>& boxes) const {
  boxes.clear();
  const Items& a = shownItems_;
  const Items& b = items_;
  if (!a.sound || !b.sound) return false;
  // The cheap tests come first; the words decide.
  auto equal = [&](size_t i, size_t j) {
    const Item& x = a.items[i];
    const Item& y = b.items[j];
    return x.hash == y.hash && x.keyEnd - x.keyBegin == y.keyEnd - y.keyBegin &&
           std::equal(a.keys.begin() + x.keyBegin, a.keys.begin() + x.keyEnd, b.keys.begin() + y.keyBegin);
  };
  const size_t n = a.items.size(), m = b.items.size();
  // Strips the common start and end, which leaves little to match. For A B C D against A B X D,
  // first is 2 and last is 1, so only C and X remain.
  size_t first = 0;
  while (first < n && first < m && equal(first, first)) ++first;
  size_t last = 0;
  while (last < n - first && last < m - first && equal(n - 1 - last, m - 1 - last)) ++last;

  // The calls in between are matched by the shortest edit script (Myers): what is kept keeps its
  // order, which is what makes the pixels outside the damage those of the frame on screen.
  const int N = int(n - first - last), M = int(m - first - last);
  std::vector<char> keptA(size_t(N), 0), keptB(size_t(M), 0);
  if (N > 0 && M > 0) {
    // Diagonals k = x - y run from -256 to 256; the extra slot at either end leaves room for the
    // neighbours k - 1 and k + 1.
    const int offset = MostEdits + 1;
    // Round 0 reads diagonal 1, whose zero makes the search start at x 0.
    std::vector<int> v(size_t(2 * offset + 1), 0);
    std::vector<int> trace;  // round d keeps v[-d..d] at d * d
    int rounds = -1;
    for (int d = 0; d <= MostEdits && rounds < 0; ++d) {
      for (int k = -d; k <= d; k += 2) {
        // Enters diagonal k by the neighbour that has got further: from k + 1 by taking an item of
        // b (x stays), or from k - 1 by dropping an item of a (x grows by one).
        int x = (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                    ? v[size_t(offset + k + 1)]
                    : v[size_t(offset + k - 1)] + 1;
        int y = x - k;
        // Equal items cost no edit, so they are followed as far as they go.
        while (x < N && y < M && equal(first + size_t(x), first + size_t(y))) {
          ++x;
          ++y;
        }
        v[size_t(offset + k)] = x;
        if (x >= N && y >= M) rounds = d;
      }
      // Rounds before d hold 1 + 3 + 5 and so on, d * d values in all: round 2 starts at 4 and
      // stores 5.
      trace.insert(trace.end(), v.begin() + (offset - d), v.begin() + (offset + d + 1));
    }
    // More than MostEdits edits would be needed.
    if (rounds < 0) return false;
    auto at = [&](int d, int k) { return trace[size_t(d * d + (k + d))]; };
    int x = N, y = M;
    // Walks back from the end, repeating the choice made in each round to find the diagonal it
    // came from.
    for (int d = rounds; d > 0; --d) {
      const int k = x - y;
      const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
      const int previousK = down ? k + 1 : k - 1;
      const int previousX = at(d - 1, previousK);
      const int previousY = previousX - previousK;
      // Where the round's run of equal items began, just after its one edit; the pairs passed on
      // the way back to it are the kept ones.
      const int snakeX = down ? previousX : previousX + 1;
      while (x > snakeX) {
        --x;
        --y;
        keptA[size_t(x)] = keptB[size_t(y)] = 1;
      }
      x = previousX;
      y = previousY;
    }
    // What is left is the run of equal items of round 0, on the diagonal where x equals y.
    while (x > 0 && y > 0) {
      --x;
      --y;
      keptA[size_t(x)] = keptB[size_t(y)] = 1;
    }
  }

  std::vector<Span> spans;
  // Adds the damage of one unmatched item. Empty rectangles add nothing, and an item that reaches
  // everywhere ends the attempt.
  auto add = [&](const Item& item) {
    if (item.everywhere) return false;
    Span span{std::max<int64_t>(0, item.x0), std::max<int64_t>(0, item.y0), item.x1, item.y1};
    if (span.x1 > span.x0 && span.y1 > span.y0) spans.push_back(span);
    return true;
  };
  // Items gone from the old frame uncover what lay beneath them, and new items cover their own
  // place. One that moved is unmatched in both lists, so both places are redrawn.
  for (int i = 0; i < N; ++i)
    if (!keptA[size_t(i)] && !add(a.items[first + size_t(i)])) return false;
  for (int j = 0; j < M; ++j)
    if (!keptB[size_t(j)] && !add(b.items[first + size_t(j)])) return false;
  std::vector<Span> cover;
  // Tries cells of 32, 64 and 128 pixels until the boxes are few enough.
  for (int64_t cell = CellSize; cell <= 4 * CellSize && cover.empty(); cell *= 2) cover = CoverSpans(spans, cell);
  if (cover.empty() && !spans.empty()) return false;
  spans.swap(cover);
  // Most of the picture changed: one redraw is cheaper than replays box by box.
  const int64_t viewArea = int64_t(int(state_.viewport[2])) * int64_t(int(state_.viewport[3]));
  int64_t area = 0;
  for (const Span& span : spans) area += span.Area();
  // The limit is three fifths of the viewport: for 800 by 600, up to 288000 pixels are redrawn in
  // boxes.
  if (area * 5 > viewArea * 3) return false;
  constexpr int64_t Far = 1 << 24;
  for (const Span& span : spans)
    boxes.push_back({int(span.x0), int(span.y0), int(std::min(span.x1, Far) - span.x0),
                     int(std::min(span.y1, Far) - span.y0)});
  return true;
}

// Walks the whole frame once, drawing an item under the clip of each box it touches and passing on
// the state between items. It starts at the first word, so nothing of this frame may have been
// handed over before; SwapBuffers checks that.
void RetainedFrameBackend::ReplayInBoxes(const std::vector<RegionBox>& boxes) {
  const uint32_t* base = frame_.data();
  const uint32_t* w = base;
  const uint32_t* end = base + frame_.size();
  size_t next = 0;
  // The index of the box now clipped to; boxes.size() stands for none yet, so the first item drawn
  // always sets a clip.
  size_t clip = boxes.size();
  while (w < end) {
    if (next == items_.items.size() || items_.items[next].wordBegin != uint32_t(w - base)) {
      // Between drawing calls only state is set.
      w = Step(w, false);
      continue;
    }
    const Item& item = items_.items[next++];
    const uint32_t* itemEnd = base + item.wordEnd;
    bool drawn = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const RegionBox& box = boxes[i];
      // Half-open edges: an item that ends at x 32 does not touch a box that starts there.
      if (!item.everywhere && (item.x1 <= box.x || box.x + box.width <= item.x0 || item.y1 <= box.y ||
                               box.y + box.height <= item.y0))
        continue;
      if (clip != i) {
        target_.ClipTo(&box);
        clip = i;
      }
      for (const uint32_t* p = w; p < itemEnd;) p = Step(p, true);
      drawn = true;
    }
    // Not drawn anywhere: its colour and coordinates still become the current ones.
    if (!drawn)
      for (const uint32_t* p = w; p < itemEnd;) p = Step(p, false);
    w = itemEnd;
  }
  // The clip must not outlive this replay, or later drawing would be cut to the last box.
  target_.ClipTo(nullptr);
  replayed_ = frame_.size();
}

// Decides what becomes of the recorded frame, then makes the record ready for the next one. A
// deferred frame is not presented whatever the other flags say.
void RetainedFrameBackend::SwapBuffers() {
  const bool repaint = PlatformTakeRepaintRequest();
  // The starting state counts too, because the same calls from a different state can draw a
  // different picture.
  const bool same = anyShown_ && frame_ == shownFrame_ && frameStart_ == shownStart_;
  bool present = !deferPresent_ && (forcePresent_ || repaint || handedOver_ || !same);
  const bool keeps = target_.KeepsFrame();
  bool inPart = false;
  bool unchangedPicture = false;
  // A partial redraw builds on the pixels already in the target, so they must be those of the last
  // shown frame, untouched since. FindDamage comes last because it is the costly test.
  if (present && keeps && targetHoldsShown_ && !forcePresent_ && !repaint && !handedOver_ && !inPrimitive_ &&
      FindDamage(damage_)) {
    if (damage_.empty())
      unchangedPicture = true;
    else
      inPart = true;
  }
  if (present && !unchangedPicture) {
    bool kept = false;
    if (inPart) {
      ReplayInBoxes(damage_);
      kept = target_.PresentRegions(damage_);
      ++presentedInPart_;
    } else {
      // Draws only what earlier flushes have not drawn already.
      Replay(true);
      if (keeps) {
        constexpr int Whole = 1 << 24;
        kept = target_.PresentRegions({RegionBox{0, 0, Whole, Whole}});
      } else {
        target_.SwapBuffers();
      }
    }
    // Without this the next frame could be patched onto a picture that the target no longer has.
    targetHoldsShown_ = kept;
    forcePresent_ = false;
    ++presented_;
  } else {
    // The target still needs the frame's state changes, since the next frame is recorded as
    // following on from them.
    Replay(false);
    // Drawn in part and then not shown: the target's frame is neither this one nor the last.
    if (handedOver_) targetHoldsShown_ = false;
    // A lost picture waits for the frame that can be shown.
    if (repaint) forcePresent_ = true;
    ++skipped_;
    PlatformWaitForFrameOrMessage();
  }
  // Also taken when the calls changed but the picture did not, so that the next frame is compared
  // with the latest calls.
  if (present) {
    // Shown, or shown already: the frame on screen from now on.
    shownFrame_.swap(frame_);
    shownStart_ = frameStart_;
    std::swap(shownItems_, items_);
    anyShown_ = true;
  }
  frame_.clear();
  items_.Clear();
  // Drawing calls are matched only for a target that keeps its frame; a frame recorded without
  // them is never the base of a frame drawn in part.
  recordItems_ = target_.KeepsFrame();
  // Items can be matched only if the whole frame was recorded with them, so this choice is made
  // here, between frames, and holds until the next swap.
  items_.sound = recordItems_;
  inPrimitive_ = false;
  replayed_ = 0;
  // Matrices, colours and the rest carry over from frame to frame, so the new frame starts from
  // the state the old one ended in.
  frameStart_ = state_;
  handedOver_ = false;
  deferPresent_ = false;
}

// The target can finish only what it has been given, so the recorded calls go first.
void RetainedFrameBackend::Finish() {
  Flush();
  target_.Finish();
}

// Flushed first so that the pixels include the calls recorded so far in this frame.
bool RetainedFrameBackend::ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
  Flush();
  return target_.ReadPixels(x, y, width, height, rgba);
}
