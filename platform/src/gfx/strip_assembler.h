// A geometry shader's triangle strips, each triangle handed to the
// rasteriser as it is completed.
#pragma once

#include <algorithm>

#include "execution.h"

namespace gfx::cpu::detail {

// Strips to triangles as they are appended; a strip's odd triangles swap
// their first two vertices, so that every triangle keeps the strip's winding.
class StripAssembler final : public TriangleStream {
public:
    StripAssembler(const RasterSetup& setup, std::uint32_t registers, std::uint32_t maxVertices)
        : setup_(setup), registers_(registers), maxVertices_(maxVertices) {}

    void Append(const Register* vertex) override {
        if (appended_ >= maxVertices_) return;
        ++appended_;
        std::copy_n(vertex, registers_, ring_[inStrip_ % 3]);
        if (++inStrip_ >= 3) {
            const Register* a = ring_[(inStrip_ - 3) % 3];
            const Register* b = ring_[(inStrip_ - 2) % 3];
            const Register* c = ring_[(inStrip_ - 1) % 3];
            if ((inStrip_ - 3) % 2 == 1) std::swap(a, b);
            pixels += RasterizeTriangle(setup_, a, b, c);
        }
    }
    void RestartStrip() override { inStrip_ = 0; }
    void NextPrimitive() {
        inStrip_ = 0;
        appended_ = 0;
    }

    std::uint64_t pixels = 0;

private:
    const RasterSetup& setup_;
    std::uint32_t registers_;
    std::uint32_t maxVertices_;
    std::uint32_t appended_ = 0;
    std::uint64_t inStrip_ = 0;
    Register ring_[3][kMaxRegisters];
};

}  // namespace gfx::cpu::detail
