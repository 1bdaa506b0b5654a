#pragma once
// A 4 by 4 matrix of doubles in column-major order, with the transforms of the fixed-function
// pipeline (the same results as the GL and GLU calls of the same names). Used where drawing runs
// without a GL context but positions still have to be projected.
#include <array>

class Matrix4 {
 public:
  Matrix4();  // identity

  static Matrix4 Translation(double x, double y, double z);
  // Rotation by `degrees` about the axis (x, y, z), which need not be unit length; a zero axis
  // gives the identity.
  static Matrix4 Rotation(double degrees, double x, double y, double z);
  static Matrix4 Scaling(double x, double y, double z);
  static Matrix4 Ortho(double left, double right, double bottom, double top, double zNear, double zFar);
  static Matrix4 Perspective(double fovYDegrees, double aspect, double zNear, double zFar);
  static Matrix4 LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY, double targetZ,
                        double upX, double upY, double upZ);

  Matrix4 operator*(const Matrix4& right) const;
  // this times the column vector (x, y, z, w).
  std::array<double, 4> Transform(double x, double y, double z, double w) const;

  double At(int row, int column) const { return m[column * 4 + row]; }
  double& At(int row, int column) { return m[column * 4 + row]; }

  std::array<double, 16> m;
};

// The projection of a point as gluProject does it: false when the clip w is 0.
bool ProjectPoint(const Matrix4& modelView, const Matrix4& projection, const int viewport[4], double x, double y,
                  double z, double& windowX, double& windowY, double& windowZ);
