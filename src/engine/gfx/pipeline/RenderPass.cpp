/*
 * Keeps one camera's passes sorted by event and runs them in slices. A cycle is SetUp, then
 * ExecuteThrough with rising events, then CleanUp; m_Next carries over between the slices, so that
 * each one goes on where the last stopped.
 */
#include "engine/gfx/pipeline/RenderPass.h"

#include "engine/base/app/Console.h"
#include "engine/gfx/resources/Drawing.h"

namespace orrin::engine {

void PassQueue::Enqueue(std::shared_ptr<RenderPass> pass) {
    // The place found is behind passes of an equal event: with 250, 300 and 300 queued, another
    // 300 goes in at index 3.
    const auto later =
        std::ranges::upper_bound(m_Passes, Deref(pass).renderPassEvent, {}, &RenderPass::renderPassEvent);
    m_Passes.insert(later, std::move(pass));
}

void PassQueue::SetUp(RenderingData& renderingData) {
    const CommandBuffer::Pooled commands = CommandBuffer::Get("Camera set-up");
    for (const std::shared_ptr<RenderPass>& pass : m_Passes) {
        RunGuarded([&] { pass->OnCameraSetup(*commands, renderingData); });
    }
    commands->Execute();
}

void PassQueue::ExecuteThrough(int lastEvent, RenderContext& context, RenderingData& renderingData) {
    RenderTexture& cameraTarget = *renderingData.cameraData.colorTarget;
    while (m_Next < m_Passes.size() && m_Passes[m_Next]->renderPassEvent <= lastEvent) {
        // m_Next moves on before the guarded call, so a pass that throws is not run again by the
        // next slice.
        RenderPass& pass = *m_Passes[m_Next++];
        RunGuarded([&] {
            Drawing::SetTarget(pass.m_Target ? *pass.m_Target : cameraTarget);
            if (pass.m_ClearColor || pass.m_ClearsDepth) {
                Drawing::Clear(pass.m_ClearColor, pass.m_ClearsDepth);
            }
            pass.Execute(context, renderingData);
        });
    }
    Drawing::SetTarget(cameraTarget);
}

void PassQueue::CleanUp() {
    for (const std::shared_ptr<RenderPass>& pass : m_Passes) {
        RunGuarded([&] { pass->OnCameraCleanup(); });
        // A feature may enqueue the same pass again, and these settings must not reach the next
        // camera.
        pass->ConfigureTarget(nullptr);
        pass->ConfigureClear(std::nullopt);
    }
    m_Passes.clear();
    m_Next = 0;
}

} // namespace orrin::engine
