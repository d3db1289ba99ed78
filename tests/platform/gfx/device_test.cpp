// What the software device checks as a debug layer would: each fault is
// counted and the command does nothing.
#include "tests/platform/gfx/gfx_fixture.h"

namespace gfx_test {
namespace {

// Covers the whole target as a strip: bottom left, top left, bottom right, top right. The order
// sets the winding, which matters because the default options cull back faces.
std::vector<Vertex> FullQuad() { return {At(0, 16), At(0, 0), At(16, 16), At(16, 0)}; }

void Transition(gfx::GraphicsCommandList& list, gfx::Resource* r, gfx::ResourceStates before,
                gfx::ResourceStates after) {
    const gfx::TransitionBarrier b{r, gfx::kAllSubresources, before, after};
    list.ResourceBarrier(1, &b);
}

TEST_F(GfxScene, ATargetOutOfTheRenderTargetStateIsNeitherClearedNorDrawn) {
    // Draw calls this after its clear and before its draw, so the target changes state between the
    // two.
    Draw(FullQuad(), Options{}, Root(nullptr, 0), [&](gfx::GraphicsCommandList& list) {
        Transition(list, target_, gfx::kStateRenderTarget, gfx::kStateCommon);
    });
    EXPECT_EQ(Stats().faults, 1u);
    EXPECT_NE(Stats().lastFault.find("render-target state"), std::string::npos) << Stats().lastFault;
    EXPECT_EQ(Stats().draws, 0u);
    EXPECT_EQ(Pixel(3, 3)[3], 255);  // the clear came first, and the draw wrote nothing
    // The barrier itself was valid and took effect; only the draw after it was refused.
    EXPECT_EQ(gfx::cpu::CurrentState(target_), gfx::kStateCommon);
}

TEST_F(GfxScene, ATransitionFromAStateTheResourceIsNotInIsRefused) {
    allocator_->Reset();
    list_->Reset(allocator_, nullptr);
    // SetUp creates the target in the render-target state, so the "before" state named here is
    // wrong.
    Transition(*list_, target_, gfx::kStateCommon, gfx::kStatePixelShaderResource);
    list_->Close();
    gfx::GraphicsCommandList* lists[] = {list_};
    queue_->ExecuteCommandLists(1, lists);
    EXPECT_EQ(Stats().faults, 1u);
    // A refused barrier changes nothing: the target is neither in the state claimed nor in the one
    // asked for.
    EXPECT_EQ(gfx::cpu::CurrentState(target_), gfx::kStateRenderTarget);
}

TEST_F(GfxScene, AnOpenListIsNotExecutedAndAClosedOneTakesNoCommands) {
    allocator_->Reset();
    list_->Reset(allocator_, nullptr);
    const float white[4] = {1, 1, 1, 1};
    list_->ClearRenderTargetView(rtvHeap_->GetCpuStart(), white);
    gfx::GraphicsCommandList* lists[] = {list_};
    // The list is still open, so this is the first fault and its clear does not run.
    queue_->ExecuteCommandLists(1, lists);
    EXPECT_EQ(Stats().clears, 0u);
    list_->Close();
    // The second fault: a closed list does not take the command, so it still holds one clear.
    list_->ClearRenderTargetView(rtvHeap_->GetCpuStart(), white);
    EXPECT_EQ(Stats().faults, 2u);
    queue_->ExecuteCommandLists(1, lists);
    EXPECT_EQ(Stats().clears, 1u);  // the one recorded while open
    // Closing a list that is already closed fails.
    EXPECT_EQ(list_->Close(), platform::kFail);
}

TEST_F(GfxScene, ADrawWithoutAScissorRectangleDrawsNothing) {
    gfx::RootSignature* root = Root(nullptr, 0);
    // Recorded by hand because the fixture's Draw sets a scissor rectangle every time.
    Options o;
    gfx::PipelineState* pipeline = Pipeline(o, root);
    allocator_->Reset();
    list_->Reset(allocator_, pipeline);
    list_->SetGraphicsRootSignature(root);
    const gfx::Viewport viewport{0, 0, kSide, kSide, 0, 1};
    // The viewport alone is not enough: the scissor rectangle is a separate state with no default
    // that covers the target.
    list_->RSSetViewports(1, &viewport);
    const gfx::CpuDescriptorHandle rtv = rtvHeap_->GetCpuStart();
    list_->OMSetRenderTargets(1, &rtv);
    list_->IASetPrimitiveTopology(gfx::PrimitiveTopology::TriangleStrip);
    list_->DrawInstanced(4, 1, 0, 0);
    list_->Close();
    gfx::GraphicsCommandList* lists[] = {list_};
    queue_->ExecuteCommandLists(1, lists);
    EXPECT_EQ(Stats().draws, 0u);
    EXPECT_NE(Stats().lastFault.find("scissor"), std::string::npos) << Stats().lastFault;
}

TEST_F(GfxScene, TextureCreationCanBeMadeToFail) {
    gfx::ResourceDesc t;
    t.dimension = gfx::ResourceDimension::Texture2D;
    t.width = t.height = 4;
    // BC3 stores blocks of 4 x 4 texels, so this texture is a single block.
    t.format = gfx::Format::BC3Unorm;
    gfx::cpu::FailTextureCreation(device_, true);
    gfx::Resource* texture = nullptr;
    EXPECT_NE(device_->CreateCommittedResource(gfx::HeapType::Default, t, gfx::kStateCopyDest, &texture),
              platform::kOk);
    EXPECT_EQ(texture, nullptr);
    // The setting stays on the device until it is turned off, so the same description succeeds
    // only after this.
    gfx::cpu::FailTextureCreation(device_, false);
    ASSERT_EQ(device_->CreateCommittedResource(gfx::HeapType::Default, t, gfx::kStateCopyDest, &texture),
              platform::kOk);
    // The fixture does not know this texture, so the test has to release it before TearDown
    // releases the device.
    texture->Release();
}

}  // namespace
}  // namespace gfx_test
