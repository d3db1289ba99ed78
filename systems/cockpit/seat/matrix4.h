// Small 4 x 4 float matrices in the row-vector convention (v' = v M), as
// the simulator's camera code uses them to turn the outside eye into body
// axes.
#pragma once

struct Vector3f {
    float x;
    float y;
    float z;
};

struct Matrix4f {
    float m[4][4];
};

// Roll about z first, then pitch about x, then yaw about y (radians).
Matrix4f MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
// False, with out untouched, when the matrix has no inverse.
bool MatrixInverse(const Matrix4f& matrix, Matrix4f* out);
// (x, y, z, 1) M, divided by the resulting w.
Vector3f Vec3TransformCoord(const Vector3f& v, const Matrix4f& matrix);
