#include "gfx/Matrix4.h"

#include <cmath>
#include <numbers>

Matrix4::Matrix4() {
  m.fill(0.0);
  m[0] = m[5] = m[10] = m[15] = 1.0;
}

Matrix4 Matrix4::Translation(double x, double y, double z) {
  Matrix4 r;
  r.At(0, 3) = x;
  r.At(1, 3) = y;
  r.At(2, 3) = z;
  return r;
}

Matrix4 Matrix4::Rotation(double degrees, double x, double y, double z) {
  Matrix4 r;
  double length = std::sqrt(x * x + y * y + z * z);
  if (length == 0.0) return r;
  x /= length;
  y /= length;
  z /= length;
  double radians = degrees * std::numbers::pi / 180.0;
  double c = std::cos(radians), s = std::sin(radians), k = 1.0 - c;
  r.At(0, 0) = x * x * k + c;
  r.At(0, 1) = x * y * k - z * s;
  r.At(0, 2) = x * z * k + y * s;
  r.At(1, 0) = y * x * k + z * s;
  r.At(1, 1) = y * y * k + c;
  r.At(1, 2) = y * z * k - x * s;
  r.At(2, 0) = x * z * k - y * s;
  r.At(2, 1) = y * z * k + x * s;
  r.At(2, 2) = z * z * k + c;
  return r;
}

Matrix4 Matrix4::Scaling(double x, double y, double z) {
  Matrix4 r;
  r.At(0, 0) = x;
  r.At(1, 1) = y;
  r.At(2, 2) = z;
  return r;
}

Matrix4 Matrix4::Ortho(double left, double right, double bottom, double top, double zNear, double zFar) {
  Matrix4 r;
  if (right == left || top == bottom || zFar == zNear) return r;
  r.At(0, 0) = 2.0 / (right - left);
  r.At(1, 1) = 2.0 / (top - bottom);
  r.At(2, 2) = -2.0 / (zFar - zNear);
  r.At(0, 3) = -(right + left) / (right - left);
  r.At(1, 3) = -(top + bottom) / (top - bottom);
  r.At(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4 Matrix4::Perspective(double fovYDegrees, double aspect, double zNear, double zFar) {
  Matrix4 r;
  double half = fovYDegrees / 2.0 * std::numbers::pi / 180.0;
  double sine = std::sin(half);
  if (zFar == zNear || sine == 0.0 || aspect == 0.0) return r;
  double cotangent = std::cos(half) / sine;
  r.At(0, 0) = cotangent / aspect;
  r.At(1, 1) = cotangent;
  r.At(2, 2) = -(zFar + zNear) / (zFar - zNear);
  r.At(3, 2) = -1.0;
  r.At(2, 3) = -2.0 * zNear * zFar / (zFar - zNear);
  r.At(3, 3) = 0.0;
  return r;
}

Matrix4 Matrix4::LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY, double targetZ,
                        double upX, double upY, double upZ) {
  double f[3] = {targetX - eyeX, targetY - eyeY, targetZ - eyeZ};
  auto normalise = [](double* v) {
    double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0.0) return;
    for (int i = 0; i < 3; ++i) v[i] /= length;
  };
  normalise(f);
  double up[3] = {upX, upY, upZ};
  double s[3] = {f[1] * up[2] - f[2] * up[1], f[2] * up[0] - f[0] * up[2], f[0] * up[1] - f[1] * up[0]};
  normalise(s);
  double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
  Matrix4 r;
  for (int i = 0; i < 3; ++i) {
    r.At(0, i) = s[i];
    r.At(1, i) = u[i];
    r.At(2, i) = -f[i];
  }
  return r * Translation(-eyeX, -eyeY, -eyeZ);
}

Matrix4 Matrix4::operator*(const Matrix4& right) const {
  Matrix4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += At(row, k) * right.At(k, column);
      r.At(row, column) = sum;
    }
  }
  return r;
}

std::array<double, 4> Matrix4::Transform(double x, double y, double z, double w) const {
  std::array<double, 4> r{};
  for (int row = 0; row < 4; ++row) r[row] = At(row, 0) * x + At(row, 1) * y + At(row, 2) * z + At(row, 3) * w;
  return r;
}

bool ProjectPoint(const Matrix4& modelView, const Matrix4& projection, const int viewport[4], double x, double y,
                  double z, double& windowX, double& windowY, double& windowZ) {
  windowX = windowY = windowZ = 0.0;
  std::array<double, 4> eye = modelView.Transform(x, y, z, 1.0);
  std::array<double, 4> clip = projection.Transform(eye[0], eye[1], eye[2], eye[3]);
  if (clip[3] == 0.0) return false;
  double nx = clip[0] / clip[3], ny = clip[1] / clip[3], nz = clip[2] / clip[3];
  windowX = viewport[0] + (nx * 0.5 + 0.5) * viewport[2];
  windowY = viewport[1] + (ny * 0.5 + 0.5) * viewport[3];
  windowZ = nz * 0.5 + 0.5;
  return true;
}
