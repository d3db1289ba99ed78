/*
 * Builds a rotation from three angles, inverts a general 4 x 4 matrix and carries a point through
 * a matrix. The functions share no state and work only on their arguments. OutsideEyeInBodyAxes
 * chains all three: it builds the aircraft's rotation, inverts it and sends the eye's offset
 * through the result.
 */
#include "systems/cockpit/seat/matrix4.h"

#include <cmath>

Matrix4f MatrixRotationYawPitchRoll(float yaw, float pitch, float roll) {
    const float sy = std::sin(yaw), cy = std::cos(yaw);
    const float sp = std::sin(pitch), cp = std::cos(pitch);
    const float sr = std::sin(roll), cr = std::cos(roll);
    // Each row is where one axis ends up. With yaw at 90 degrees and the others zero, row 2 is (1,
    // 0, 0), so z turns onto x.
    return Matrix4f{{
        {cr * cy + sr * sp * sy, sr * cp, sr * sp * cy - cr * sy, 0.0f},
        {cr * sp * sy - sr * cy, cr * cp, sr * sy + cr * sp * cy, 0.0f},
        {cp * sy, -sp, cp * cy, 0.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},
    }};
}

// The adjugate over the determinant, from the 2 x 2 minors of the upper
// (s) and lower (c) row pairs.
bool MatrixInverse(const Matrix4f& matrix, Matrix4f* out) {
    const float(&a)[4][4] = matrix.m;
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    const float s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    const float s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    const float s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const float c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    const float c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    const float c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    // Each upper minor is multiplied by the lower minor of the other two columns. A diagonal of 2,
    // 4, 5, 1 gives s0 = 8 and c5 = 5, so det is 40.
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The finite test is needed because a NaN determinant would pass the comparison with zero.
    if (!std::isfinite(det) || det == 0.0f) return false;
    // With the diagonal above, k is 0.025 and the first element becomes 4 x 5 x 0.025 = 0.5. The
    // whole result is built before it is assigned, so out may point to the input matrix.
    const float k = 1.0f / det;
    *out = Matrix4f{{
        {(a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * k, (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * k,
         (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * k, (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * k},
        {(-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * k, (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * k,
         (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * k, (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * k},
        {(a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * k, (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * k,
         (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * k, (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * k},
        {(-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * k, (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * k,
         (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * k, (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * k},
    }};
    return true;
}

Vector3f Vec3TransformCoord(const Vector3f& v, const Matrix4f& matrix) {
    const float(&a)[4][4] = matrix.m;
    // Row 3 is added unscaled because the point's fourth component is taken as 1.
    const float x = v.x * a[0][0] + v.y * a[1][0] + v.z * a[2][0] + a[3][0];
    const float y = v.x * a[0][1] + v.y * a[1][1] + v.z * a[2][1] + a[3][1];
    const float z = v.x * a[0][2] + v.y * a[1][2] + v.z * a[2][2] + a[3][2];
    // For a pure rotation or its inverse this is 1 up to rounding, so the division matters only
    // for matrices with another last column.
    const float w = v.x * a[0][3] + v.y * a[1][3] + v.z * a[2][3] + a[3][3];
    return {x / w, y / w, z / w};
}
